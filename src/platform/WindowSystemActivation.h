#pragma once

#include <QtGui/qwindowdefs.h>

#include <cstdint>

class QWidget;
class QWindow;

namespace tess {

// Which window of the program is active, as the window manager and the X server decide it,
// and what the user did to choose one.
//
// The toolkit's X11 layer sends its request to activate a window to the root window with a
// mask that brings it back to the program, and takes the message, when it comes back, for
// the window's focus-in: the window counts as active and is given the keys even when the
// window manager refuses the request, while the X focus, the window the window manager
// shows active and the keys typed stay with another. The watch drops those messages: the
// program's active window follows the focus the X server reports and nothing else.
//
// It also keeps a press the program reads late from taking the activation away from a
// window the user chose after it. The toolkit's X11 layer asks the window manager to
// activate a window as it reads a press in it while the toolkit still counts another window
// as the active one. A window manager that focuses a window on a click (openbox) has given
// the pressed window the focus before it passed the press on, so the request asks for
// nothing new; but a busy program reads the press late, and its request then reaches the
// window manager after the user has gone on to another window of ours (a click on its
// frame), which the window manager takes away again (it grants any request between windows
// of one program). A press read when the focus has already come to the pressed window has
// that request dropped.
//
// Nothing happens without X11.

// What the watch reports to the program, each as it is read, in the order the X server
// sent it: the window manager's changes of the active window, the unmap of a window of
// ours the program follows, and a window picked on a taskbar or pager.
class WindowSystemActivationListener {
public:
    // The window manager made `window` active (null: none of ours; `noWindow`: no window of
    // any program) at the X server's time `time` (the change of _NET_ACTIVE_WINDOW), while
    // the X focus was in `focus` (null: none of ours) by the focus events read before the
    // change.
    virtual void activeChanged(QWindow* window, uint32_t time, QWindow* focus, bool noWindow) = 0;
    // The X server unmapped the window followed last (WindowSystemUnmapFollow), which may
    // be gone by then.
    virtual void unmapped() = 0;
    // A taskbar or pager asked the window manager for a window (`window`; null: another
    // program's): the user's own choice, read after the user's key or button event stamped
    // `inputBefore` (the last one read before it; 0 for none).
    virtual void picked(QWindow* window, uint32_t inputBefore) = 0;
    // A key event the X server sent to a window of ours that the program has destroyed
    // since (typed as a dialog closed, read after the program let it go): the toolkit drops
    // a key of a window it no longer has. The listener names the window of ours the key is
    // read at in its place (null: none, and it is dropped).
    virtual QWindow* goneWindowKeyTarget(WId window) = 0;

protected:
    ~WindowSystemActivationListener() = default;
};

// The one listener; null for none. Installs the watch. Without X11 the listener is told of
// the toolkit's own changes of its focus window, with the time 0 and the window as the focus.
void WindowSystemActivationListen(WindowSystemActivationListener* listener);

// Tells the listener once the program reads the X server's report that `window`, hidden
// just now, is unmapped, in order with the changes of the active window: a change reported
// before it was made while the window was still mapped. Without X11, at once.
void WindowSystemUnmapFollow(const QWindow* window);

// Asks the window manager to activate `window`, the request stamped with `time`: the X
// server's time of the event the request answers (the key or click that closed a dialog,
// a press, the window manager's own change the request corrects). A window manager and the
// X server refuse a request older than the user's last choice, so whatever the user did
// after that event outranks it. Without X11, the toolkit's activation.
void WindowSystemActivate(QWidget* window, uint32_t time);

// Gives the X input focus to `window` at once, stamped with `time` as above, without asking
// the window manager: for a window of ours that takes the keys from another of ours about
// to be unmapped, so that no key typed meanwhile reaches a window that is gone. Where the
// window manager gave the window of ours that has the focus the focus after `time`, the
// request carries the time of that grant instead: the X server refuses a focus change older
// than the last, and a dialog shown after the key that closes it would keep the focus as it
// unmaps (the window manager then chooses a window by its own rules). The X server refuses
// it when the focus moved after that. Without X11, nothing.
void WindowSystemFocus(QWidget* window, uint32_t time);

}  // namespace tess
