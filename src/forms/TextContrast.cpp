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

}  // namespace

double ColorContrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextColor(const QColor& text, std::span<const QColor> backs)
{
    // How much a colour stands out where it stands out least.
    const auto least = [backs](const QColor& colour) {
        double contrast = 21;
        for (const QColor& back : backs)
            contrast = std::min(contrast, ColorContrast(colour, back));
        return contrast;
    };
    if (least(text) >= kTextContrastKept)
        return text;
    const QColor black(Qt::black), white(Qt::white);
    return least(black) >= least(white) ? black : white;
}

}  // namespace tess
