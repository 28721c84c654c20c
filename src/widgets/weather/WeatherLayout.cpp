/*
 * Computes where the weather widget's parts go and how large their fonts are, from its client
 * width and height, with the width that drives the fonts capped by the design's proportions.
 */
#include "widgets/weather/WeatherLayout.h"

#include "core/Numbers.h"
#include "theme/WidgetForm.h"

#include <algorithm>

namespace tess {

WeatherLayout WeatherLayoutCompute(double width, double height)
{
    // A 9000 x 2500 area gives fontWidth = min(9000, 2500 x 4500 / 2500) = 4500 and h = 2250, so
    // the fonts are those of a design-shaped widget.
    const double fontWidth = std::min(width, height * kWidgetSizeSmall.width / kWidgetSizeSmall.height);
    const double h = RoundHalfEven(fontWidth * 0.5);
    WeatherLayout l;
    l.barHeight = height / 5;
    l.panelTop = l.barHeight;
    l.panelHeight = height - l.panelTop - 30;
    l.glyphLeft = width * 0.5 + 100;
    l.glyphFont = (fontWidth - h) * 0.04;
    l.numberFont = h * 0.027;
    l.lineFont = h * 0.004;
    l.descFont = h * 0.006;
    l.locationFont = h * 0.004;
    l.shadowY = l.barHeight - 15;
    l.lightY = l.barHeight + 775;
    return l;
}

}  // namespace tess
