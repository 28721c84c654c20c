#pragma once

#include <QtGui/qwindowdefs.h>

#include <optional>

namespace tess {

// The window that has the keyboard focus now, asked of the X server (the window manager
// moves it at once when the user clicks or picks a window, before the program has read
// that input); none without X11 or when no window has it.
std::optional<WId> WindowSystemInputFocus();

}  // namespace tess
