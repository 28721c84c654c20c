#pragma once

#include "forms/Control.h"

#include <QApplication>
#include <QString>
#include <QWidget>

namespace tess::test {

// The control a widget belongs to: itself, or the control that hosts it.
inline Control* controlOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* c = qobject_cast<Control*>(w))
            return c;
    return nullptr;
}

// A control's name with its index, as "txtMESSAGE(0)", for messages that say where the focus is.
inline QString nameOf(const Control* c)
{
    if (!c)
        return QStringLiteral("(no control)");
    return c->Name() + (c->Index() >= 0 ? QStringLiteral("(%1)").arg(c->Index()) : QString());
}

inline Control* focusedControl() { return controlOf(QApplication::focusWidget()); }

}  // namespace tess::test
