#pragma once

class QWidget;

namespace tess {

// How the mouse reshapes a window while its left button is held.
enum class WindowDragKind { Move, ResizeBottomRight };

// Moves the window with the mouse, or resizes it from its bottom-right corner, until the
// left button is released, and returns then; window events (timers too) keep running
// meanwhile. The window moves only once the pointer has travelled the desktop's drag
// distance from the press: a click, however short, moves nothing. The window system does the work where it offers to; elsewhere (no window
// manager, the offscreen platform) the window follows the mouse itself. While the drag
// lasts no control sees the mouse, so a handler that started it cannot start it again.
// Returns false, doing nothing, when the left button is not down, the widget has no
// window, or a drag is running already.
bool WindowDragRun(QWidget* window, WindowDragKind kind);

}  // namespace tess
