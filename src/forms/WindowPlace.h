#pragma once

#include <QRect>
#include <QSize>

class QDialog;
class QWidget;

namespace tess {

// Where a window opened from another shows: its frame centred over the frame of the window
// it belongs to, then moved the least that puts it whole on that window's screen (its
// area free of panels), so a dialog larger than a window near a screen corner stands in
// that corner. Every window the program opens over another goes through here: the
// runtime's windows as they show (Form::Show) and Qt's file, colour and print dialogs.

// The place of a frame of that size centred over `over`, kept inside `area` (an empty
// area keeps nothing).
QRect WindowCentredOver(QSize frame, const QRect& over, const QRect& area);

// Places a top-level window centred over the window `over` belongs to. A window not yet
// framed by the window manager is taken to get the frame another framed window of the
// program shown now has (the manager frames them alike), so its title bar is counted too.
void WindowPlaceOver(QWidget* window, const QWidget* over);

// Places a top-level window centred on the area free of panels of the screen `over` is
// on, the primary screen without one: a window that stands in the middle of the screen
// whatever window the user is at.
void WindowPlaceOnScreen(QWidget* window, const QWidget* over);

// Where a window about another (a question about its unsaved work) shows: beside the
// frame of that window, so that its text stays in sight. The sides are tried in turn
// (right, left, below, above), each beside the window's near edge and moved the least
// that puts it whole inside `area`; the first that covers none of the window is taken,
// else the one that covers least of it (on a screen too small for both, it stands over
// the window). An empty area keeps nothing: the frame stands right of the window.
QRect WindowBeside(QSize frame, const QRect& over, const QRect& area);

// Places a top-level window beside the window `over` belongs to (WindowBeside), on the
// area of that window's screen free of panels.
void WindowPlaceBeside(QWidget* window, const QWidget* over);

// A dialog of Qt's is placed over its parent's window when it shows, in place of Qt's own
// placement (which guesses the frames, putting a dialog with a title bar too high).
void DialogPlaceOverParent(QDialog* dialog);

}  // namespace tess
