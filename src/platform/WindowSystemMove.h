#pragma once

#include <QPoint>

#include <optional>

class QWindow;

namespace tess {

// How the mouse reshapes a window through the window manager.
enum class WindowSystemDrag { Move, ResizeBottomRight };

// Hands the window to the window manager, which moves it (or resizes it from its
// bottom-right corner) with the pointer while the left button stays down, as if the drag
// had begun at `pressed` (screen pixels): the travel since the press counts from the first
// step. False, doing nothing, where the window manager offers no such drag (no X11, or
// one that does not announce _NET_WM_MOVERESIZE).
bool WindowSystemDragStart(QWindow* window, WindowSystemDrag kind, QPoint pressed);

// Ends a drag WindowSystemDragStart began that the window manager still runs: one whose
// release came before the window manager took the pointer would otherwise go on with the
// button up. A drag that is over already is left alone.
void WindowSystemDragCancel(QWindow* window);

// Whether the left mouse button is down now, asked of the X server (while the window
// manager runs a drag, the program sees no mouse events); none without X11.
std::optional<bool> WindowSystemLeftButtonDown();

// Where the window manager has the window's frame now, its top-left corner in screen
// pixels, asked of the X server: after a move the window manager ran, the toolkit may
// learn the new place only later. None without X11.
std::optional<QPoint> WindowSystemFramePosition(QWindow* window);

}  // namespace tess
