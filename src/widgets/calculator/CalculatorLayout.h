#pragma once

#include "CalculatorEngine.h"

#include <QRectF>
#include <QSizeF>

#include <array>

namespace tess {

// The sizes the window system made of the band and the panel once they were set (twips,
// after its rounding to whole device pixels). The inner sizes are the panel's client area.
struct CalculatorRealisedSizes {
    double bandWidth = 0;
    double bandHeight = 0;
    double panelWidth = 0;
    double panelHeight = 0;
    double panelInnerWidth = 0;
    double panelInnerHeight = 0;
};

// Where everything of the calculator window sits at one window size: the display band
// across the top, the key panel below it, the display, the size grip, the edge lines and
// the keys on a grid of five rows and six columns whose measures follow the window.
// Positions and sizes in twips, font sizes in points. The keys and the grip are relative to
// the panel, the display and the edge lines to the band.
struct CalculatorLayout {
    static constexpr double GripSize = 375;   // the grip label is 375 x 375
    static constexpr double DisplayTop = 15;
    // Left edge of the memory line and the function label in the band; the display's text
    // never reaches further left.
    static constexpr double TextLeft = 60;
    static constexpr double FunctionTop = 300;

    QRectF band;    // asked for: 0, 0, inner width, a fifth of the inner height
    // Asked for: below the band as realised, the inner width, the inner height less the band
    // less a 30-twip strip of the window's own surface. A negative height (a window less than
    // 38 twips high) cannot be applied: the panel keeps its previous height.
    QRectF panel;

    // The grid units: margin a, key width unit c, column pitch b, row pitch r; each to a
    // whole twip, a half going to the even neighbour.
    double a = 0;
    double c = 0;
    double b = 0;
    double r = 0;

    double keyFontSize = 0;       // every key
    double displayFontSize = 0;   // the display lblDISPLAYNO

    double displayRight = 0;      // right edge of the display: 200 inside the band's right edge
    QPointF grip;                 // top-left of lblSTRETCH, overhanging the panel corner by 45
    double shadowLineY = 0;       // lneSHAD, horizontal
    double lightLineY = 0;        // lneLIGHT, horizontal (below the band's visible area)

    std::array<QRectF, CalculatorKeyCount> keys;   // indexed by CalculatorKey

    const QRectF& key(CalculatorKey k) const { return keys[std::size_t(k)]; }
    // The display's rectangle for a text of the given size: right edge at displayRight.
    QRectF display(QSizeF textSize) const
    {
        return {displayRight - textSize.width(), DisplayTop, textSize.width(), textSize.height()};
    }
    // The display's font size for a text that is textWidth wide at fontSize: that size, made
    // smaller in proportion where the text would reach over the memory line and the function
    // label (at TextLeft, the wider of them besideWidth wide, kept TextLeft apart) or out of
    // the band, so a long number shows whole.
    double displayFontSizeFitting(double fontSize, double textWidth, double besideWidth) const;
    // The function label's top for a label textHeight high: FunctionTop, raised where the
    // label would reach below the shadow line at the band's bottom (not above the band).
    double functionTop(double textHeight) const;
};

// What the window asks for at an inner size of width x height, the band and panel taken as
// the window system realised them.
CalculatorLayout CalculatorLayoutCompute(double width, double height, const CalculatorRealisedSizes& realised);

// The same with the band and panel taken exactly as asked for (no device rounding).
CalculatorLayout CalculatorLayoutCompute(double width, double height);

}  // namespace tess
