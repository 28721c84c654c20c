#include "core/EdgeSnap.h"

namespace tess {
namespace {

constexpr double kSnapNear = 500;   // right edge: snaps within this distance
constexpr double kSnapFar = 1000;   // left and bottom edges: snap within this distance
constexpr double kBottomGap = 500;  // a bottom snap leaves this gap above the screen's bottom

}  // namespace

QRectF EdgeSnapped(const QRectF& window, const QSizeF& screen)
{
    QRectF r = window;
    if (r.left() + r.width() + kSnapNear > screen.width())
        r.moveLeft(screen.width() - r.width());
    else if (r.left() < kSnapFar)
        r.moveLeft(0);
    if (r.top() < 0)
        r.moveTop(0);
    if (r.top() + r.height() > screen.height() - kSnapFar)
        r.moveTop(screen.height() - kBottomGap - r.height());
    return r;
}

}  // namespace tess
