#include "widgets/drawing/CalendarLayout.h"

#include <gtest/gtest.h>

using namespace tess;

namespace {

void expectNear(const double* expected, const double* actual, std::size_t n, const char* what)
{
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_NEAR(actual[i], expected[i], 0.005) << what << ' ' << i;
}

}  // namespace

TEST(CalendarLayout, DefaultWindowAtFifteenTwipsPerPixel)
{
    const CalendarGridLayout g = CalendarGridLayoutCompute(6000, 4000, 15, 15, 0);
    EXPECT_EQ(g.canvasHeight, 2920);
    EXPECT_EQ(g.band, 25);
    const double edges[] = {0, 57.14, 114.29, 171.43, 228.57, 285.71, 342.86, 400};
    const double lefts[] = {40.64, 97.79, 154.93, 212.07, 269.21, 326.36, 383.5};
    const double lines[] = {25, 53.11, 81.22, 109.33, 137.44, 165.56, 193.67};
    const double tops[] = {28, 56.11, 84.22, 112.33, 140.44, 168.56};
    expectNear(edges, g.columnEdge.data(), 8, "edge");
    expectNear(lefts, g.cellLeft.data(), 7, "cell left");
    expectNear(lines, g.rowLine.data(), 7, "row line");
    expectNear(tops, g.cellTop.data(), 6, "cell top");
    // The last line lies on the canvas's lowest pixel row.
    EXPECT_NEAR(g.rowLine[6], 2920.0 / 15 - 1, 1e-9);
    // Weekday labels span their columns; cells hang from their column's edge and row line.
    EXPECT_NEAR(g.dayWidth(0), 57.142857, 1e-6);
    EXPECT_NEAR(g.dayLeft(6) + g.dayWidth(6), 400, 1e-9);
    EXPECT_EQ(g.cellPosition(1), QPointF(g.cellLeft[0], 28));
    EXPECT_EQ(g.cellPosition(37), QPointF(g.cellLeft[1], g.cellTop[5]));
    EXPECT_EQ(g.cellPosition(35), QPointF(383.5, g.cellTop[4]));
}

TEST(CalendarLayout, OtherSizesAndScreens)
{
    // A width that is no whole number of pixels: the Sunday edge is made whole, the others not.
    const CalendarGridLayout odd = CalendarGridLayoutCompute(6010, 4000, 15, 15, 0);
    EXPECT_NEAR(odd.columnEdge[1], 57.238, 0.001);
    EXPECT_NEAR(odd.columnEdge[6], 6 * 57.238, 0.01);
    EXPECT_EQ(odd.columnEdge[7], 401);

    // 12 twips per pixel: fixed sizes grow in pixels.
    const CalendarGridLayout fine = CalendarGridLayoutCompute(6000, 4000, 12, 12, 0);
    EXPECT_EQ(fine.band, 31.25);
    EXPECT_NEAR(fine.columnEdge[1] - fine.cellLeft[0], 13.2, 1e-9);
    EXPECT_EQ(fine.columnEdge[7], 500);

    // Lower than bar and panel: the canvas keeps the height it had.
    const CalendarGridLayout low = CalendarGridLayoutCompute(6000, 1000, 15, 15, 2920);
    EXPECT_EQ(low.canvasHeight, 2920);
    EXPECT_NEAR(low.rowLine[6], 193.67, 0.005);
    EXPECT_EQ(CalendarGridLayoutCompute(6000, 1080, 15, 15, 2920).canvasHeight, 0);
}

TEST(CalendarLayout, CaptionsAndGrip)
{
    const CalendarCaptionPlaces places = CalendarCaptionsPlace(6000, 1200, 600);
    EXPECT_EQ(places.yearLeft, 6000 - 380 - 600);
    EXPECT_EQ(places.monthLeft, places.yearLeft - 180 - 1200);
    EXPECT_EQ(CalendarGripPlace(6000, 585), QPointF(6000 - 375 + 75, 585 - 375 + 75));
}
