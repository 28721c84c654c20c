#pragma once

#include <QColor>

namespace tess {

// How well a text's colour stands out from the colour behind it: the ratio of their
// relative luminances, each plus 0.05, from 1 (the same lightness) to 21 (black on white).
double ColorContrast(const QColor& a, const QColor& b);

// Below this contrast a text is hard to tell from what lies behind it (black on navy is 1.7).
inline constexpr double kTextContrastLeast = 2;

// What lies behind a text: its lightest and its darkest colour (the same for a plain back;
// the two ends of a gradient under the text).
struct TextBack {
    QColor lightest;
    QColor darkest;
};

// How well a colour stands out from every colour between a back's lightest and darkest:
// one where a colour of the back is as light as it.
double BackContrast(const QColor& text, const TextBack& back);

// The colour to draw a text of colour `text` in on `back`: the text's own colour, or, where
// it stands out from some part of the back less than the least contrast with a little to
// spare, black or white, whichever stands out more from the whole back.
QColor ReadableTextColor(const QColor& text, const TextBack& back);

}  // namespace tess
