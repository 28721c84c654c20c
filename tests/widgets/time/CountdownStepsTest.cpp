/*
 * Checks the countdown helpers without a window. It covers the one-second step and its borrowing,
 * how fields are read and shown, and advancing many steps at once up to the finish. It also covers
 * how CountdownRun turns millisecond times into due steps and button captions. It ends with the
 * layout of the fields and colons and of the frame the countdown shares with the stopwatch.
 */
#include "support/QtPrinters.h"
#include "widgets/time/CountdownLayout.h"
#include "widgets/time/CountdownSteps.h"
#include "widgets/time/TimerFrame.h"

#include <gtest/gtest.h>

using namespace tess;

namespace {
// Joins the three fields with colons, each passed through CountdownFieldText, so single digits
// show with a leading zero.
std::string shown(const CountdownTime& t)
{
    return (CountdownFieldText(t.hours) + ':' + CountdownFieldText(t.minutes) + ':' + CountdownFieldText(t.seconds))
        .toStdString();
}
}  // namespace

// A step borrows only from the next larger non-zero field: {1,0,0} gives 00:59:59 and {100,0,0}
// gives 99:59:59. Fields above 59 simply count down, so 75 seconds become 74. An all-zero time
// stays zero.
TEST(CountdownSteps, OneSecondBorrowsAsTheFieldsSay)
{
    const struct {
        CountdownTime from;
        const char* to;
    } cases[] = {
        {{0, 2, 0}, "00:01:59"},   {{1, 0, 0}, "00:59:59"},   {{0, 0, 75}, "00:00:74"},
        {{0, 75, 0}, "00:74:59"},  {{100, 0, 0}, "99:59:59"}, {{0, 0, 1}, "00:00:00"},
        {{2, 0, 30}, "02:00:29"},  {{0, 0, 0}, "00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(CountdownStep(c.from)), c.to) << shown(c.from);
}

// Text that is not a whole number from 0 to 999999999 reads as 0: letters, a minus sign, empty
// text and 1000000000. "7.9" reads as 7, " 8 " as 8 and "1e2" as 100. Shown values get at least
// two digits.
TEST(CountdownSteps, FieldsReadAsWholeNumbersAndShowTwoDigits)
{
    const struct {
        const char* text;
        qint64 value;
        const char* shown;
    } cases[] = {
        {"5", 5, "05"},       {"05", 5, "05"},     {"ab", 0, "00"},   {"123", 123, "123"},  {"-5", 0, "00"},
        {"7.9", 7, "07"},     {"", 0, "00"},       {" 8 ", 8, "08"},  {"999999999", 999999999, "999999999"},
        {"1000000000", 0, "00"},                   {"1e2", 100, "100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountdownFieldRead(QString::fromLatin1(c.text)), c.value) << c.text;
        EXPECT_EQ(CountdownFieldShown(QString::fromLatin1(c.text)), QString::fromLatin1(c.shown)) << c.text;
    }
}

TEST(CountdownSteps, ManyStepsAtOnceMatchOneAtATimeAndFinishPastZero)
{
    const CountdownTime start{0, 2, 0};
    CountdownTime one = start;
    for (int i = 0; i < 45; ++i)
        one = CountdownStep(one);
    // Forty-five steps at once must equal forty-five single steps from 0:2:0.
    EXPECT_EQ(CountdownAdvanceBy(start, 45).time, one);
    EXPECT_FALSE(CountdownAdvanceBy(start, 45).finished);

    // 120 steps show 0:0:0; the step after that is the end.
    EXPECT_TRUE(CountdownAdvanceBy(start, 120).time.isZero());
    EXPECT_FALSE(CountdownAdvanceBy(start, 120).finished);
    EXPECT_TRUE(CountdownAdvanceBy(start, 121).finished);
    EXPECT_TRUE(CountdownAdvanceBy(start, 5000).finished);
    // A field above 59 takes its own seconds.
    EXPECT_EQ(shown(CountdownAdvanceBy({0, 0, 75}, 10).time), "00:00:65");
}

TEST(CountdownRun, StepsAreWholeSecondsSinceStartOrResume)
{
    // stepsDue returns the whole seconds due since the last step it counted, so a second call
    // within the same second gives 0.
    CountdownRun run;
    EXPECT_EQ(run.stepsDue(5000), 0);   // not running
    run.run(1000);
    EXPECT_EQ(run.startCaption(), " Pause ");
    EXPECT_EQ(run.stopCaption(), " Stop ");
    EXPECT_EQ(run.stepsDue(1999), 0);
    EXPECT_EQ(run.stepsDue(2000), 1);
    EXPECT_EQ(run.stepsDue(2500), 0);
    // A late tick takes every second it missed.
    EXPECT_EQ(run.stepsDue(32'100), 30);
    run.pause();
    EXPECT_EQ(run.startCaption(), " Resume ");
    EXPECT_EQ(run.stopCaption(), " Reset ");
    EXPECT_EQ(run.stepsDue(40'000), 0);
    // Resume starts a fresh second.
    run.run(40'700);
    EXPECT_EQ(run.stepsDue(41'600), 0);
    EXPECT_EQ(run.stepsDue(41'700), 1);
    run.end();
    EXPECT_EQ(run.stepsDue(60'000), 0);
    run.ready();
    EXPECT_EQ(run.startCaption(), " Start ");
}

TEST(CountdownLayout, DefaultSizePlacesFieldsAndFrame)
{
    // 4500 scales to 40.5, and the half rounds to the even 40.
    EXPECT_EQ(CountdownFieldFontSize(4500), 40);   // 40.5, a half to the even neighbour
    EXPECT_EQ(CountdownFieldFontSize(5000), 45);
    const CountdownLayout l =
        CountdownLayoutCompute(4500, 1970, QSizeF(900, 900), QSizeF(150, 870), {120, 780}, {45, 105});
    EXPECT_EQ(l.fieldFontSize, 40);
    EXPECT_EQ(l.fieldTop, (1970 - 100 - 900) / 2.0);
    EXPECT_EQ(l.separatorTop, l.fieldTop + 15);
    EXPECT_EQ(l.minutesLeft, 1800);
    EXPECT_EQ(l.hoursLeft, 1800 - 350 - 900);
    EXPECT_EQ(l.secondsLeft, 1800 + 900 + 350);
    // Each colon's ink midway between the digits' ink beside it.
    const auto middleOfColon = [](double left) { return left + (45 + 105) / 2.0; };
    EXPECT_EQ(middleOfColon(l.firstSeparatorLeft), ((1800 - 350 - 900 + 780) + (1800 + 120)) / 2.0);
    EXPECT_EQ(middleOfColon(l.secondSeparatorLeft), ((1800 + 780) + (1800 + 900 + 350 + 120)) / 2.0);
    // Halfway between 100 and 300 is 200, less half of the 10 and 30 insets: 180.
    EXPECT_EQ(ColonLeftBetween(100, 300, {10, 30}), 180);

    // The frame the countdown shares with the stopwatch.
    const TimerFrameLayout f = TimerFrameCompute(QSizeF(4500, 2500), 645, 500);
    EXPECT_EQ(f.bar, QRectF(0, 0, 4500, 500));
    EXPECT_EQ(f.body, QRectF(0, 500, 4500, 1970));
    EXPECT_EQ(f.shadowLineY, 485);
    EXPECT_EQ(f.lightLineY, 1277);
    EXPECT_EQ(f.grip, QPointF(4170, 1640));
    // Two 645 buttons with 500 between them are centred: start at (4500 - 1790) / 2 = 1355, stop
    // at 2500.
    EXPECT_EQ(f.startLeft, (4500 - 2 * 645 - 500) / 2.0);
    EXPECT_EQ(f.stopLeft, f.startLeft + 645 + 500);
}
