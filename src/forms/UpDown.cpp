/*
 * Builds two auto-repeating arrow buttons, forwards their clicks as UpClick and DownClick, and,
 * once the design is applied, hooks the nearest earlier TextBox sibling so its Up and Down keys do
 * the same.
 */
#include "forms/UpDown.h"

#include "forms/Inputs.h"

#include <QResizeEvent>
#include <QToolButton>

namespace tess {

namespace {

QToolButton* arrowButton(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

UpDown::UpDown(QWidget* parent)
    : Control(parent), m_up(arrowButton(this, Qt::UpArrow)), m_down(arrowButton(this, Qt::DownArrow))
{
    connect(m_up, &QToolButton::clicked, this, &UpDown::UpClick);
    connect(m_down, &QToolButton::clicked, this, &UpDown::DownClick);
}

void UpDown::applyDesign(const ControlDesign& design)
{
    Control::applyDesign(design);
    // The buddy is built before the up-down: the last text box among the earlier children.
    const QObjectList& siblings = parentWidget()->children();
    // Walking back from its own index finds the closest earlier text box; with none, no buddy is
    // hooked.
    for (qsizetype i = siblings.indexOf(this) - 1; i >= 0; --i)
        if (auto* box = qobject_cast<TextBox*>(siblings[i])) {
            connect(box, &Control::KeyDown, this, &UpDown::buddyKeyDown);
            return;
        }
}

void UpDown::buddyKeyDown(int& keyCode, int shift)
{
    constexpr int kUp = 38, kDown = 40;
    if (shift != 0 || (keyCode != kUp && keyCode != kDown) || !isEnabled())
        return;
    if (keyCode == kUp)
        emit UpClick();
    else
        emit DownClick();
    // The code is taken by reference and set to 0 once the key became a click.
    keyCode = 0;
}

void UpDown::resizeEvent(QResizeEvent* event)
{
    // The lower arrow gets the odd pixel: height 21 gives 10 and 11.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
    Control::resizeEvent(event);
}

}  // namespace tess
