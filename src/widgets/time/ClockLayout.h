#pragma once

#include "core/ClockText.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace tess {

// The sizes the clock's self-sizing labels took once the layout's fonts were set (twips).
struct ClockLabelSizes {
    QSizeF time;      // lblPANECLOCK
    QSizeF seconds;   // lblSECS
    QSizeF date;      // lblBARDATE
};

// Where everything of the clock window sits at one inner size (twips; font sizes in points):
// the bar across the top fifth with the date at its left and the two buttons at its right,
// the body below it with the time centred and the seconds and the AM/PM designator beside
// it, the grip overhanging the body's corner and the two edge lines. The bar and body are
// relative to the window, the rest to the bar or the body that holds it.
struct ClockLayout {
    static constexpr double GripSize = 375;   // the grip label is 375 x 375
    static constexpr double DateLeft = 60;
    static constexpr double TimeMargin = 45;   // on each side of the time

    double timeFontSize = 0;        // whole points
    double dateFontSize = 0;        // whole points
    double secondsFontSize = 0;     // 0.39 of the time font
    double designatorFontSize = 0;  // 0.36 of the time font

    QRectF bar;
    QRectF body;
    QPointF grip;
    double shadowLineY = 0;   // the bar's bottom row of pixels
    double lightLineY = 0;    // below the bar's visible area

    QPointF time;         // top-left of the time label in the body
    QPointF seconds;      // beside the time, a little below its top
    QPointF designator;   // under the seconds, overlapping them by 30
    double dateTop = 0;   // the date label's Left stays at DateLeft

    double buttonWidth = 0;     // both bar buttons (BarButtonFit)
    double settingsLeft = 0;    // the settings button, 60 inside the bar's right edge
    double alarmLeft = 0;       // the alarm button, 90 left of the settings button
};

// The time font for a window `width` twips wide: in the modern style 0.014 of the width
// inside two 45-twip margins, in the classic style a factor from 0.012 down to 0.007 that
// leaves room for each of seconds, designator and a 24-hour hour; whole points, a half going
// to the even neighbour.
double ClockTimeFontSize(double width, const ClockStyle& style);

// The width the time may take in a window `width` twips wide: inside the margins, beside
// the seconds label `secondsWidth` wide where they show next to it.
double ClockTimeRoom(double width, const ClockStyle& style, double secondsWidth);

// The layout at an inner size of `inner`, the labels having taken `sizes` in the layout's
// fonts; `pixelWidth` is the width of one pixel in twips.
ClockLayout ClockLayoutCompute(QSizeF inner, const ClockStyle& style, const ClockLabelSizes& sizes, double pixelWidth);

}  // namespace tess
