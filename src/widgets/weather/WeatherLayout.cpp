#include "widgets/weather/WeatherLayout.h"

#include "core/Numbers.h"

namespace tess {

WeatherLayout WeatherLayoutCompute(double width, double height)
{
    const double h = RoundHalfEven(width * 0.5);
    WeatherLayout l;
    l.barHeight = height / 5;
    l.panelTop = l.barHeight;
    l.panelHeight = height - l.panelTop - 30;
    l.glyphLeft = width * 0.5 + 100;
    l.glyphFont = (width - h) * 0.04;
    l.numberFont = h * 0.027;
    l.lineFont = h * 0.004;
    l.descFont = h * 0.006;
    l.locationFont = h * 0.004;
    l.shadowY = l.barHeight - 15;
    l.lightY = l.barHeight + 775;
    return l;
}

}  // namespace tess
