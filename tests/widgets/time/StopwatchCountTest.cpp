/*
 * Tests StopwatchCount apart from any window. StopwatchText turns milliseconds into minutes,
 * seconds and sixtieths, and the count's state machine takes explicit millisecond times in
 * startPress and elapsed, so no clock is involved. Captions and the stop button's visibility
 * follow each state.
 */
#include "widgets/time/StopwatchCount.h"

#include <gtest/gtest.h>

using namespace tess;
using State = StopwatchCount::State;

// Only whole tenths count, each shown as six sixtieths: 900 and 999 ms both give 9 tenths, so .54.
// Minutes grow to three digits at 100, and negatives show zero.
TEST(StopwatchText, PrintsMinutesSecondsAndSixtieths)
{
    const struct {
        qint64 ms;
        const char* text;
    } cases[] = {
        {0, "00:00.00"},         {99, "00:00.00"},         {900, "00:00.54"},      {999, "00:00.54"},
        {1000, "00:01.00"},      {60000, "01:00.00"},      {3599900, "59:59.54"},  {3600000, "60:00.00"},
        {5999900, "99:59.54"},   {6000000, "100:00.00"},   {-500, "00:00.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StopwatchText(c.ms), QString::fromLatin1(c.text)) << c.ms;
}

TEST(StopwatchCount, StartPauseResumeAndReset)
{
    StopwatchCount count;
    EXPECT_EQ(count.state(), State::Ready);
    EXPECT_EQ(count.startCaption(), " Start ");
    EXPECT_EQ(count.stopCaption(), " Stop ");
    EXPECT_TRUE(count.stopVisible());

    count.startPress(10'000);
    EXPECT_EQ(count.state(), State::Running);
    EXPECT_EQ(count.startCaption(), " Pause ");
    EXPECT_FALSE(count.stopVisible());
    // While running, elapsed is now minus the start: 12'345 - 10'000 = 2'345.
    EXPECT_EQ(count.elapsed(12'345), 2'345);
    // The hidden stop button changes nothing while running.
    count.stopPress();
    EXPECT_EQ(count.state(), State::Running);

    // Pause keeps the time to the millisecond; the clock going on changes nothing.
    count.startPress(12'345);
    EXPECT_EQ(count.state(), State::Paused);
    EXPECT_EQ(count.startCaption(), " Resume ");
    EXPECT_EQ(count.stopCaption(), " Reset ");
    EXPECT_EQ(count.elapsed(99'000), 2'345);

    // Resume counts on from there.
    count.startPress(100'000);
    // Resumed at 100'000 with 2'345 held, 655 ms more gives 3'000.
    EXPECT_EQ(count.elapsed(100'655), 3'000);
    count.startPress(100'655);

    // Stop while paused resets the count to Ready and zero.
    count.stopPress();
    EXPECT_EQ(count.state(), State::Ready);
    EXPECT_EQ(count.elapsed(200'000), 0);
    EXPECT_EQ(count.stopCaption(), " Stop ");
    // Stop while ready stays ready at 0.
    count.stopPress();
    EXPECT_EQ(count.state(), State::Ready);
    EXPECT_EQ(count.elapsed(300'000), 0);
}
