#pragma once

#include "forms/Form.h"

#include <QPointer>

#include <functional>

class QTimer;

class QSystemTrayIcon;

namespace tess {

// The tray form: a window that is never shown and owns the program's icon in the
// desktop's notification area for as long as the window it watches (fICONFORM, the
// dashboard) stays loaded. The icon's mouse messages (see core/TrayMessages.h) bring the
// dashboard back, pop up the shared context menu and open the theme editor; each is first
// reported by Click with its name. When the watched window unloads, the icon goes and the
// tray form unloads itself.
//
// Many desktops have no notification area. Then there is no icon, and watching the
// dashboard shows it, so the running program can always be reached. The tray form looks
// for a notification area every few seconds until one appears (a panel started after the
// program), and then adds the icon.
class mdb_TRY : public Form {
    Q_OBJECT
    Q_PROPERTY(QObject* fICONFORM READ fICONFORM WRITE setfICONFORM)
    Q_PROPERTY(QString Tooltip READ Tooltip WRITE setTooltip)

public:
    mdb_TRY();

    QObject* fICONFORM() const { return m_watched; }
    void setfICONFORM(QObject* window);

    // The icon's tip, the program's name once loaded. A new tip shows the next time the
    // icon is added.
    QString Tooltip() const { return m_tooltip; }
    void setTooltip(const QString& tip) { m_tooltip = tip; }

    // Whether the icon is in the notification area.
    bool IconShown() const;

    // One mouse message of the icon: raises Click with its name, then acts.
    Q_INVOKABLE void TrayIconMessage(int number);

signals:
    void Click(const QString& message);
    void TraySetIcon(tess::Form* window);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void watchedUnloaded();
    // Adds the icon when the desktop has a notification area; false when it has none.
    bool iconAdd();
    void iconRemove();

    QPointer<Form> m_watched;
    QPointer<QSystemTrayIcon> m_icon;
    QString m_tooltip;
    QTimer* m_areaWatch = nullptr;  // runs while there is no notification area
};

// Whether the desktop has a notification area: QSystemTrayIcon's answer unless a test has
// set its own (an empty function brings the desktop's answer back).
void TrayAreaProbeSet(std::function<bool()> probe);

}  // namespace tess
