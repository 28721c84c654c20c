#pragma once

#include <QColor>

#include <span>

namespace tess {

// How well a text's colour stands out from the colour behind it: the ratio of their
// relative luminances, each plus 0.05, from 1 (the same lightness) to 21 (black on white).
double ColorContrast(const QColor& a, const QColor& b);

// Below this contrast a text can scarcely be told from what lies behind it.
inline constexpr double kTextContrastLeast = 1.5;
// A text keeps its own colour where it stands out at least this much: the least contrast
// with a little to spare.
inline constexpr double kTextContrastKept = kTextContrastLeast * 1.1;

// The colour to draw a text of colour `text` in on a back whose colour under each part of
// the text, left to right, is `backs` (one colour for a plain back): the text's own colour,
// or, where some part of it stands out less than the least contrast with a little to spare
// (each part's colour is the mean of a stretch of a drawing), black or white, whichever
// stands out more where it stands out least.
QColor ReadableTextColor(const QColor& text, std::span<const QColor> backs);
inline QColor ReadableTextColor(const QColor& text, const QColor& back) { return ReadableTextColor(text, {&back, 1}); }

}  // namespace tess
