#pragma once

#include <QRectF>
#include <QSizeF>

namespace tess {

// Where a dropped window ends when it is snapped to the screen's edges (all twips), the
// steps in this order:
// 1. a right edge within 500 twips of the screen's right side goes flush right;
//    otherwise a left edge below 1000 twips goes to 0;
// 2. a window above the screen goes to top 0;
// 3. a bottom edge below 1000 twips above the screen's bottom ends 500 twips above it (so
//    a window taller than the screen less 500 twips ends with a negative top).
// The top edge never snaps downward. Width and height are kept.
QRectF EdgeSnapped(const QRectF& window, const QSizeF& screen);

}  // namespace tess
