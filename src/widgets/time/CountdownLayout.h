#pragma once

#include <QPointF>
#include <QSizeF>

namespace tess {

// Where the countdown's three fields and two separators sit in its body (twips): square
// fields fitted to their font, the minutes centred in the window, hours and seconds 350
// beside them, the separators between, all a little above the body's middle.
struct CountdownLayout {
    double fieldFontSize = 0;   // whole points, 0.009 of the body's width
    double fieldTop = 0;
    double separatorTop = 0;
    double hoursLeft = 0;
    double minutesLeft = 0;
    double secondsLeft = 0;
    double firstSeparatorLeft = 0;
    double secondSeparatorLeft = 0;
};

// The widest ink (twips) a separator's colon may have: the room the layout leaves between
// the second separator's left edge and the seconds, less a pixel or two on either side.
inline constexpr double CountdownSeparatorInk = 200;

// The font size the fields take in a body `bodyWidth` wide.
double CountdownFieldFontSize(double bodyWidth);

// The layout for a window `innerWidth` wide whose body is `bodyHeight` high, the fields
// `field` (square, fitted to their font) and the separators `separator` in size.
CountdownLayout CountdownLayoutCompute(double innerWidth, double bodyHeight, QSizeF field, QSizeF separator);

}  // namespace tess
