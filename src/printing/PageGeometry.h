#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

namespace tess {

// A rectangle by its four edges, in whole twips (right and bottom are edges, not the
// last twip inside).
struct TwipRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const TwipRect&) const = default;
};

// The four page margins in inches.
struct PrintMargins {
    double left = 1;
    double right = 1;
    double top = 1;
    double bottom = 1;
};

// Where the text of a page goes. The paper and the printer's offsets (the margins it
// cannot print on) are twips; so are the rectangles.
struct PageGeometry {
    QSizeF paper;
    QMarginsF offsets;
    PrintMargins margins;

    // The text area as the printer sees it: relative to the printable area's corner,
    // (left x 1440 - offset x, top x 1440 - offset y, width - right x 1440 - offset x,
    // height - bottom x 1440 - offset y), whole twips.
    TwipRect textRect() const;
    // The printable area: (0, 0, paper less both offsets on each axis), whole twips.
    TwipRect pageRect() const;
    // The text area from the paper's corner.
    QRectF textOnPaper() const;

    // Margins that are finite, not negative and leave room for text on this paper.
    bool marginsUsable() const;
};

}  // namespace tess
