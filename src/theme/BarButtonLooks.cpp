#include "theme/BarButtonLooks.h"

#include "core/WindowBehaviour.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSetters.h"

#include <QEvent>

namespace tess {
namespace {

// The highlight box reaches this far past its button on every side.
constexpr double kBoxMargin = 30;

void boxColorsSet(Shape* box, qint32 back, qint32 border)
{
    BackColorUpdate(box, back);
    BorderColorUpdate(box, border);
}

void boxPlace(Shape* box, const Label* button)
{
    box->Move(button->Left() - kBoxMargin, button->Top() - kBoxMargin, button->Width() + 2 * kBoxMargin,
              button->Height() + 2 * kBoxMargin);
}

// Keeps a box around the button it highlights while the button moves or changes size (a
// window resized, a caption changed under the pointer), so the box never stays behind.
class BoxAnchor : public QObject {
public:
    explicit BoxAnchor(Shape* box) : QObject(box), m_box(box) {}

    static BoxAnchor* of(Shape* box)
    {
        auto* anchor = box->findChild<BoxAnchor*>(QString(), Qt::FindDirectChildrenOnly);
        return anchor ? anchor : new BoxAnchor(box);
    }

    void follow(Label* button)
    {
        if (m_button == button)
            return;
        if (m_button)
            m_button->removeEventFilter(this);
        m_button = button;
        m_button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_button && (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            && !m_box->isHidden())
            boxPlace(m_box, m_button);
        return false;
    }

private:
    Shape* m_box;
    QPointer<Label> m_button;
};

// The box lies beneath its button's glyph, whatever order the strip's design gives them.
void boxBeneath(Shape* box, Label* button)
{
    QWidget* strip = box->parentWidget();
    if (!strip || button->parentWidget() != strip)
        return;
    const QObjectList& order = strip->children();
    if (order.indexOf(box) > order.indexOf(button))
        box->stackUnder(button);
}

// The box has hidden: the button it highlighted on this strip gets the bar text colour
// back, so no hover or pressed look outlives the pointer.
void hoverLookEnd(Shape* box)
{
    Label* last = LastHoveredButton;
    if (!last || !last->form() || last->parentWidget() != box->parentWidget())
        return;
    ForeColorUpdate(last, BarButtonColorsGet(ThemeSettings).restText);
    LastHoveredButton = nullptr;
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
    if (box && button) {
        boxPlace(box, button);
        boxBeneath(box, button);
        BoxAnchor::of(box)->follow(button);
    }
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
    if (button && button->Tag().isEmpty()) {
        ForeColorUpdate(button, colours.releaseText);
        // The released look is the strip's hover look until it ends, even when the leave
        // timer ended the hover before the release was handled (the pointer gone first).
        LastHoveredButton = button;
    }
    boxColorsSet(box, colours.hoverBack, colours.hoverBorder);
}

void BarHoverHide(Shape* box)
{
    if (box && box->Tag().isEmpty()) {
        box->hide();
        hoverLookEnd(box);
    }
}

void BarHoverCheck(QWidget* strip, Shape* box)
{
    if (box && !MouseOverWindow(strip)) {
        box->hide();
        hoverLookEnd(box);
    }
}

}  // namespace tess
