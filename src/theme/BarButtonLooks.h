#pragma once

#include "forms/Graphics.h"
#include "forms/Timer.h"

#include <QPointer>

namespace tess {

// The hover, pressed and released looks of the buttons on a widget's button strips (the
// title bar, a tool panel). Each strip has one highlight box (a rectangle shape, hidden
// until the first hover) and one leave timer of 100 ms that hides the box once the
// pointer has left the strip. Colours come from ThemeSettings (BarButtonColorsGet); a
// missing control skips only its own step.

// The button label whose text BarButtonHover coloured last, shared by every widget; none
// at start. The dashboard's close operation sets it back to none, as the label may belong
// to the window just closed.
inline QPointer<Label> LastHoveredButton;

// The pointer moves over a button with no mouse button held. A button whose tag text is
// empty takes the hover text colour, the button hovered before (when it is another control
// and its window is still there) goes back to the bar text colour, and the button becomes
// the last hovered one; a button with a tag keeps its colour and the last hovered button.
// Then the box takes the hover colours, moves around the button with a margin of 30 twips,
// lies beneath the button's glyph and shows, and the leave timer starts its interval anew.
// While the box shows it follows the button: a button moved or resized (a window resized,
// a caption changed) takes its box along.
void BarButtonHover(Label* button, Shape* box, Timer* leaveTimer);

// A mouse button goes down on a button: the box takes the pressed colours.
void BarButtonPress(Shape* box);

// The mouse button comes up: a button without a tag takes the released text colour; the
// box takes the hover colours again.
void BarButtonRelease(Shape* box, Label* button);

// The pointer moves over the strip outside its buttons: the box hides, unless its tag text
// is set. A box that hides ends the hover look: the last hovered button, when it lies on
// the box's strip, takes the bar text colour again (a pressed button does not stay in the
// released colour) and is no longer the last hovered one.
void BarHoverHide(Shape* box);

// A tick of the leave timer: the box hides when the pointer is no longer over the strip,
// ending the hover look as BarHoverHide does. The timer keeps running.
void BarHoverCheck(QWidget* strip, Shape* box);

// Whether two button labels count as the same control: the same name and, for elements of
// a control array, the same index. Labels of one name on two windows count as the same.
bool BarButtonSame(const Label* a, const Label* b);

}  // namespace tess
