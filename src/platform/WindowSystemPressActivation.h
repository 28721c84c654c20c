#pragma once

class QWidget;

namespace tess {

// Which window of the program is active, as the window manager and the X server decide it.
//
// The toolkit's X11 layer sends its request to activate a window to the root window with a
// mask that brings it back to the program, and takes the message, when it comes back, for
// the window's focus-in: the window counts as active and is given the keys even when the
// window manager refuses the request, while the X focus, the window the window manager
// shows active and the keys typed stay with another. The watch drops those messages: the
// program's active window follows the focus the X server reports and nothing else.
//
// It also keeps a press the program reads late from taking the activation away from a
// window the user chose after it.
//
// The toolkit's X11 layer asks the window manager to activate a window as it reads a press
// in it while the toolkit still counts another window as the active one. A window manager
// that focuses a window on a click (openbox) has given the pressed window the focus before
// it passed the press on, so the request asks for nothing new; but a busy program reads the
// press late, and its request then reaches the window manager after the user has gone on
// to another window of ours (a click on its frame), which the window manager takes away
// again (it grants any request between windows of one program).
//
// The watch follows the focus through the X events in the order the program reads them;
// a press read when the focus has already come to the pressed window has its request
// dropped. Where the window manager does not focus on a click, the toolkit's request goes
// out as before. Installs once; nothing happens without X11.
void WindowSystemPressActivationWatch();

// Asks for `window`'s activation with the request stamped with the X server's time now,
// where the toolkit stamps it with the last event it read. For a request the program decides
// after the window manager's own choice (the hand-back after a dialog closed): a window
// manager that focused another window on its own since (xfwm4) hands the stamp on to the
// server, which refuses a focus change older than the last one, while the toolkit counts the
// window as active and the keys go to the other. Every other request keeps the toolkit's
// stamp, by which a window manager refuses a request older than the user's last click: a
// press the program reads late must not take a window the user chose after it.
void WindowSystemActivateNow(QWidget* window);

}  // namespace tess
