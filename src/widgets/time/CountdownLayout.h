#pragma once

#include <QPointF>
#include <QSizeF>

namespace tess {

// Where the countdown's three fields and two separators sit in its body (twips): fields
// fitted to their font and digits, the minutes centred in the window, hours and seconds
// `CountdownFieldGap` beside them, each separator's colon midway between the digits
// beside it, all a little above the body's middle.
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

// The room between two fields, the least room the fields keep from the window's sides
// and what they keep above the body's foot (twips).
inline constexpr double CountdownFieldGap = 350;
inline constexpr double CountdownFieldsMargin = 60;
inline constexpr double CountdownFieldsFoot = 100;

// The widest ink (twips) a separator's colon may have, so that it stands clear of the
// fields beside it: the room between two fields, less a pixel or two on either side.
inline constexpr double CountdownSeparatorInk = 200;

// Where a text's ink lies across its control (twips from the control's left).
struct InkSpan {
    double left = 0;
    double right = 0;
};

// The left of a colon's label whose ink spans `colon` of it, so that the ink stands midway
// between digits whose ink ends at `before` and digits whose ink starts at `after` (twips
// of the same container): as the colon of a time printed whole stands (the clock's face),
// so the countdown's colons between its fields.
double ColonLeftBetween(double before, double after, InkSpan colon);

// The font size the fields take in a body `bodyWidth` wide.
double CountdownFieldFontSize(double bodyWidth);

// The layout for a window `innerWidth` wide whose body is `bodyHeight` high, the fields
// `field` (square, fitted to their font) with their two digits inked across `digits`, and
// the separators `separator` in size with their colon inked across `colon`.
CountdownLayout CountdownLayoutCompute(double innerWidth, double bodyHeight, QSizeF field, QSizeF separator,
                                       InkSpan digits, InkSpan colon);

}  // namespace tess
