#pragma once

#include <cstdint>
#include <functional>

class QObject;
class QWidget;
class QWindow;

namespace tess {

// Which window of the program is active, as the window manager and the X server decide it.
//
// The toolkit's X11 layer sends its request to activate a window to the root window with a
// mask that brings it back to the program, and takes the message, when it comes back, for
// the window's focus-in: the window counts as active and is given the keys even when the
// window manager or the X server refuses the request (one older than the user's own later
// choice), while the X focus, the window the window manager shows active and the keys typed
// stay with another. The watch drops those messages: the program's active window follows
// the focus the X server reports and nothing else.
//
// It also keeps a press the program reads late from taking the activation away from a
// window the user chose after it. The toolkit asks for the pressed window as it reads a
// press in it while it still counts another window as active. A window manager that
// focuses a window on a click (openbox) has given the pressed window the focus before it
// passed the press on, so the request asks for nothing new; but a busy program reads the
// press late, and its request then reaches the window manager after the user has gone on
// to another window of ours (a click on its frame), which the window manager takes away
// again. A press read when the focus has already come to the pressed window has its request
// dropped.
//
// Installs once; nothing happens without X11.
void WindowSystemActivationWatch();

// Calls `changed` each time the window manager makes another window active, in the order
// the program reads it, once the toolkit has taken in the events read with it: the window
// of ours made active (null for none, or another program's), and the X server's time of the
// change (of _NET_ACTIVE_WINDOW). Without X11 it reports the toolkit's own focus changes,
// with the time 0. The calls end with `context`.
void WindowSystemActivationChanges(QObject* context, std::function<void(QWindow* window, uint32_t time)> changed);

// Calls `unmapped` once the program reads the X server's report that `window`, hidden just
// now, is unmapped, in order with the changes WindowSystemActivationChanges reports: a
// change reported before it was made while the window was still mapped (a window the user
// picked while a dialog was up, before the program read the key that closed it), one
// reported after it was made once the window had gone. Without X11, at once. The call ends
// with `context`.
void WindowSystemUnmapFollow(const QWindow* window, QObject* context, std::function<void()> unmapped);

// Asks the window manager to activate `window`, the request stamped with `time`: the X
// server's time of the event the request answers (the key or click that closed a dialog,
// a press, the window manager's own change the request corrects). A window manager and
// the X server refuse a request older than the user's last choice: whatever the user did
// after that event outranks it. 0 leaves the toolkit's stamp (the last event it read).
void WindowSystemActivate(QWidget* window, uint32_t time);

}  // namespace tess
