#include "support/QtPrinters.h"
#include "widgets/calculator/CalculatorLayout.h"

#include <gtest/gtest.h>

using namespace tess;
using K = CalculatorKey;

TEST(CalculatorLayout, DefaultSizeGivesTheGridOfTheDesign)
{
    // 4500 x 2500: band 500 high, panel 2500 - 500 - 30 = 1970 high.
    const CalculatorLayout layout = CalculatorLayoutCompute(4500, 2500);
    EXPECT_EQ(layout.band, QRectF(0, 0, 4500, 500));
    EXPECT_EQ(layout.panel, QRectF(0, 500, 4500, 1970));
    EXPECT_EQ(layout.a, 144);
    EXPECT_EQ(layout.c, 189);
    EXPECT_EQ(layout.b, 634);
    EXPECT_EQ(layout.r, 329);
    EXPECT_DOUBLE_EQ(layout.keyFontSize, 11.25);
    EXPECT_DOUBLE_EQ(layout.displayFontSize, 18);

    const double columns[] = {288, 922, 1700, 2334, 2968, 3602};
    const double rows[] = {144, 473, 802, 1131, 1460};
    const K grid[5][6] = {
        {K::MemoryClear, K::Clear, K::Digit7, K::Digit8, K::Digit9, K::Multiply},
        {K::MemoryRecall, K::ClearEntry, K::Digit4, K::Digit5, K::Digit6, K::Divide},
        {K::MemorySet, K::Delete, K::Digit1, K::Digit2, K::Digit3, K::Subtract},
        {K::MemoryAdd, K::Equals, K::Digit0, K::Point, K::PlusMinus, K::Add},   // column 1 empty
        {K::MemorySubtract, K::Equals, K::Equals, K::Equals, K::Equals, K::Equals},
    };
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 6; ++column) {
            const K key = grid[row][column];
            if (key == K::Equals)
                continue;
            EXPECT_EQ(layout.key(key), QRectF(columns[column], rows[row], 567, 288))
                << CalculatorKeyCaption(key).toStdString();
        }
    EXPECT_EQ(layout.key(K::Equals), QRectF(1700, 1460, 2469, 288));
    EXPECT_EQ(layout.key(K::Equals).right(), layout.key(K::Add).right());
    // The last row ends above the panel's bottom edge.
    EXPECT_EQ(layout.key(K::MemorySubtract).bottom(), 1748);
    EXPECT_LT(layout.key(K::MemorySubtract).bottom(), layout.panel.height());
}

TEST(CalculatorLayout, DisplayGripAndLinesFollowTheBandAndPanel)
{
    const CalculatorLayout layout = CalculatorLayoutCompute(4500, 2500);
    EXPECT_EQ(layout.displayRight, 4300);
    EXPECT_EQ(layout.display(QSizeF(1000, 435)), QRectF(3300, 15, 1000, 435));
    EXPECT_EQ(layout.grip, QPointF(4500 - 375 + 45, 1970 - 375 + 45));
    EXPECT_EQ(layout.shadowLineY, 485);
    EXPECT_EQ(layout.lightLineY, 1275);
}

TEST(CalculatorLayout, RealisedSizesDriveTheGrid)
{
    // The window system made the band 495 and the panel 1965 high (whole pixels of 15 twips);
    // the panel has a 15-twip border on each side.
    const CalculatorRealisedSizes realised{4500, 495, 4500, 1965, 4470, 1935};
    const CalculatorLayout layout = CalculatorLayoutCompute(4500, 2480, realised);
    EXPECT_EQ(layout.band, QRectF(0, 0, 4500, 496));
    EXPECT_EQ(layout.panel, QRectF(0, 495, 4500, 2480 - 495 - 30));
    EXPECT_EQ(layout.r, 328);   // 1965 / 5.4 - 36 = 327.9
    EXPECT_EQ(layout.grip, QPointF(4470 - 330, 1935 - 330));
    EXPECT_EQ(layout.shadowLineY, 480);
    EXPECT_EQ(layout.key(K::Digit1).top(), 144 + 2 * 328);
}

TEST(CalculatorLayout, KeyHeightFollowsTheWidthAndRowPitchTheHeight)
{
    // Twice as wide, no taller: keys 576 high on a row pitch of 293, so the rows overlap.
    const CalculatorRealisedSizes realised{9000, 500, 9000, 1970, 9000, 1970};
    const CalculatorLayout layout = CalculatorLayoutCompute(9000, 2500, realised);
    EXPECT_EQ(layout.key(K::Digit7).height(), 576);
    EXPECT_EQ(layout.r, 293);
    EXPECT_GT(layout.key(K::Digit7).bottom(), layout.key(K::Digit4).top());
    EXPECT_DOUBLE_EQ(layout.keyFontSize, 22.5);
    EXPECT_DOUBLE_EQ(layout.displayFontSize, 36);
}

TEST(CalculatorLayout, GridUnitsRoundHalvesToEven)
{
    // Widths whose margin unit is exactly a half: 0.5 -> 0 and 1.5 -> 2.
    EXPECT_EQ(CalculatorLayoutCompute(15.625, 2500).a, 0);
    EXPECT_EQ(CalculatorLayoutCompute(46.875, 2500).a, 2);
    // A panel of no height: the row pitch is -a / 4, exactly -0.5 -> 0 and -1.5 -> -2.
    EXPECT_EQ(CalculatorLayoutCompute(62.5, 2500, {62.5, 500, 62.5, 0, 62.5, 0}).r, 0);
    EXPECT_EQ(CalculatorLayoutCompute(187.5, 2500, {187.5, 500, 187.5, 0, 187.5, 0}).r, -2);
}

TEST(CalculatorLayout, TinyWindowsStillLayOut)
{
    for (const double height : {0.0, 20.0, 37.0, 38.0, 300.0}) {
        const CalculatorLayout layout = CalculatorLayoutCompute(4500, height);
        EXPECT_EQ(layout.panel.height() < 0, height < 38) << height;
        EXPECT_EQ(layout.key(K::Digit7).width(), 567);
    }
}

TEST(CalculatorLayout, DisplayFontShrinksOnlyWhereTheNumberWouldNotFit)
{
    // Default size: the display's right edge at 4300, the band's text margin at 60.
    const CalculatorLayout layout = CalculatorLayoutCompute(4500, 2500);
    const struct {
        double textWidth;
        double besideWidth;   // the wider of memory line and function label; 0 when both are empty
        double fontSize;
    } cases[] = {
        {3000, 0, 18},             // fits
        {4240, 0, 18},             // exactly reaches the margin
        {8480, 0, 9},              // twice too wide: half the size
        {3580, 600, 18},           // fits beside a memory line 600 wide and its gap of 60
        {7160, 600, 9},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(layout.displayFontSizeFitting(18, c.textWidth, c.besideWidth), c.fontSize)
            << c.textWidth << " beside " << c.besideWidth;
    // A band too narrow for any text gives no size, which leaves the font as it is.
    EXPECT_EQ(CalculatorLayoutCompute(200, 2500).displayFontSizeFitting(18, 100, 0), 0);
}

TEST(CalculatorLayout, FunctionLabelStaysAboveTheShadowLine)
{
    const CalculatorLayout layout = CalculatorLayoutCompute(4500, 2500);   // shadow line at 485
    EXPECT_EQ(layout.functionTop(0), 300);
    EXPECT_EQ(layout.functionTop(185), 300);
    EXPECT_EQ(layout.functionTop(285), 200);
    EXPECT_EQ(layout.functionTop(600), 0);
    EXPECT_EQ(CalculatorLayoutCompute(4500, 5000).functionTop(285), 300);
}
