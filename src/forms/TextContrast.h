#pragma once

#include <QColor>

namespace tess {

// How well a text's colour stands out from the colour behind it: the ratio of their
// relative luminances, each plus 0.05, from 1 (the same lightness) to 21 (black on white).
double ColorContrast(const QColor& a, const QColor& b);

// Below this contrast a text can scarcely be told from what lies behind it.
inline constexpr double kTextContrastLeast = 1.5;

// The colour to draw a text of colour `text` in on `back`: the text's own colour, or, where
// it stands out from the back less than the least contrast with a little to spare (a
// gradient's colours spread around their mean), black or white, whichever stands out more.
QColor ReadableTextColor(const QColor& text, const QColor& back);

}  // namespace tess
