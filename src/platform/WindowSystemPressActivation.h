#pragma once

namespace tess {

// Keeps a press the program reads late from taking the activation away from a window the
// user chose after it.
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

}  // namespace tess
