#include "theme/BarButtonFit.h"

#include "core/Numbers.h"
#include "forms/Graphics.h"
#include "platform/Twips.h"

namespace tess {

BarButtonFitting BarButtonFitCompute(double barHeight, double fittedHeight, double pixelHeight)
{
    BarButtonFitting f;
    f.top = (barHeight - fittedHeight) * 0.5;
    f.fontSize = pixelHeight > 0 ? RoundHalfEven(barHeight / pixelHeight * 0.5 * 10) / 10 : 0;
    f.height = fittedHeight + 22;
    f.width = barHeight - 120;
    return f;
}

void BarButtonFit(Label* button, double barHeight)
{
    if (!button)
        return;
    // The font comes first: the label then sizes itself to its caption in the font it
    // keeps, so after the bar grows or shrinks the glyph is centred and not clipped.
    const double fontSize = BarButtonFitCompute(barHeight, 0, Twips::perPixelY()).fontSize;
    if (fontSize >= 1 && button->FontSize() != fontSize)
        button->setFontSize(fontSize);
    button->setAutoSize(true);
    button->setAutoSize(false);
    const BarButtonFitting f = BarButtonFitCompute(barHeight, button->Height(), Twips::perPixelY());
    button->setTop(f.top);
    button->setAlignment(2);
    if (f.height >= 1)
        button->setHeight(f.height);
    if (f.width >= 1)
        button->setWidth(f.width);
}

}  // namespace tess
