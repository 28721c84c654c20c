/*
 * Computes the clock window's geometry in twips from its inner size, its style and the sizes its
 * labels took. The font sizes come from the width alone; the bar, body, grip and edge lines come
 * from the inner size. The time label is centred with room kept for the seconds beside it,
 * followed by the date font and the two bar buttons at the bar's right.
 */
#include "widgets/time/ClockLayout.h"

#include "core/Numbers.h"

namespace tess {

namespace {

// The seconds label's width counts whenever seconds or designator show beside the time.
double besideWidth(const ClockStyle& style, double secondsWidth)
{
    // Only the modern style puts seconds or the designator beside the time; then the seconds
    // label's width plus 400 twips of spacing is reserved.
    const bool beside = style.modern && (style.secondsShown || style.designatorShown);
    return beside ? secondsWidth + 400 : 0;
}

}  // namespace

double ClockTimeRoom(double width, const ClockStyle& style, double secondsWidth)
{
    return width - 2 * ClockLayout::TimeMargin - besideWidth(style, secondsWidth);
}

double ClockTimeFontSize(double width, const ClockStyle& style)
{
    // In the classic style with seconds, designator and 24-hour time all on, the factor is 0.012 -
    // 0.002 - 0.002 - 0.001 = 0.007.
    double factor = 0.014;
    if (!style.modern) {
        factor = 0.012;
        if (style.secondsShown)
            factor -= 0.002;
        if (style.designatorShown)
            factor -= 0.002;
        if (style.twentyFourHour)
            factor -= 0.001;
    }
    // Example: in the modern style at width 1840, (1840 - 90) * 0.014 = 24.5, which rounds to 24.
    return RoundHalfEven((width - 2 * ClockLayout::TimeMargin) * factor);
}

ClockLayout ClockLayoutCompute(QSizeF inner, const ClockStyle& style, const ClockLabelSizes& sizes, double pixelWidth)
{
    const double width = inner.width(), height = inner.height();
    ClockLayout l;
    l.timeFontSize = ClockTimeFontSize(width, style);
    l.secondsFontSize = l.timeFontSize * 0.39;
    l.designatorFontSize = l.timeFontSize * 0.36;

    const double barHeight = height / 5;
    l.bar = QRectF(0, 0, width, barHeight);
    l.body = QRectF(0, barHeight, width, height - barHeight);
    // The 375-twip grip overhangs the body's right and bottom edges by 45 twips.
    l.grip = QPointF(l.body.width() - ClockLayout::GripSize + 45, l.body.height() - ClockLayout::GripSize + 45);
    l.shadowLineY = barHeight - 15;
    l.lightLineY = barHeight + 775;

    // The time is centred as if the reserved seconds room stood to its right; the seconds then sit
    // 90 twips past the time and 0.12 of its height down.
    const double timeLeft = (width - sizes.time.width() - besideWidth(style, sizes.seconds.width())) / 2;
    l.time = QPointF(timeLeft, (l.body.height() - sizes.time.height()) / 2);
    l.seconds = QPointF(timeLeft + sizes.time.width() + 90, l.time.y() + sizes.time.height() * 0.12);
    l.designator = QPointF(l.seconds.x(), l.seconds.y() + sizes.seconds.height() - 30);

    // A pixel width of 0 or less gives a date font of 0 rather than a division by zero. Example:
    // bar 6000 wide, 600 high, pixel 15: (6000 - 1800) / 15 / 22 = 12.7, which rounds to 13.
    l.dateFontSize = pixelWidth > 0 ? RoundHalfEven((l.bar.width() - 3 * barHeight) / pixelWidth / 22) : 0;
    l.dateTop = (barHeight - sizes.date.height()) / 2;

    // Both buttons are the bar's height less 120 wide; settings sits 60 twips from the right edge,
    // alarm a further 90 to its left.
    l.buttonWidth = barHeight - 120;
    l.settingsLeft = l.body.width() - 60 - l.buttonWidth;
    l.alarmLeft = l.settingsLeft - l.buttonWidth - 90;
    return l;
}

}  // namespace tess
