/*
 * Caps the size at the area, raises it to the least size, then clamps the corner inside; in an
 * area 800 wide, a window 500 wide at x 600 gets x 300.
 */
#include "widgets/notes/NoteWindowPlace.h"

#include <algorithm>

namespace tess {

QRect NoteWindowFitted(const QRect& place, const QSize& area, const QSize& least)
{
    const QSize size = place.size().boundedTo(area).expandedTo(least);
    const int left = std::clamp(place.x(), 0, std::max(0, area.width() - size.width()));
    const int top = std::clamp(place.y(), 0, std::max(0, area.height() - size.height()));
    return {QPoint(left, top), size};
}

}  // namespace tess
