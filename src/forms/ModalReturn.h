#pragma once

namespace tess {

// When a modal window of the program closes (a window shown modally, a message box, a
// file, colour or print dialog), the window it belongs to (its parent or the window it is
// transient for; else the window that was active when it opened) becomes active again,
// and its control that had the focus has it again. Left to itself, the window manager
// gives the focus to a window of its own choosing, which for the program's tool windows is
// the dashboard. A click the user makes on another window right after is not overruled.
// Installs the watch over every window once; the runtime calls it when it creates its
// first window.
void ModalReturnWatch();

}  // namespace tess
