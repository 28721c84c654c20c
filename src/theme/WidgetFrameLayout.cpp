/*
 * Places the frame from the client size alone. Negative sizes are clamped to zero and the bar to
 * the client's height, so the body's height is never negative.
 */
#include "theme/WidgetFrameLayout.h"

#include <algorithm>

namespace tess {

WidgetFrameRects WidgetFrameLayout(QSizeF client, double barHeight, QSizeF grip, double pixelHeight)
{
    const double width = std::max(0.0, client.width());
    const double height = std::max(0.0, client.height());
    const double bar = std::clamp(barHeight, 0.0, height);

    WidgetFrameRects r;
    r.bar = QRectF(0, 0, width, bar);
    r.body = QRectF(0, bar, width, height - bar);
    r.grip = QRectF(QPointF(width - grip.width(), height - grip.height()), grip);
    r.shadowEdge = QLineF(0, bar - pixelHeight, width, bar - pixelHeight);
    r.lightEdge = QLineF(0, bar, width, bar);
    return r;
}

}  // namespace tess
