/*
 * Maps the tray icon's mouse message numbers to a name and an action, and Qt's activation reasons
 * to those numbers. A QSystemTrayIcon activation therefore takes the same table: a double click
 * gives 515 and so DashboardShow.
 */
#include "core/TrayMessages.h"

#include <QSystemTrayIcon>

namespace tess {

TrayMessage TrayMessageGet(int number)
{
    switch (number) {
    case 512: return {QStringLiteral("MOUSEMOVE")};
    case 513: return {QStringLiteral("LBUTTONDOWN")};
    case 514: return {QStringLiteral("LBUTTONUP")};
    case 515: return {QStringLiteral("LBUTTONDBLCLK"), TrayAction::DashboardShow};
    case 516: return {QStringLiteral("RBUTTONDOWN")};
    case 517: return {QStringLiteral("RBUTTONUP"), TrayAction::ContextMenu};
    case 518: return {QStringLiteral("RBUTTONDBLCLK"), TrayAction::ThemeEditor};
    case 519: return {QStringLiteral("MBUTTONDOWN")};
    case 520: return {QStringLiteral("MBUTTONUP")};
    case 521: return {QStringLiteral("MBUTTONDBLCLK")};
    // An unknown number keeps its value in the name, with no action: 600 gives "OTHER...600".
    default: return {QStringLiteral("OTHER...") + QString::number(number)};
    }
}

int TrayMessageFromReason(int reason)
{
    switch (reason) {
    // A single click is reported as left button up (514), which has no action.
    case QSystemTrayIcon::Trigger: return 514;
    case QSystemTrayIcon::DoubleClick: return 515;
    case QSystemTrayIcon::Context: return 517;
    case QSystemTrayIcon::MiddleClick: return 520;
    // Any other reason gives 0, which TrayMessageGet names "OTHER...0".
    default: return 0;
    }
}

}  // namespace tess
