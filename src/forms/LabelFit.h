#pragma once

namespace tess {

class Label;

// Gives a label the font size `points`, or, when its caption would then be wider than
// `width` twips, the largest smaller size (in steps of a quarter point, down to 1 point)
// at which it is not: a caption of any length stays inside its room. The size is set
// only when it changes, so a label that sizes itself to its caption may call this again
// from its own resize.
void LabelFontFit(Label* label, double points, double width);

}  // namespace tess
