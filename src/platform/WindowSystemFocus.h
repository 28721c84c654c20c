#pragma once

#include <QtGui/qwindowdefs.h>

#include <optional>

namespace tess {

// Starts noting, for each press the program reads from the X server in a window of ours
// other than the toolkit's focus window, which window had the keyboard focus at that
// moment. The toolkit asks the window manager to activate the pressed window as it reads
// such a press; the focus is asked of the X server before that request goes out, so it
// tells what the window manager and the user did since the press (a click on another
// window while the program was busy), and nothing of the toolkit's own request.
// Nothing happens without X11.
void WindowSystemPressWatch();

// The window that had the keyboard focus when the press at `time` (the X server's time,
// as the mouse event carries it) was read; none when the press was not noted (it came to
// the focus window, or long ago) or no window had the focus.
std::optional<WId> WindowSystemFocusAtPress(quint64 time);

}  // namespace tess
