#include "theme/BarButtonFit.h"

#include "ThemeTestForms.h"

#include <gtest/gtest.h>

using namespace tess;

TEST(BarButtonFit, FontAndWidthFollowTheBarHeight)
{
    const struct {
        double bar;
        double fontSize;
        double width;
    } cases[] = {{360, 12, 240}, {500, 16.7, 380}, {1000, 33.3, 880}, {375, 12.5, 255}, {0, 0, -120}};
    for (const auto& c : cases) {
        const BarButtonFitting f = BarButtonFitCompute(c.bar, 300, 15);
        EXPECT_DOUBLE_EQ(f.fontSize, c.fontSize) << c.bar;
        EXPECT_EQ(f.width, c.width) << c.bar;
        // Centred by the height the caption took before, then 22 twips higher.
        EXPECT_EQ(f.top, (c.bar - 300) / 2) << c.bar;
        EXPECT_EQ(f.height, 322) << c.bar;
    }
}

TEST(BarButtonFit, FitsTheLabelAndLeavesItAloneOnABarShrunkToNothing)
{
    Label* button = form<frm_THEMED>()->control<Label>("lblBTN", 0);
    BarButtonFit(button, 500);
    EXPECT_DOUBLE_EQ(button->FontSize(), 16.7);
    EXPECT_EQ(button->Alignment(), 2);
    EXPECT_FALSE(button->AutoSize());
    EXPECT_NEAR(button->Width(), 380, 15);
    // Centred by the height its caption takes in the new font, then 22 twips higher.
    const double height = button->Height(), top = button->Top();
    button->setAutoSize(true);
    button->setAutoSize(false);
    const double fitted = button->Height();
    EXPECT_NEAR(height, fitted + 22, 15);
    EXPECT_NEAR(top, (500 - fitted) / 2, 15);

    // No font below 1 point and no width below 1 twip: the label keeps its font and the
    // width its caption took.
    BarButtonFit(button, 0);
    EXPECT_DOUBLE_EQ(button->FontSize(), 16.7);
    EXPECT_GT(button->Width(), 0);
    EXPECT_GT(button->Height(), 22);
    form<frm_THEMED>()->Unload();
}
