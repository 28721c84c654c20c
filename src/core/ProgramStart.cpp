#include "core/ProgramStart.h"

#include "core/DataFolders.h"
#include "core/LeastSizesStored.h"
#include "core/Numbers.h"
#include "core/ProgramEnd.h"
#include "core/ProgramGlobals.h"
#include "core/SettingsStore.h"
#include "core/ThemePresetsSupply.h"
#include "core/mlib_FNT.h"
#include "forms/EventLoop.h"
#include "forms/Form.h"
#include "forms/ModalReturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace tess {
namespace {

constexpr int kDashboardChoice = 8;
// How long after the start the silent update check begins.
constexpr int kUpdateCheckDelayMs = 3000;

Form* dashboardForm() { return Form::byName(QStringLiteral("mdb_IDX")); }

// The window of ours the user pressed or typed in last while the start ran: their choice,
// which the start's own activation of the dashboard must not take from them.
class StartInputWatch : public QObject {
public:
    StartInputWatch() { qApp->installEventFilter(this); }
    ~StartInputWatch() override { qApp->removeEventFilter(this); }
    StartInputWatch(const StartInputWatch&) = delete;
    StartInputWatch& operator=(const StartInputWatch&) = delete;

    QWidget* chosen() const
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (m_chosen && top->windowHandle() == m_chosen && top->isVisible())
                return top;
        return nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::KeyPress) && event->spontaneous()
            && watched->isWindowType())
            m_chosen = static_cast<QWindow*>(watched);
        return false;
    }

private:
    QPointer<QWindow> m_chosen;
};

// The dashboard at the end of the start comes in front of the widgets reopened with it and
// takes the keys: the window that is active is the one the user sees on top. Its activation
// is asked for once it is mapped. A window the user pressed or typed in while the start ran
// keeps the activation and stays in front; a press still on its way drops the request
// (ActivateWhenMapped). Shown minimised, the dashboard is neither raised nor activated.
void dashboardShow(Form* dashboard, const StartInputWatch& input)
{
    if (dashboard->WindowState() == 1) {
        dashboard->Show();
        return;
    }
    {
        const Form::ShowsWithoutActivating mappedUnfocused;
        dashboard->Show();
    }
    if (!dashboard->isVisible())
        return;
    if (QWidget* chosen = input.chosen(); chosen && chosen != dashboard)
        chosen->raise();
    else
        ActivateWhenMapped(dashboard);
}

void indexSelect(Form* dashboard, int row)
{
    if (dashboard)
        dashboard->setProperty("IndxSel", row);
}

}  // namespace

int ProgramChoiceRead()
{
    const QString text = RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + QStringLiteral("msg_WIZ\\Details"),
                                          QStringLiteral("Program-Choice"), QStringLiteral("-1"));
    return LongRead(text).value_or(0);
}

void ProgramChoiceOpen(int choice)
{
    Form* dashboard = dashboardForm();
    if (!dashboard)
        return;
    indexSelect(dashboard, choice);
    if (choice == kDashboardChoice)
        dashboard->Show();
    else
        callByName(dashboard, "btnOPENW_Click");
}

void ProgramShowAsked()
{
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
        return;
    }
    // The start shows what the program starts with itself, once its windows are loaded.
    if (!ProgramRunning())
        return;
    const int choice = ProgramChoiceRead();
    if (choice >= 0 && choice < kDashboardChoice) {
        ProgramChoiceOpen(choice);
        return;
    }
    Form* dashboard = dashboardForm();
    if (!dashboard)
        return;
    // Restored first: a dashboard minimised into the tray is not shown while minimised.
    // Show raises it and asks for its activation once it is mapped.
    dashboard->setWindowState(0);
    dashboard->Show();
}

void Main(const ProgramStartSteps& steps)
{
    // A termination signal handled where events run ends the start at the next of these
    // checks; the exit then runs once the start has returned (ProgramRun).
    ProgramGlobalsSet();
    LeastSizesStore();
    PendingEventsRun();
    if (ProgramEndAsked())
        return;
    if (steps.enginesCreate)
        steps.enginesCreate();
    if (steps.themeLoad)
        steps.themeLoad();

    // The UI font, and with it the store form, which loads at this point, reads the alarm
    // presets and starts the alarm check before any window is shown.
    SystemFontLoad();
    Form* store = Form::byName(QStringLiteral("mdb_STR"));
    if (store)
        store->Load();
    if (ProgramEndAsked())
        return;

    // The presets that come with the program go into theme folders a fresh install lacks,
    // before the folders are prepared (a folder that exists is left as it is).
    ThemePresetsSupply();
    for (const auto& [oldName, newName] : DataFolderPairs())
        DataFolderPrepare(oldName, newName);

    // What the user presses or types from here on is their choice of window.
    const StartInputWatch input;
    int choice = ProgramChoiceRead();
    Form* dashboard = dashboardForm();
    indexSelect(dashboard, choice);
    if (store)
        store->Load();
    {
        // The widgets reopened with the dashboard, and the dashboard the tray shows when
        // there is no notification area, map without the activation: each would otherwise
        // ask for it in turn, and the window manager may grant a request after a later one.
        // The start activates one window at its end.
        const Form::ShowsWithoutActivating reopening;
        if (dashboard)
            dashboard->Load();
        if (ProgramEndAsked())
            return;
        if (Form* tray = Form::byName(QStringLiteral("mdb_TRY"))) {
            tray->Load();
            tray->setProperty("fICONFORM", QVariant::fromValue<QObject*>(dashboard));
        }
    }

    // The silent update check starts once the start's windows have shown: its secure
    // connection's set-up costs about as much as drawing two of them, and nothing waits on
    // its answer.
    if (store)
        QTimer::singleShot(kUpdateCheckDelayMs, store, [store] { callByName(store, "UpdateCheckStart", {false}); });

    if (choice == -1) {
        if (Form* wizard = Form::byName(QStringLiteral("msg_WIZ")))
            wizard->Show(Form::Modal);
        if (dashboard)
            choice = dashboard->property("IndxSel").toInt();
    }

    PendingEventsRun();
    if (ProgramEndAsked())
        return;

    if (choice >= kDashboardChoice) {
        callByName(dashboard, "picAPP_Click", {choice});
        if (dashboard)
            dashboardShow(dashboard, input);
    } else {
        ProgramChoiceOpen(choice);
    }
}

}  // namespace tess
