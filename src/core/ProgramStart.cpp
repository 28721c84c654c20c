#include "core/ProgramStart.h"

#include "core/DataFolders.h"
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
#include <QWindow>

namespace tess {
namespace {

constexpr int kDashboardChoice = 8;

Form* dashboardForm() { return Form::byName(QStringLiteral("mdb_IDX")); }

// The widgets reopened while the dashboard loaded stay above it.
void widgetsAboveDashboard(const Form* dashboard)
{
    for (Form* window : Form::loadedForms())
        if (window != dashboard && window->isVisible())
            window->raise();
}

// The dashboard's activation at the end of the start goes out once it is mapped, which on
// a busy machine is after the widgets were raised, and the window manager raises the window
// it activates: the widgets are raised again when the dashboard has become active. The
// user's first press or key ends the watch: a window the user chose keeps its place.
class WidgetsKeptAbove : public QObject {
public:
    explicit WidgetsKeptAbove(Form* dashboard) : QObject(dashboard), m_dashboard(dashboard)
    {
        qApp->installEventFilter(this);
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](const QWindow* now) {
            if (now && now == m_dashboard->windowHandle()) {
                widgetsAboveDashboard(m_dashboard);
                end();
            }
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::KeyPress) && event->spontaneous()
            && watched->isWindowType())
            end();
        return false;
    }

private:
    void end()
    {
        qApp->removeEventFilter(this);
        disconnect(qGuiApp, nullptr, this, nullptr);
        deleteLater();
    }

    Form* m_dashboard;
};

// The dashboard at the end of the start is mapped without the window manager's focus on
// map, which openbox gives a new window while another window of the same program is active
// (a widget the user clicked while the start ran, whose keys then went to the dashboard).
// Its activation is asked for once it is mapped, and dropped when the user pressed or typed
// in another window first. Shown minimised, it is neither raised nor activated.
void dashboardShow(Form* dashboard)
{
    if (dashboard->WindowState() == 1) {
        dashboard->Show();
        return;
    }
    {
        const Form::ShowsWithoutActivating mappedUnfocused;
        dashboard->Show();
    }
    if (dashboard->isVisible())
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

    int choice = ProgramChoiceRead();
    Form* dashboard = dashboardForm();
    indexSelect(dashboard, choice);
    if (store)
        store->Load();
    if (dashboard)
        dashboard->Load();
    if (ProgramEndAsked())
        return;

    if (Form* tray = Form::byName(QStringLiteral("mdb_TRY"))) {
        tray->Load();
        tray->setProperty("fICONFORM", QVariant::fromValue<QObject*>(dashboard));
    }

    // The silent update check.
    callByName(store, "UpdateCheckStart", {false});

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
        if (dashboard) {
            dashboardShow(dashboard);
            widgetsAboveDashboard(dashboard);
            // Shown minimised or kept hidden, it is not activated now.
            if (dashboard->isVisible() && dashboard->WindowState() != 1 && !dashboard->isActiveWindow())
                new WidgetsKeptAbove(dashboard);
        }
    } else {
        ProgramChoiceOpen(choice);
    }
}

}  // namespace tess
