#include "forms/TextContrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tess {
namespace {

double linearChannel(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

// The linear value of each 8-bit channel, worked out once: every label drawn judges the
// colours under it stretch by stretch.
const std::array<double, 256>& linearChannels()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = linearChannel(double(i) / 255.0);
        return values;
    }();
    return table;
}

double luminance(const QColor& c)
{
    const QRgba64 deep = c.rgba64();
    // A colour of 8-bit channels (as every pixel and colour setting is) reads its channels
    // from the table; a deeper one works them out.
    const auto channel = [](quint16 value) {
        return value % 257 == 0 ? linearChannels()[value / 257] : linearChannel(value / 65535.0);
    };
    return 0.2126 * channel(deep.red()) + 0.7152 * channel(deep.green()) + 0.0722 * channel(deep.blue());
}

// `colour` mixed toward `end` by `part` (0 the colour, 1 the end).
QColor mixed(const QColor& colour, const QColor& end, double part)
{
    const auto channel = [part](int a, int b) { return int(std::lround(a + (b - a) * part)); };
    return {channel(colour.red(), end.red()), channel(colour.green(), end.green()), channel(colour.blue(), end.blue())};
}

// The shade of `colour` (mixed toward black or white) whose luminance is `wanted`.
QColor shadeOf(const QColor& colour, double wanted)
{
    const QColor end = luminance(colour) > wanted ? QColor(Qt::black) : QColor(Qt::white);
    double low = 0, high = 1;
    for (int step = 0; step < 24; ++step) {
        const double part = (low + high) / 2;
        const bool past = end == QColor(Qt::black) ? luminance(mixed(colour, end, part)) < wanted
                                                   : luminance(mixed(colour, end, part)) > wanted;
        (past ? high : low) = part;
    }
    return mixed(colour, end, (low + high) / 2);
}

}  // namespace

double ColorContrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor BlackOrWhiteAgainst(const QColor& colour)
{
    const QColor black(Qt::black), white(Qt::white);
    return ColorContrast(colour, black) >= ColorContrast(colour, white) ? black : white;
}

double LeastContrast(const QColor& colour, std::span<const QColor> backs)
{
    double contrast = 21;
    for (const QColor& back : backs)
        contrast = std::min(contrast, ColorContrast(colour, back));
    return contrast;
}

QColor ReadableTextColor(const QColor& text, std::span<const QColor> backs)
{
    const auto least = [backs](const QColor& colour) { return LeastContrast(colour, backs); };
    if (backs.empty() || least(text) >= kTextContrastKept)
        return text;
    const QColor black(Qt::black), white(Qt::white);
    const QColor plain = least(black) >= least(white) ? black : white;
    if (least(plain) >= kTextContrastKept)
        return plain;
    // Neither reads on both ends: a lightness as far, by contrast, from the darkest back
    // as from the lightest.
    const auto [darkBack, lightBack] = std::ranges::minmax(backs, {}, luminance);
    const double darkest = luminance(darkBack), lightest = luminance(lightBack);
    const QColor middle = shadeOf(text, std::sqrt((darkest + 0.05) * (lightest + 0.05)) - 0.05);
    return least(middle) > least(plain) ? middle : plain;
}

std::vector<QColor> StretchColours(const QImage& image, const QRect& area, int letterWidth)
{
    const QRect under = area & image.rect();
    std::vector<QColor> parts;
    const int step = std::max(2, letterWidth);
    // The pixels of 32-bit images straight from their lines (as pixel() gives them).
    const bool direct = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                        || image.format() == QImage::Format_ARGB32_Premultiplied;
    for (int left = under.left(); left <= under.right(); left += step) {
        // Every other pixel of every other row: enough for the mean of a gradient.
        double red = 0, green = 0, blue = 0;
        int count = 0;
        for (int y = under.top(); y <= under.bottom(); y += 2) {
            const auto* line = direct ? reinterpret_cast<const QRgb*>(image.constScanLine(y)) : nullptr;
            for (int x = left; x <= std::min(under.right(), left + step - 1); x += 2) {
                const QRgb pixel = line ? line[x] : image.pixel(x, y);
                red += qRed(pixel);
                green += qGreen(pixel);
                blue += qBlue(pixel);
                ++count;
            }
        }
        parts.emplace_back(int(red / count), int(green / count), int(blue / count));
    }
    return parts;
}

std::vector<QColor> GlyphColoursOf(const QImage& picture)
{
    // A picture without transparent parts (a photograph) is no glyph.
    if (picture.isNull() || !picture.hasAlphaChannel())
        return {};
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    // The opaque pixels by lightness, in eighths: what stands out from a back is how light.
    constexpr int kBands = 8;
    std::array<int, kBands> counts{};
    std::array<std::array<double, 3>, kBands> sums{};
    int opaque = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) >= 128) {
                const auto band = size_t(std::min(kBands - 1, int(luminance(QColor(line[x])) * kBands)));
                ++counts[band];
                sums[band][0] += qRed(line[x]);
                sums[band][1] += qGreen(line[x]);
                sums[band][2] += qBlue(line[x]);
                ++opaque;
            }
    }
    // A band of a tenth of the glyph or more is a part of it; less, the smoothing of its edges.
    std::vector<QColor> parts;
    for (size_t band = 0; band < counts.size(); ++band)
        if (counts[band] > 0 && counts[band] * 10 >= opaque)
            parts.emplace_back(int(sums[band][0] / counts[band]), int(sums[band][1] / counts[band]),
                               int(sums[band][2] / counts[band]));
    return parts;
}

QColor GlyphRingColour(std::span<const QColor> parts, std::span<const QColor> backs)
{
    if (backs.empty())
        return {};
    for (const QColor& part : parts)
        if (LeastContrast(part, backs) < kTextContrastKept) {
            const QColor black(Qt::black), white(Qt::white);
            return LeastContrast(black, backs) >= LeastContrast(white, backs) ? black : white;
        }
    return {};
}

}  // namespace tess
