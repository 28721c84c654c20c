#include "theme/ThemeColors.h"

#include "platform/SystemColors.h"
#include "theme/ColorBlend.h"

#include <QPalette>
#include <gtest/gtest.h>

using namespace tess;

namespace {

ThemeValues themeWithContrast(int contrast)
{
    ThemeValues t = ThemeSettingsDefaults();
    t.MainContrast = contrast;
    return t;
}

}  // namespace

// C = 13855252 (20, 106, 211), white window background, DG = 2565927.
TEST(ThemeColors, WidgetGradientsAndEdgesByContrast)
{
    struct Case {
        int k;
        qint32 bar2, body2, light, shadow;
        const char* what;
    };
    const Case cases[] = {
        {0, ColorRgb(204, 223, 246), 13855252, 13855252, 13855252,
         "K 0: flat body, bar to blend(C, WB, 55), both edges C"},
        {130, 0xFFFFFF, ColorRgb(140, 182, 233), ColorRgb(48, 124, 216), 13855252,
         "K 130 (defaults): bar to white, body to the mix with weight 125, light blend(C, white, 225), shadow C"},
        {255, 0xFFFFFF, 0xFFFFFF, ColorRgb(163, 197, 238), ColorRgb(24, 92, 174),
         "K 255: body to the window colour, bar to white, light blend(C, WB, 100), shadow blend(C, DG, 200)"},
    };
    for (const Case& c : cases) {
        const ThemeValues t = themeWithContrast(c.k);
        const WidgetGradientColors g = WidgetGradientColorsGet(t);
        EXPECT_EQ(g.bar1, 13855252) << c.what;
        EXPECT_EQ(g.body1, 13855252) << c.what;
        EXPECT_EQ(g.bar2, c.bar2) << c.what;
        EXPECT_EQ(g.body2, c.body2) << c.what;
        // The window's back colour E is the body colour C after ThemeElementsUpdate.
        EXPECT_EQ(EdgeLightColor(t.MainColor, c.k), c.light) << c.what;
        EXPECT_EQ(EdgeShadowColor(t.MainColor, c.k), c.shadow) << c.what;
    }
}

TEST(ThemeColors, BarGoesBlackOnABlackWindowBackgroundAtHighContrast)
{
    QPalette dark;
    dark.setColor(QPalette::Base, Qt::black);
    SystemColors::applyPalette(dark);
    EXPECT_EQ(WidgetGradientColorsGet(themeWithContrast(255)).bar2, 0);
    EXPECT_EQ(WidgetGradientColorsGet(themeWithContrast(255)).body2, 0);
    SystemColors::reset();
}

TEST(ThemeColors, BarButtonLooks)
{
    const BarButtonColors b = BarButtonColorsGet(ThemeSettingsDefaults());
    const BarButtonColors expected{
        ColorRgb(244, 248, 253),   // hover text: blend(blend(P, WB, 103), C, 243) with P = WB
        ColorRgb(80, 144, 222),    // hover box back: blend(C, WB, 190)
        ColorRgb(144, 185, 234),   // hover box border: blend(C, WB, 120)
        ColorRgb(71, 138, 220),    // pressed back: blend(C, WB, 200)
        ColorRgb(214, 229, 247),   // pressed border: blend(C, WB, 45)
        ColorRgb(154, 191, 236),   // released text: blend(C, WB, 110)
        qint32(0x80000009u),       // back to B
    };
    EXPECT_EQ(b, expected);
}

TEST(ThemeColors, DashboardAndDialogColours)
{
    EXPECT_EQ(DashboardBoxColor(ThemeSettingsDefaults()), 13801060);
    // Grey 160 mixed 40/255 into grey 240 is 227; that 40/255 into white is 251.
    EXPECT_EQ(DialogPanelColor(), ColorRgb(251, 251, 251));
    // It follows the desktop's colours: button shadow black, button face red, window blue.
    // Black 40/255 into red is (215, 0, 0); that 40/255 into blue is (34, 0, 215).
    QPalette desktop;
    desktop.setColor(QPalette::Mid, QColor(0, 0, 0));
    desktop.setColor(QPalette::Button, QColor(255, 0, 0));
    desktop.setColor(QPalette::Base, QColor(0, 0, 255));
    SystemColors::applyPalette(desktop);
    const qint32 followed = DialogPanelColor();
    SystemColors::reset();
    EXPECT_EQ(followed, ColorRgb(34, 0, 215));
    EXPECT_EQ(DialogSideColor(ThemeSettingsDefaults()), 13198869);
}
