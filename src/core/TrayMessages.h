#pragma once

#include <QString>

namespace tess {

// The mouse messages of the notification-area icon, numbered as the desktop reports them
// (512 a move, 513 to 515 the left button down, up and double click, 516 to 518 the right
// button, 519 to 521 the middle button), and what the program does about each.

enum class TrayAction {
    None,
    DashboardShow,  // left double click: the dashboard, shown and in normal state
    ContextMenu,    // right button released: the shared context menu
    ThemeEditor,    // right double click: the theme editor
};

struct TrayMessage {
    QString name;  // as the tray form's Click event reports it: "LBUTTONDBLCLK", "OTHER...600"
    TrayAction action = TrayAction::None;
    bool operator==(const TrayMessage&) const = default;
};

TrayMessage TrayMessageGet(int number);

// The message numbers Qt's activation reasons stand for (QSystemTrayIcon::ActivationReason
// as an int): a click 514 (left button up), a double click 515, a context request 517
// (right button up), a middle click 520; 0 for a reason that stands for none.
int TrayMessageFromReason(int reason);

}  // namespace tess
