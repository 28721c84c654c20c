#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <span>
#include <vector>

namespace tess {

// How well a text's colour stands out from the colour behind it: the ratio of their
// relative luminances, each plus 0.05, from 1 (the same lightness) to 21 (black on white).
double ColorContrast(const QColor& a, const QColor& b);

// The least contrast at which a text reads comfortably: the usual guideline for large
// text. Black or white reaches it on any one colour; a shade between them reaches it on a
// bar gradient from near black to near white.
inline constexpr double kTextContrastLeast = 3.0;
// A text keeps its own colour where it stands out at least this much: the least contrast
// with a little to spare.
inline constexpr double kTextContrastKept = kTextContrastLeast * 1.1;

// Black or white, whichever stands out more from `colour` (a ring about it, a mark's gaps).
QColor BlackOrWhiteAgainst(const QColor& colour);

// How much a colour stands out where it stands out least among `backs` (21 for none).
double LeastContrast(const QColor& colour, std::span<const QColor> backs);

// The colour to draw a text of colour `text` in on a back whose colour under each part of
// the text, left to right, is `backs` (one colour for a plain back): the text's own colour
// where every part stands out at least kTextContrastKept; else black or white, whichever
// stands out more where it stands out least, where that one reaches the kept contrast;
// else (backs from dark to light, on which neither does) the shade of the text's own
// colour whose lightness lies midway, by contrast, between the darkest and the lightest
// back, when it stands out more than black or white.
QColor ReadableTextColor(const QColor& text, std::span<const QColor> backs);
inline QColor ReadableTextColor(const QColor& text, const QColor& back) { return ReadableTextColor(text, {&back, 1}); }

// The colours of a drawing under `area` (pixels of `image`), left to right: the mean of
// each stretch about a letter wide. On a gradient a text's letters stand on different
// colours, and the part on the end nearest its own colour is where it reads least.
std::vector<QColor> StretchColours(const QImage& image, const QRect& area, int letterWidth);

// The colours of a glyph's parts: the mean colour of the picture's opaque pixels of each
// lightness (in eighths) that covers a tenth of them or more; none for a picture without
// transparent parts (a photograph).
std::vector<QColor> GlyphColoursOf(const QImage& picture);

// The colour to ring a glyph of `parts` in on a back of `backs`, so that its shape shows:
// none where every part stands out at least kTextContrastKept (or the back is unknown);
// else black or white, whichever stands out more where it stands out least.
QColor GlyphRingColour(std::span<const QColor> parts, std::span<const QColor> backs);

}  // namespace tess
