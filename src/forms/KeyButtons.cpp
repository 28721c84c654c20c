#include "forms/KeyButtons.h"

#include "forms/Graphics.h"
#include "forms/Inputs.h"

#include <QMetaMethod>

namespace tess {

namespace {

// QObject tells whether a signal has a receiver only to its own kind.
struct Receivers : QObject {
    static bool clickHandled(const Control* c)
    {
        return (c->*&Receivers::isSignalConnected)(QMetaMethod::fromSignal(&Control::Click));
    }
};

bool takesTabFocus(const QWidget* w) { return w->focusPolicy() & Qt::TabFocus; }

// Whether the control is part of a stop the design made: inside a box that is one, or
// over one of its container's stops. Captions made stops here are not counted: a keypad's
// keys lie over each other until the window lays them out.
bool partOfStop(const Control* c, const QList<Control*>& clickable)
{
    const auto designStop = [&clickable](const QWidget* w) {
        auto* control = qobject_cast<const Control*>(w);
        return control && takesTabFocus(w) && !clickable.contains(const_cast<Control*>(control));
    };
    for (const QWidget* w = c->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (designStop(w))
            return true;
    for (const QObject* o : c->parentWidget()->children())
        if (auto* w = qobject_cast<const QWidget*>(o); w && w != c && designStop(w) && w->geometry().intersects(c->geometry()))
            return true;
    return false;
}

}  // namespace

bool ClicksByKeys(const QWidget* control)
{
    if (qobject_cast<const CommandButton*>(control))
        return true;
    return (qobject_cast<const Label*>(control) || qobject_cast<const Image*>(control))
           && control->focusPolicy() != Qt::NoFocus;
}

void ClickablesMakeStops(const QList<Control*>& controls)
{
    QList<Control*> clickable;
    for (Control* c : controls)
        if ((qobject_cast<Label*>(c) || qobject_cast<Image*>(c)) && !takesTabFocus(c) && Receivers::clickHandled(c))
            clickable.append(c);
    for (Control* c : clickable)
        if (!partOfStop(c, clickable))
            c->setFocusPolicy(Qt::TabFocus);
}

}  // namespace tess
