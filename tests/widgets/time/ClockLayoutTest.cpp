/*
 * Checks the clock-face layout functions as plain arithmetic. The first test covers the time font
 * size chosen for a width and a style. The other two cover the rectangles, points and font sizes
 * that ClockLayoutCompute derives from a window size, a style, the measured label sizes and the
 * trailing 15. Each table is looped, and a failing case prints enough of its input to find it.
 */
#include "support/QtPrinters.h"
#include "widgets/time/ClockLayout.h"

#include <gtest/gtest.h>

using namespace tess;

namespace {
// Sets the four flags in argument order: modern, seconds shown, designator shown, twenty-four
// hour; the case tables below rely on that order.
ClockStyle styleOf(bool modern, bool seconds, bool designator, bool twentyFour)
{
    ClockStyle s;
    s.modern = modern;
    s.secondsShown = seconds;
    s.designatorShown = designator;
    s.twentyFourHour = twentyFour;
    return s;
}
}  // namespace

// At width 4500 the modern style gives 62 whatever its flags, while the classic style shrinks as
// it shows more: 53 bare, 44 with seconds, 49 with 24-hour and 31 with all three; width 90 gives 0
// and width 9000 gives 125.
TEST(ClockLayout, TimeFontFollowsWidthAndStyle)
{
    const struct {
        ClockStyle style;
        double width;
        double points;
    } cases[] = {
        {styleOf(true, true, true, true), 4500, 62},     {styleOf(true, false, false, false), 4500, 62},
        {styleOf(false, false, false, false), 4500, 53}, {styleOf(false, true, true, true), 4500, 31},
        {styleOf(false, true, false, false), 4500, 44},  {styleOf(false, false, false, true), 4500, 49},
        {styleOf(true, true, true, true), 90, 0},        {styleOf(true, true, true, true), 9000, 125},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClockTimeFontSize(c.width, c.style), c.points) << c.width << " modern " << c.style.modern;
}

TEST(ClockLayout, DefaultSizePlacesBarBodyButtonsLinesAndGrip)
{
    // Only the first two sizes, the time's and the seconds', feed the expectations below, as
    // widths 1800 and 600 and heights 1400 and 555.
    const ClockLabelSizes sizes{QSizeF(1800, 1400), QSizeF(600, 555), QSizeF(1500, 225)};
    const ClockLayout l = ClockLayoutCompute(QSizeF(4500, 2500), ClockStyle(), sizes, 15);
    // The bar takes the top 500 and the body the remaining 2000 of the 2500.
    EXPECT_EQ(l.bar, QRectF(0, 0, 4500, 500));
    EXPECT_EQ(l.body, QRectF(0, 500, 4500, 2000));
    EXPECT_EQ(l.timeFontSize, 62);
    // The seconds and designator fonts are fixed fractions of the time font, 0.39 and 0.36 of 62.
    EXPECT_DOUBLE_EQ(l.secondsFontSize, 62 * 0.39);
    EXPECT_DOUBLE_EQ(l.designatorFontSize, 62 * 0.36);
    EXPECT_EQ(l.dateFontSize, 9);
    EXPECT_EQ(l.dateTop, 137.5);
    EXPECT_EQ(l.buttonWidth, 380);
    EXPECT_EQ(l.settingsLeft, 4060);
    EXPECT_EQ(l.alarmLeft, 3590);
    // The shadow line sits 15 above the bar's lower edge, 500 - 15 = 485.
    EXPECT_EQ(l.shadowLineY, 485);
    EXPECT_EQ(l.lightLineY, 1275);
    EXPECT_EQ(l.grip, QPointF(4170, 1670));
    // Time and seconds side by side, 400 of room between and around them.
    EXPECT_EQ(l.time, QPointF((4500 - (1800 + 600 + 400)) / 2.0, 300));
    // Seconds start 90 right of the time's 1800 and drop by 12% of its height: 300 + 168 = 468.
    EXPECT_EQ(l.seconds, QPointF(l.time.x() + 1800 + 90, 300 + 1400 * 0.12));
    // The designator shares the seconds' left and its top is the seconds' bottom less 30: 468 +
    // 525 = 993.
    EXPECT_EQ(l.designator, QPointF(l.seconds.x(), l.seconds.y() + 555 - 30));
}

TEST(ClockLayout, TimeIsCentredAloneWithoutSecondsAndDesignatorOrInTheClassicStyle)
{
    const ClockLabelSizes sizes{QSizeF(1800, 1400), QSizeF(600, 555), QSizeF(1500, 225)};
    // 1350 for the time alone, 850 when room for seconds is kept beside it.
    const double alone = (4500 - 1800) / 2.0;
    const double beside = (4500 - (1800 + 600 + 400)) / 2.0;
    const struct {
        ClockStyle style;
        double left;
    } cases[] = {
        {styleOf(true, false, false, true), alone},
        {styleOf(true, false, true, true), beside},   // the seconds' room is kept for the designator
        {styleOf(true, true, false, true), beside},
        {styleOf(false, true, true, true), alone},
    };
    // Only the horizontal position is compared; every case uses the same window and label sizes.
    for (const auto& c : cases)
        EXPECT_EQ(ClockLayoutCompute(QSizeF(4500, 2500), c.style, sizes, 15).time.x(), c.left);
}
