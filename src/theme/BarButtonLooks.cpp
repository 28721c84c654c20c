#include "theme/BarButtonLooks.h"

#include "core/WindowBehaviour.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSetters.h"

namespace tess {
namespace {

// The highlight box reaches this far past its button on every side.
constexpr double kBoxMargin = 30;

void boxColorsSet(Shape* box, qint32 back, qint32 border)
{
    BackColorUpdate(box, back);
    BorderColorUpdate(box, border);
}

}  // namespace

bool BarButtonSame(const Label* a, const Label* b)
{
    return a && b && a->Name() == b->Name() && a->Index() == b->Index();
}

void BarButtonHover(Label* button, Shape* box, Timer* leaveTimer)
{
    const BarButtonColors colours = BarButtonColorsGet(ThemeSettings);
    if (button && button->Tag().isEmpty()) {
        ForeColorUpdate(button, colours.hoverText);
        Label* previous = LastHoveredButton;
        // A label whose window has unloaded is no longer part of any window.
        if (previous && previous->form() && !BarButtonSame(previous, button))
            ForeColorUpdate(previous, colours.restText);
        LastHoveredButton = button;
    }
    boxColorsSet(box, colours.hoverBack, colours.hoverBorder);
    if (leaveTimer)
        leaveTimer->setEnabled(false);
    if (box && button)
        box->Move(button->Left() - kBoxMargin, button->Top() - kBoxMargin, button->Width() + 2 * kBoxMargin,
                  button->Height() + 2 * kBoxMargin);
    if (box && box->isHidden())
        box->show();
    if (leaveTimer)
        leaveTimer->setEnabled(true);
}

void BarButtonPress(Shape* box)
{
    const BarButtonColors colours = BarButtonColorsGet(ThemeSettings);
    boxColorsSet(box, colours.pressBack, colours.pressBorder);
}

void BarButtonRelease(Shape* box, Label* button)
{
    const BarButtonColors colours = BarButtonColorsGet(ThemeSettings);
    if (button && button->Tag().isEmpty())
        ForeColorUpdate(button, colours.releaseText);
    boxColorsSet(box, colours.hoverBack, colours.hoverBorder);
}

void BarHoverHide(Shape* box)
{
    if (box && box->Tag().isEmpty())
        box->hide();
}

void BarHoverCheck(QWidget* strip, Shape* box)
{
    if (box && !MouseOverWindow(strip))
        box->hide();
}

}  // namespace tess
