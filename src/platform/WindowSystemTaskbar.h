#pragma once

class QWidget;

namespace tess {

// Keeps a window off the taskbar and the pager while it stays an ordinary window for the
// window manager. On X11 the window carries _NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER: written into its state before each map (the window manager
// takes the states away when the window is unmapped), asked of the window manager while
// it is mapped. The toolkit's tool window would also hide it, but makes it a utility
// window transient for the program's whole group, which a window manager may keep above
// every other window of the program, the active one included (xfwm4 does).
void WindowSystemTaskbarSkip(QWidget* window);

// Whether WindowSystemTaskbarSkip was called for the window.
bool WindowSystemTaskbarSkipped(const QWidget* window);

// Marks a shown window as asking for the user's attention, or clears the mark: the urgency
// hint of its WM_HINTS, which taskbars and window managers show (a flashing taskbar button).
void WindowSystemAttentionSet(QWidget* window, bool asking);

}  // namespace tess
