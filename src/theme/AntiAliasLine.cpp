#include "AntiAliasLine.h"

#include "ColorBlend.h"
#include "core/Numbers.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tess {
namespace {

// Int(): rounding toward minus infinity (a truncation and a correction where it fits).
inline double intFloor(double value)
{
    if (value > -2147483648.0 && value < 2147483647.0) {
        const double t = double(qint32(value));
        return t > value ? t - 1 : t;
    }
    return std::floor(value);
}

// Round, halves to even (as RoundHalfEven), inline for the per-pixel weights.
inline double roundHalfEvenFast(double value)
{
    if (!(value > -2147483647.0 && value < 2147483647.0))
        return RoundHalfEven(value);
    const double f = intFloor(value);
    const double rest = value - f;
    if (rest < 0.5)
        return f;
    if (rest > 0.5)
        return f + 1;
    return (qint64(f) & 1) == 0 ? f : f + 1;
}

// Whole number from a double, halves to even, kept within the 32-bit range (NaN gives 0).
qint32 roundToInt32(double value)
{
    if (!(value == value))
        return 0;
    const double r = roundHalfEvenFast(value);
    if (r <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (r >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return qint32(r);
}

// Steps 1-7: calls plot(x, y, alpha) for every output pixel in drawing order. The samples
// are made as they are used, four at a time; a group whose fourth sample would lie past the
// end is not used.
template <typename Plot>
void forEachLinePixel(double x1, double y1, double x2, double y2, double width, Plot&& plot)
{
    // 1. Major axis: y when the line is longer in y, else x (45 degrees and a point: x).
    const bool yMajor = std::fabs(y1 - y2) > std::fabs(x1 - x2);
    const double u1 = yMajor ? y1 : x1, v1 = yMajor ? x1 : y1;
    const double u2 = yMajor ? y2 : x2, v2 = yMajor ? x2 : y2;
    // 2. Start: the end with the smaller major coordinate; the first point on a tie.
    double us = u1, vs = v1, ue = u2, ve = v2;
    if (u2 < u1) {
        us = u2; vs = v2; ue = u1; ve = v1;
    }
    // 3, 4. Slope and direction of the minor coordinate.
    const double du = std::fabs(ue - us);
    const double slope = du == 0 ? 0.0 : std::fabs(ve - vs) / du;
    const bool decreasing = vs > ve;
    if (!std::isfinite(us) || !std::isfinite(ue) || !std::isfinite(vs) || !std::isfinite(slope))
        return;
    // A line longer than this many pixels along its major axis is not drawn.
    constexpr double kMaxLength = 1 << 22;
    if (ue - us > kMaxLength)
        return;
    const double kmaxD = intFloor(width - 0.001) + 1;
    if (!std::isfinite(kmaxD) || kmaxD > 4096)
        return;
    const int kmax = int(kmaxD);
    const int halfWidth = int(intFloor(width * 0.5));
    const double stop = ue + 1;   // 5. one pixel past the end

    double u = us;   // the next sample's major coordinate, advanced by 0.25 each time
    for (;;) {
        // 6. The next complete group of four samples.
        double gu[4], v[4];
        for (int j = 0; j < 4; ++j) {
            if (!(u <= stop))
                return;
            gu[j] = u;
            v[j] = decreasing ? vs - (u - us) * slope : vs + (u - us) * slope;
            u += 0.25;
        }
        // 7. One column (row) of weights.
        const double base = intFloor(decreasing ? v[0] : v[3]);
        const int major = int(intFloor(gu[0]));
        double fl[4], inBase[4], below[4];
        for (int j = 0; j < 4; ++j) {
            fl[j] = intFloor(v[j]);
            below[j] = std::min(1 - (v[j] - fl[j]), width);   // 1 - fraction, at most width
            inBase[j] = fl[j] < base ? 1.0 : 0.0;
        }
        for (int k = kmax; k >= -1; --k) {
            double sum = 0;
            for (int j = 0; j < 4; ++j) {
                const bool above = inBase[j] != 0;   // Int(vj) < base
                double c;
                if (k == kmax)
                    c = above ? 0.0 : std::min(v[j] - base, width);
                else if (k == 0)
                    c = above ? (width < 1 ? width : 1.0) : below[j];
                else if (k == -1)
                    c = above ? below[j] : 0.0;
                else
                    c = 1;
                sum += c;
            }
            const int alpha = roundToInt32(255 * sum * 0.25);
            const int minor = int(base) + k - halfWidth;
            if (yMajor)
                plot(minor, major, alpha);
            else
                plot(major, minor, alpha);
        }
    }
}

}  // namespace

std::vector<AntiAliasPixel> AntiAliasLinePixels(double x1, double y1, double x2, double y2, double width)
{
    std::vector<AntiAliasPixel> out;
    forEachLinePixel(x1, y1, x2, y2, width, [&](int x, int y, int alpha) { out.push_back({x, y, alpha}); });
    return out;
}

void AntiAliasLineDraw(QImage& image, double x1, double y1, double x2, double y2, qint32 color, double width,
                       double opacity)
{
    if (image.isNull())
        return;
    // The pixel list does not depend on the picture, so each pixel can be drawn as soon as it
    // is computed: the result is that of building the list first and then drawing it.
    const qint32 lineRgb = ColorTranslate(color);
    const bool direct = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
        || image.format() == QImage::Format_ARGB32_Premultiplied;
    const int w = image.width(), h = image.height();
    uchar* const bits = direct ? image.bits() : nullptr;   // detaches once
    const qsizetype stride = image.bytesPerLine();
    forEachLinePixel(x1, y1, x2, y2, width, [&](int x, int y, int alpha) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;   // outside the picture: reading gives no colour, writing has no effect
        const qint32 weight = opacity == 1.0 ? alpha : roundToInt32(double(alpha) * opacity);
        if (bits) {
            quint32* px = reinterpret_cast<quint32*>(bits + y * stride) + x;
            *px = ColorToPixel(ColorBlendRgb(lineRgb, ColorFromPixel(*px), weight));
        } else {
            const qint32 old = ColorFromPixel(image.pixel(x, y));
            image.setPixel(x, y, ColorToPixel(ColorBlendRgb(lineRgb, old, weight)));
        }
    });
}

}  // namespace tess
