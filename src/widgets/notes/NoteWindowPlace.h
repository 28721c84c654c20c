#pragma once

#include <QRect>
#include <QSize>

namespace tess {

// Where a note's window stands in the frame's area while it is neither maximised nor
// minimised: whole inside the area, at its own size and place as far as the area has
// room for them, shrunk to the area where it has not, and never below its least size
// (a window that cannot shrink enough starts at the area's top-left corner).
QRect NoteWindowFitted(const QRect& place, const QSize& area, const QSize& least);

}  // namespace tess
