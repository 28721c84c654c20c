#include "core/mdb_TRY.h"

#include "core/ProgramIcon.h"
#include "core/TrayMessages.h"
#include "core/WindowBehaviour.h"
#include "forms/BusyPointer.h"

#include <QSystemTrayIcon>

namespace tess {
namespace {

const DesignTable kDesign{
    .window = {.caption = "", .clientWidth = 1560, .clientHeight = 1080, .captionless = true,
               .showInTaskbar = false}};

const QString kDashboard = QStringLiteral("mdb_IDX");

}  // namespace

TESS_REGISTER_FORM(mdb_TRY)

mdb_TRY::mdb_TRY() : Form(QStringLiteral("mdb_TRY"), kDesign) {}

void mdb_TRY::Form_Load()
{
    setWindowIcon(ProgramIcon());
    emit TraySetIcon(this);
    hide();
    m_tooltip = QStringLiteral("Tessarine");
    // The icon and its wiring exist on every desktop; it shows only where there is a
    // notification area to show it in.
    m_icon = new QSystemTrayIcon(windowIcon(), this);
    m_icon->setToolTip(m_tooltip);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (const int number = TrayMessageFromReason(reason))
            TrayIconMessage(number);
    });
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_icon->show();
}

void mdb_TRY::Form_Unload(bool& cancel)
{
    Q_UNUSED(cancel)
    iconRemove();
}

bool mdb_TRY::IconShown() const { return m_icon && m_icon->isVisible(); }

void mdb_TRY::setfICONFORM(QObject* window)
{
    if (m_watched)
        disconnect(m_watched, &Form::unloaded, this, &mdb_TRY::watchedUnloaded);
    m_watched = qobject_cast<Form*>(window);
    if (!m_watched)
        return;
    connect(m_watched, &Form::unloaded, this, &mdb_TRY::watchedUnloaded);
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
            dashboard->Show();
            dashboard->setWindowState(0);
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
