#pragma once

#include <QtGlobal>

namespace tess {

// Colour routines. Colours are the program's signed 32-bit values: an RGB
// value (red + 256*green + 65536*blue) or a system colour constant (bit 31 set, the system
// colour index in the low byte); see platform/SystemColors.h.

// Mixes two colours by a weight: per channel c1*w/255 + c2*(255-w)/255, rounded. A weight
// above 255 counts as 255; a negative weight extrapolates beyond c2 (away from c1). A colour
// that is no colour blends as white. A channel above 255 counts as 255; a channel below 0,
// a rounded channel outside -32768..32767 or an intermediate product outside the 32-bit range
// makes the whole result 0 (black).
qint32 ColorBlend(qint32 color1, qint32 color2, qint32 weight);

// ColorBlend of two values that are already plain RGB (bits 24..31 zero, or -1 for white):
// the same arithmetic without the translation step, for per-pixel use.
qint32 ColorBlendRgb(qint32 rgb1, qint32 rgb2, qint32 weight);

// The OLE colour translation: the RGB value of a colour, a system colour constant resolved
// to its current value; -1 when the value is no colour.
qint32 ColorTranslate(qint32 color);

// Clears bit 31 and returns the current system colour of the remaining index; 0 for an
// index the system does not define.
qint32 SystemColorGet(qint32 color);

// Channels of an RGB value (the low three bytes).
constexpr int ColorRed(qint32 rgb) { return rgb & 0xFF; }
constexpr int ColorGreen(qint32 rgb) { return (rgb >> 8) & 0xFF; }
constexpr int ColorBlue(qint32 rgb) { return (rgb >> 16) & 0xFF; }
constexpr qint32 ColorRgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// A program colour's low three bytes as an opaque 0xAARRGGBB pixel (QRgb).
constexpr quint32 ColorToPixel(qint32 rgb)
{
    return 0xFF000000u | (quint32(ColorRed(rgb)) << 16) | (quint32(ColorGreen(rgb)) << 8) | quint32(ColorBlue(rgb));
}
// An opaque pixel's colour as a program RGB value (alpha ignored).
constexpr qint32 ColorFromPixel(quint32 pixel)
{
    return ColorRgb(int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF), int(pixel & 0xFF));
}

}  // namespace tess
