#include "forms/LabelFit.h"

#include "forms/CaptionMeasures.h"
#include "forms/Graphics.h"
#include "platform/Twips.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace tess {

void LabelFontFit(Label* label, double points, double width)
{
    if (!label || points < 1)
        return;
    constexpr double kStep = 0.25;
    QFont font = label->font();
    const auto wide = [&](double size) {
        font.setPointSizeF(size);
        return label->captionSize(font).width() * Twips::perPixelX();
    };
    double size = points;
    if (const double full = wide(size); full > width && full > 0) {
        // From the size the width scales to, a quarter point at a time.
        size = std::max(1.0, std::floor(points * std::max(0.0, width) / full / kStep) * kStep);
        while (size > 1 && wide(size) > width)
            size = std::max(1.0, size - kStep);
    }
    if (label->FontSize() != size)
        label->setFontSize(size);
}

double InkMatchedSize(const QFont& font, double points, const QString& text)
{
    // Measured large, where a pixel's rounding is no part of the ink: the face is loaded at
    // that size for this alone, so the height is kept with the captions' measures (which
    // fonts installed or added clear) rather than measured at every start.
    constexpr int kMeasured = 1000;
    QFont large = font;
    large.setPixelSize(kMeasured);
    const double ink = CaptionMeasureTake(QStringLiteral("ink\x1f") + large.key() + QLatin1Char('\x1f') + text, [&] {
                           return QString::number(QFontMetricsF(large).tightBoundingRect(text).height() / kMeasured, 'g', 17);
                       }).toDouble();
    // A face inked within a twentieth as high keeps the size: no step for a hair.
    if (ink <= 0 || points <= 0 || std::abs(kDesignInkHeight / ink - 1) < 0.05)
        return points;
    constexpr double kStep = 0.25;
    return std::max(kStep, std::round(points * kDesignInkHeight / ink / kStep) * kStep);
}

}  // namespace tess
