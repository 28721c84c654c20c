#include "forms/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace tess {
namespace {

double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The spare the drawing keeps above the least contrast.
constexpr double kSpare = 1.1;

}  // namespace

double ColorContrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextColor(const QColor& text, const QColor& back)
{
    if (ColorContrast(text, back) >= kTextContrastLeast * kSpare)
        return text;
    const QColor black(Qt::black), white(Qt::white);
    return ColorContrast(black, back) >= ColorContrast(white, back) ? black : white;
}

}  // namespace tess
