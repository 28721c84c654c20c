#pragma once

namespace tess {

class Label;

// How a title-bar button label fits a bar of a given height (twips; font size in points):
// it stands centred on the bar by the height its caption takes in its fitted font,
// its font is half the bar's height in pixels (to one decimal, a half going to the even
// neighbour), its height is that fitted height plus 22 twips and its width is the bar's
// height less 120 twips, so the glyph sits in a box a little narrower than the bar.
struct BarButtonFitting {
    double top = 0;
    double fontSize = 0;
    double height = 0;
    double width = 0;

    bool operator==(const BarButtonFitting&) const = default;
};

// `fittedHeight`: the label's height sized to its caption in the fitted font;
// `pixelHeight`: twips per pixel vertically.
BarButtonFitting BarButtonFitCompute(double barHeight, double fittedHeight, double pixelHeight);

// Fits the label to a bar `barHeight` twips high: the label takes the fitting's font size,
// sizes itself to its caption once in that font, its text is centred, then it takes the
// fitting's top, height and width. A font size or a size below 1 (a bar shrunk to
// nothing) leaves that property as it was.
void BarButtonFit(Label* button, double barHeight);

}  // namespace tess
