/*
 * Runs the tray form. On load it hides itself, takes the program icon and tip, and adds a
 * notification-area icon, or asks again every two seconds until the desktop offers an area. The
 * icon's activations become message numbers through TrayMessageFromReason. TrayIconMessage reports
 * each by Click and then shows the dashboard, pops up the store form's menu or opens the theme
 * editor. setfICONFORM ties the tray form's life to the watched form, whose unloaded signal
 * removes the icon and unloads the tray form.
 */
#include "core/mdb_TRY.h"

#include "core/ProgramIcon.h"
#include "core/TrayMessages.h"
#include "core/WindowBehaviour.h"
#include "forms/BusyPointer.h"

#include <QSystemTrayIcon>
#include <QTimer>

#include <utility>

namespace tess {
namespace {

const DesignTable kDesign{
    .window = {.caption = "", .clientWidth = 1560, .clientHeight = 1080, .captionless = true,
               .showInTaskbar = false}};

const QString kDashboard = QStringLiteral("mdb_IDX");

// How often a desktop without a notification area is asked again.
constexpr int kAreaWatchMs = 2000;

std::function<bool()> g_areaProbe;

// A test's probe, when set, replaces the desktop's own answer.
bool trayAreaAvailable() { return g_areaProbe ? g_areaProbe() : QSystemTrayIcon::isSystemTrayAvailable(); }

}  // namespace

void TrayAreaProbeSet(std::function<bool()> probe) { g_areaProbe = std::move(probe); }

TESS_REGISTER_FORM(mdb_TRY)

mdb_TRY::mdb_TRY() : Form(QStringLiteral("mdb_TRY"), kDesign) {}

void mdb_TRY::Form_Load()
{
    setWindowIcon(ProgramIcon());
    emit TraySetIcon(this);
    hide();
    m_tooltip = QStringLiteral("Tessarine");
    // When the icon goes in at once no timer is made. Otherwise the timer deletes itself after its
    // first success, so the icon is added only once.
    if (iconAdd())
        return;
    m_areaWatch = new QTimer(this);
    connect(m_areaWatch, &QTimer::timeout, this, [this] {
        if (iconAdd())
            std::exchange(m_areaWatch, nullptr)->deleteLater();
    });
    m_areaWatch->start(kAreaWatchMs);
}

bool mdb_TRY::iconAdd()
{
    if (!trayAreaAvailable())
        return false;
    m_icon = new QSystemTrayIcon(windowIcon(), this);
    m_icon->setToolTip(m_tooltip);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A reason that maps to message 0 is ignored.
        if (const int number = TrayMessageFromReason(reason))
            TrayIconMessage(number);
    });
    m_icon->show();
    return true;
}

void mdb_TRY::Form_Unload(bool& cancel)
{
    // The area timer is stopped first, so no icon can be added after unload.
    Q_UNUSED(cancel)
    if (m_areaWatch)
        std::exchange(m_areaWatch, nullptr)->deleteLater();
    iconRemove();
}

bool mdb_TRY::IconShown() const { return m_icon && m_icon->isVisible(); }

void mdb_TRY::setfICONFORM(QObject* window)
{
    // Only the current watched form's unload may end the tray form, so the previous one is
    // disconnected.
    if (m_watched)
        disconnect(m_watched, &Form::unloaded, this, &mdb_TRY::watchedUnloaded);
    m_watched = qobject_cast<Form*>(window);
    if (!m_watched)
        return;
    connect(m_watched, &Form::unloaded, this, &mdb_TRY::watchedUnloaded);
    // With no icon, the watched window is shown, so the running program stays reachable.
    if (!IconShown())
        m_watched->Show();
}

void mdb_TRY::TrayIconMessage(int number)
{
    const TrayMessage message = TrayMessageGet(number);
    emit Click(message.name);
    switch (message.action) {
    case TrayAction::DashboardShow:
        if (Form* dashboard = Form::byName(kDashboard)) {
            // State 0 brings a minimised or maximised dashboard back to normal before it is shown.
            dashboard->setWindowState(0);
            dashboard->Show();
        }
        break;
    case TrayAction::ContextMenu:
        ContextMenuPrepare();
        if (Form* store = Form::byName(QStringLiteral("mdb_STR")))
            store->PopupMenu(QStringLiteral("mnuKWTOP"));
        break;
    case TrayAction::ThemeEditor:
        BusyPointer::setBusy();
        if (Form* editor = Form::byName(QStringLiteral("mdb_THM")))
            editor->Show();
        BusyPointer::setDefault();
        break;
    case TrayAction::None:
        break;
    }
}

void mdb_TRY::watchedUnloaded()
{
    iconRemove();
    Unload();
}

void mdb_TRY::iconRemove()
{
    if (m_icon) {
        m_icon->hide();
        m_icon->deleteLater();
    }
}

}  // namespace tess
