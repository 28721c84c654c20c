#pragma once

// What a system caption would give the program's caption-less windows: moving with the
// mouse (and a snap to the screen's edges afterwards), resizing from the bottom-right
// corner, the shared context menu on the right button, staying on top, translucency, the
// dialogs' close button, and the pointer tests of hover effects. Each function acts on the
// window it is given and goes on quietly past a step that cannot be done.
//
// Mouse buttons are the program's codes: 1 left, 2 right, 4 middle; a mouse-move handler
// passes the sum of the pressed buttons, so 1 means the left button alone.

class QWidget;

namespace tess {

class Form;

// With the left button alone (button 1): moves the window with the mouse until the
// button is released. Then, whatever the button, FormEdgeSnap: a mouse-move handler that
// calls it snaps its window on every move, pressed button or not.
void FormDragStart(Form* window, int button);

// Snaps a window in normal state to the primary screen's edges (see EdgeSnapped).
void FormEdgeSnap(Form* window);

// Resizes the window from its bottom-right corner with the mouse until the left button
// is released. No snap follows.
void FormResizeStart(Form* window);

// A widget's mouse-down on its bar or body: the left button drags and snaps a window in
// normal state (a minimised or maximised one stays put); the right button prepares and
// pops up the shared context menu; other buttons do nothing.
void WidgetMouseDown(int button, Form* window);

// The same for the notes editor's frame window, whose drag is not snapped.
void MdiFormMouseDown(Form* frame, int button);

// Enables the shared context menu's "Widg&et Settings..." item only when the widget
// activated last has a settings dialog (clock, notes, whiteboard, weather); the item
// stays visible either way. Nothing happens without the store form or its item.
void ContextMenuPrepare();

// Keeps a visible window above all others, or releases it; a hidden window is left as
// it is.
void FormOnTopSet(QWidget* window, bool onTop);

// Makes the window translucent with the opacity level (0 to 255), at least 20.
void FormOpacitySet(QWidget* window, int level);

// Refreshes the window's close button picCLOSE (its CloseRefresh, by name) and puts it
// in the top-right corner, 10 pixels from the right edge. A window without one is left
// unchanged.
void CloseButtonPlace(Form* window);

// Removes the frame window's caption, border, system menu and size boxes, then its
// taskbar button.
void FormBorderRemove(QWidget* frame);

// Removes the window's taskbar button (and its place in the pager).
void TaskbarButtonHide(QWidget* frame);

// True when the mouse pointer lies inside the widget's screen rectangle, its edges
// included (the pixel just past the right and bottom edges counts as the edge); false
// for no widget.
bool MouseOverWindow(const QWidget* window);

// Shows the hand pointer over the widget under the mouse, until the pointer leaves it.
void HandCursorSet();

}  // namespace tess
