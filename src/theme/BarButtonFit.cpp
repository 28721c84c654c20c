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
    button->setAutoSize(true);
    button->setAutoSize(false);
    const BarButtonFitting f = BarButtonFitCompute(barHeight, button->Height(), Twips::perPixelY());
    button->setTop(f.top);
    button->setAlignment(2);
    if (f.fontSize >= 1 && button->FontSize() != f.fontSize)
        button->setFontSize(f.fontSize);
    if (f.height >= 1)
        button->setHeight(f.height);
    if (f.width >= 1)
        button->setWidth(f.width);
}

}  // namespace tess
