#pragma once

#include <QStyleOptionTitleBar>

class QMdiSubWindow;

namespace tess {

// Makes every click on the title-bar buttons of a window inside a frame's area count.
// Qt's window acts on the button it last saw the pointer over: maximising, restoring or
// minimising it moves its buttons and puts another one (or none) under a pointer that has
// not moved, so the next press would act on the button seen before; after each change of
// state, and before each press on a button, the window is told where the pointer now is,
// and measures again where its buttons are (it does so by itself only a moment after a
// resize).
// And a second click at the same spot comes as a double-click, which the window ignores on
// a button: there it is a press.
void SubWindowButtonsClickable(QMdiSubWindow* window);

// The window's title bar as the window lays it out: the bar's height of the style, inside
// the window's border where the style draws one.
QStyleOptionTitleBar SubWindowTitleBar(const QMdiSubWindow* window);

}  // namespace tess
