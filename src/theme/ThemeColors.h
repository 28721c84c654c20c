#pragma once

#include "ThemeSettings.h"

#include <QtGlobal>

namespace tess {

// The colour formulas, as pure functions of the theme values; the window-facing
// routines (WidgetThemeApply, DialogThemeApply, the bar-button hover routines,
// DashboardBoxesReset) apply them to controls. C = MainColor, K = MainContrast,
// P = PanelColor, B = BarColor, WB = the window background &H80000005, DG = 2565927.

// WB: the system window-background colour constant.
inline constexpr qint32 kThemeWindowBack = qint32(0x80000005u);
// DG: the fixed dark grey (red, green and blue 39).
inline constexpr qint32 kThemeDarkGrey = 2565927;

// The two colours of each widget gradient (colour 1 opposite the angle, colour 2 toward it).
struct WidgetGradientColors {
    qint32 bar1 = 0, bar2 = 0;     // blend(C, DG, 555 - K), blend(C, WB, 55 - K)
    qint32 body1 = 0, body2 = 0;   // blend(C, DG, 555 - K), blend(C, WB, 255 - K)
    bool operator==(const WidgetGradientColors&) const = default;
};
WidgetGradientColors WidgetGradientColorsGet(const ThemeValues& theme);

// Edge lines from the window's back colour E: light = blend(E, WB, 355 - K),
// shadow = blend(E, DG, 455 - K).
qint32 EdgeLightColor(qint32 backColor, qint32 contrast);
qint32 EdgeShadowColor(qint32 backColor, qint32 contrast);

// Bar-button looks.
struct BarButtonColors {
    qint32 hoverText = 0;       // blend(blend(P, WB, 103), C, 243)
    qint32 hoverBack = 0;       // blend(C, WB, 190)
    qint32 hoverBorder = 0;     // blend(C, WB, 120)
    qint32 pressBack = 0;       // blend(C, WB, 200)
    qint32 pressBorder = 0;     // blend(C, WB, 45)
    qint32 releaseText = 0;     // blend(C, WB, 110)
    qint32 restText = 0;        // B, the colour a label returns to
    bool operator==(const BarButtonColors&) const = default;
};
BarButtonColors BarButtonColorsGet(const ThemeValues& theme);

// Back colour of the dashboard's toolbar boxes: blend(blend(C, DG, 220), WB, 170).
qint32 DashboardBoxColor(const ThemeValues& theme);

// The dialog panel colour DialogThemeApply returns (as decimal text):
// blend(blend(&H80000010, &H8000000F, 40), blend(WB, WB, 150), 40).
qint32 DialogPanelColor();

// DialogThemeDecorate's side-bar and tab-strip form colour: blend(C, DG, 240).
qint32 DialogSideColor(const ThemeValues& theme);

}  // namespace tess
