/*
 * Places the countdown's three fields and two separators in twips. The minutes field is centred,
 * with hours and seconds a fixed gap to either side, and the fields are centred vertically above
 * the foot strip. Each separator is shifted so that its colon's ink falls midway between the digit
 * ink on either side of it.
 */
#include "widgets/time/CountdownLayout.h"

#include "core/Numbers.h"

namespace tess {

double CountdownFieldFontSize(double bodyWidth) { return RoundHalfEven(bodyWidth * 0.009); }

double ColonLeftBetween(double before, double after, InkSpan colon)
{
    // Example: before 1000, after 1350, colon ink 40 to 100 gives (2350 - 140) / 2 = 1105. The ink
    // then spans 1145 to 1205, centred on 1175, the midpoint of 1000 and 1350.
    return (before + after - colon.left - colon.right) / 2;
}

CountdownLayout CountdownLayoutCompute(double innerWidth, double bodyHeight, QSizeF field, QSizeF separator,
                                       InkSpan digits, InkSpan colon)
{
    CountdownLayout l;
    l.fieldFontSize = CountdownFieldFontSize(innerWidth);
    l.fieldTop = (bodyHeight - CountdownFieldsFoot - field.height()) / 2;
    l.separatorTop = l.fieldTop + (field.height() - separator.height()) / 2;
    l.minutesLeft = (innerWidth - field.width()) / 2;
    l.hoursLeft = l.minutesLeft - CountdownFieldGap - field.width();
    l.secondsLeft = l.minutesLeft + field.width() + CountdownFieldGap;
    l.firstSeparatorLeft = ColonLeftBetween(l.hoursLeft + digits.right, l.minutesLeft + digits.left, colon);
    l.secondSeparatorLeft = ColonLeftBetween(l.minutesLeft + digits.right, l.secondsLeft + digits.left, colon);
    return l;
}

}  // namespace tess
