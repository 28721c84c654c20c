#pragma once

#include <QLineF>
#include <QRectF>
#include <QSizeF>

namespace tess {

// Where the frame every widget carries goes in its client area (all twips): the title bar
// across the top, the body filling the rest, the two edge lines between them and the size
// grip in the body's bottom-right corner.
struct WidgetFrameRects {
    QRectF bar;
    QRectF body;
    QRectF grip;
    QLineF shadowEdge;  // the bar's bottom row of pixels
    QLineF lightEdge;   // the body's top row of pixels

    bool operator==(const WidgetFrameRects&) const = default;
};

// The frame of a client area: the bar keeps its height (no more than the client's), the body
// takes what lies below it (nothing when the bar fills the window), the grip keeps its size
// in the client's bottom-right corner. `pixelHeight` is the height of one pixel in twips.
WidgetFrameRects WidgetFrameLayout(QSizeF client, double barHeight, QSizeF grip, double pixelHeight);

}  // namespace tess
