/*
 * Turns theme values into the colours of widget gradients, edge lines, bar buttons, dashboard
 * boxes and dialogs. Each is a ColorBlend of the theme's main, panel or bar colour against the
 * window background constant or the dark grey, and none keeps state.
 */
#include "ThemeColors.h"

#include "ColorBlend.h"

namespace tess {

WidgetGradientColors WidgetGradientColorsGet(const ThemeValues& t)
{
    const qint32 c = t.MainColor;
    const qint32 k = t.MainContrast;
    WidgetGradientColors g;
    // Each widget weight subtracts MainContrast K from a base, so with K = 55 bar2's weight is 0
    // and body2's is 200; bar1 and body1 use the same formula.
    g.bar1 = ColorBlend(c, kThemeDarkGrey, 555 - k);
    g.bar2 = ColorBlend(c, kThemeWindowBack, 55 - k);
    g.body1 = ColorBlend(c, kThemeDarkGrey, 555 - k);
    g.body2 = ColorBlend(c, kThemeWindowBack, 255 - k);
    return g;
}

qint32 EdgeLightColor(qint32 backColor, qint32 contrast)
{
    return ColorBlend(backColor, kThemeWindowBack, 355 - contrast);
}

qint32 EdgeShadowColor(qint32 backColor, qint32 contrast)
{
    return ColorBlend(backColor, kThemeDarkGrey, 455 - contrast);
}

BarButtonColors BarButtonColorsGet(const ThemeValues& t)
{
    const qint32 c = t.MainColor;
    BarButtonColors b;
    b.hoverText = ColorBlend(ColorBlend(t.PanelColor, kThemeWindowBack, 103), c, 243);
    b.hoverBack = ColorBlend(c, kThemeWindowBack, 190);
    b.hoverBorder = ColorBlend(c, kThemeWindowBack, 120);
    b.pressBack = ColorBlend(c, kThemeWindowBack, 200);
    b.pressBorder = ColorBlend(c, kThemeWindowBack, 45);
    b.releaseText = ColorBlend(c, kThemeWindowBack, 110);
    b.restText = t.BarColor;
    return b;
}

qint32 DashboardBoxColor(const ThemeValues& t)
{
    return ColorBlend(ColorBlend(t.MainColor, kThemeDarkGrey, 220), kThemeWindowBack, 170);
}

qint32 DialogPanelColor()
{
    // Depends on no theme value, only on how ColorBlend resolves these constants.
    return ColorBlend(ColorBlend(qint32(0x80000010u), qint32(0x8000000Fu), 40),
                      ColorBlend(kThemeWindowBack, kThemeWindowBack, 150), 40);
}

qint32 DialogSideColor(const ThemeValues& t) { return ColorBlend(t.MainColor, kThemeDarkGrey, 240); }

}  // namespace tess
