#pragma once

#include <QString>

class QFont;

namespace tess {

class Label;

// Gives a label the font size `points`, or, when its caption would then be wider than
// `width` twips, the largest smaller size (in steps of a quarter point, down to 1 point)
// at which it is not: a caption of any length stays inside its room. The size is set
// only when it changes, so a label that sizes itself to its caption may call this again
// from its own resize.
void LabelFontFit(Label* label, double points, double width);

// How high the design's faces ink their digits and capitals, in ems.
inline constexpr double kDesignInkHeight = 0.727;

// The point size (whole quarter points) at which `text` in `font`'s face is inked as high
// as the design's face inks it at `points` (`kDesignInkHeight` ems): a face whose letters
// stand lower in their em takes a larger size, one whose letters stand higher a smaller,
// so a text fitted by its ink shows as large in every face. `points` where `text` has no ink
// or is inked within a twentieth as high.
double InkMatchedSize(const QFont& font, double points, const QString& text);

}  // namespace tess
