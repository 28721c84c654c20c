#pragma once

class QWidget;
class QWindow;

namespace tess {

// Where the keys go when windows of the program come and go. The window manager does most
// of it: a modal window is a dialog transient for the window it was opened from (the
// runtime makes it so when it shows one), so the window manager keeps it above that window and gives the
// activation back to it when it closes, and Qt gives the window's focused control the keys
// again. The watch does the rest, decided by the window system's events:
// - a window that belongs to another (modal, or with an owner) returns, when it closes
//   while active, to the window the user was at when it opened, also when that is not
//   its owner (the countdown's end message over a note the user types in): the window
//   manager's first choice after the close is undone when it is another window of ours;
//   when it has the keys as it closes, the keys go to that window before it is unmapped,
//   so that no key typed before the window manager's choice is lost;
// - a window of ours the user chose while a modal window was open (on a taskbar, by a
//   click or the window manager's switching key: the toolkit asks for the modal window
//   again at once) is where that one returns instead: the user's later choice wins;
// - keys that reach another window of ours while the activation asked for is on its way
//   wait until the window they were meant for has the keys, and go there
//   (platform/WindowSystemTypeAhead);
// - a press in another window of ours after the program asked for an activation asks for
//   the window pressed again: the user's choice is the last;
// - keys typed ahead of a modal window still being made reach it once it has the keys
//   (platform/WindowSystemTypeAhead).
// Installs the watch over every window once; the runtime calls it when it creates its
// first window.
void ModalReturnWatch();

// The window the user is at: the one a hand-back is on its way to, else a window the
// program brings to the front (its map or its activation awaited), else the window of
// the program pressed last when its activation has not arrived yet, else the active one.
// A modal window opened now belongs to it.
QWidget* ModalOpener();

// Asks the window manager to activate a window once it is mapped (now, when it is mapped
// already). The request is dropped when the user presses or types in another window of
// ours meanwhile, or when another window is asked for after it: a window mapped late on
// a busy machine takes no activation from a window the user has chosen since.
void ActivateWhenMapped(QWidget* window);

// The window of ours a key the toolkit gives `window` is meant for in its place: the window
// whose activation the program asked for while that request is on its way, or, for a key
// read at a window that belonged to another and has closed since, the window that one
// returns to. Null when the key is meant for `window`.
QWindow* ModalKeysMeantFor(const QWindow* window);

}  // namespace tess
