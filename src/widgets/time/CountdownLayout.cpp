#include "widgets/time/CountdownLayout.h"

#include "core/Numbers.h"

namespace tess {

double CountdownFieldFontSize(double bodyWidth) { return RoundHalfEven(bodyWidth * 0.009); }

CountdownLayout CountdownLayoutCompute(double innerWidth, double bodyHeight, QSizeF field, QSizeF separator)
{
    CountdownLayout l;
    l.fieldFontSize = CountdownFieldFontSize(innerWidth);
    l.fieldTop = (bodyHeight - 100 - field.height()) / 2;
    l.separatorTop = l.fieldTop + (field.height() - separator.height()) / 2;
    l.minutesLeft = (innerWidth - field.width()) / 2;
    l.firstSeparatorLeft = l.minutesLeft - 30 - separator.width();
    l.secondSeparatorLeft = l.minutesLeft + field.width() + 100;
    l.hoursLeft = l.minutesLeft - 350 - field.width();
    l.secondsLeft = l.minutesLeft + field.width() + 350;
    return l;
}

}  // namespace tess
