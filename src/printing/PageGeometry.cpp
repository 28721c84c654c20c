/*
 * Turns the paper size and the printer's offsets (twips) and the margins (inches) into rectangles.
 * textOnPaper places the text area from the paper's corner. textRect shifts that area to the
 * printable area's corner and rounds it to whole twips. marginsUsable checks the margins before
 * the others are relied on.
 */
#include "printing/PageGeometry.h"

#include "core/Numbers.h"

#include <cmath>

namespace tess {

namespace {

constexpr double TwipsPerInch = 1440.0;

int wholeTwips(double twips) { return static_cast<int>(RoundHalfEven(twips)); }

bool finiteNotNegative(double inches) { return std::isfinite(inches) && inches >= 0; }

}  // namespace

TwipRect PageGeometry::textRect() const
{
    const QRectF paperText = textOnPaper();
    // Each edge is shifted and rounded on its own. For example, a 1 in left margin with a 360 twip
    // offset gives a left edge of 1440 - 360 = 1080.
    return {wholeTwips(paperText.left() - offsets.left()), wholeTwips(paperText.top() - offsets.top()),
            wholeTwips(paperText.right() - offsets.left()), wholeTwips(paperText.bottom() - offsets.top())};
}

TwipRect PageGeometry::pageRect() const
{
    return {0, 0, wholeTwips(paper.width() - offsets.left() - offsets.right()),
            wholeTwips(paper.height() - offsets.top() - offsets.bottom())};
}

QRectF PageGeometry::textOnPaper() const
{
    QRectF rect;
    rect.setCoords(margins.left * TwipsPerInch, margins.top * TwipsPerInch, paper.width() - margins.right * TwipsPerInch,
                   paper.height() - margins.bottom * TwipsPerInch);
    return rect;
}

bool PageGeometry::marginsUsable() const
{
    // A NaN margin would fail every comparison that follows, so non-finite values are refused here
    // first.
    if (!finiteNotNegative(margins.left) || !finiteNotNegative(margins.right) || !finiteNotNegative(margins.top)
        || !finiteNotNegative(margins.bottom))
        return false;
    const QRectF text = textOnPaper();
    return text.width() > 0 && text.height() > 0;
}

}  // namespace tess
