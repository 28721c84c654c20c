#pragma once

#include <QMargins>

#include <optional>

namespace tess {

// Where no window manager frames the windows (pictures drawn offscreen), a window with a
// frame is measured as if its frame had these margins, in pixels: an outer size set then
// leaves the inside that a desktop with such a frame shows. Nothing: the platform's own
// frame, as the program always uses.
void FormFrameAssume(std::optional<QMargins> margins);

}  // namespace tess
