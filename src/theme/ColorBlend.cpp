#include "ColorBlend.h"

#include "platform/SystemColors.h"

#include <limits>

namespace tess {
namespace {

constexpr qint64 kInt32Min = std::numeric_limits<qint32>::min();
constexpr qint64 kInt32Max = std::numeric_limits<qint32>::max();

bool fitsInt32(qint64 value) { return value >= kInt32Min && value <= kInt32Max; }

// Floor division by a positive divisor.
qint64 floorDiv(qint64 n, qint64 d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }

// One channel: ch1*w/255 + ch2*(255-w)/255 with 32-bit products, rounded. The Part adds the
// two quotients in double precision and rounds; the exact value (p1 + p2) / 255 is never
// halfway between two whole numbers and lies at least 1/510 from any half, so rounding it
// exactly in integers, floor((2 (p1 + p2) + 255) / 510), gives the same number. False when a
// product or 255-w leaves the 32-bit range or the rounded value leaves the 16-bit range: the
// caller's blend then fails as a whole.
bool blendChannel(int ch1, int ch2, qint64 weight, int& out)
{
    const qint64 rest = 255 - weight;
    const qint64 p1 = qint64(ch1) * weight;
    const qint64 p2 = qint64(ch2) * rest;
    if (!fitsInt32(rest) || !fitsInt32(p1) || !fitsInt32(p2))
        return false;
    const qint64 value = floorDiv(2 * (p1 + p2) + 255, 510);
    if (value < -32768 || value > 32767)
        return false;
    out = int(value);
    return true;
}

}  // namespace

qint32 ColorBlendRgb(qint32 rgb1, qint32 rgb2, qint32 weight)
{
    // The two ends, exactly as the arithmetic below gives them (plain RGB values only).
    if (weight >= 255 && (rgb1 & ~0xFFFFFF) == 0)
        return rgb1;
    if (weight == 0 && (rgb2 & ~0xFFFFFF) == 0)
        return rgb2;
    const qint64 w = weight > 255 ? 255 : weight;
    int channel[3];
    const int shifts[3] = {0, 8, 16};
    for (int i = 0; i < 3; ++i) {
        if (!blendChannel((rgb1 >> shifts[i]) & 0xFF, (rgb2 >> shifts[i]) & 0xFF, w, channel[i]))
            return 0;
        if (channel[i] < 0)
            return 0;
        if (channel[i] > 255)
            channel[i] = 255;
    }
    return ColorRgb(channel[0], channel[1], channel[2]);
}

qint32 ColorBlend(qint32 color1, qint32 color2, qint32 weight)
{
    return ColorBlendRgb(ColorTranslate(color1), ColorTranslate(color2), weight);
}

qint32 ColorTranslate(qint32 color) { return SystemColors::translate(color); }

qint32 SystemColorGet(qint32 color)
{
    const qint32 index = qint32(quint32(color) & 0x7FFFFFFFu);
    return SystemColors::get(int(index));
}

}  // namespace tess
