#pragma once

#include "forms/Control.h"

#include <QtGlobal>

namespace tess {

// Theming sets colours over and over with the values a control has already;
// these setters leave such a control alone (every real change repaints it) and skip a
// missing control.

inline void ForeColorUpdate(Control* control, qint32 colour)
{
    if (control && control->ForeColor() != colour)
        control->setForeColor(colour);
}

inline void BackColorUpdate(Control* control, qint32 colour)
{
    if (control && control->BackColor() != colour)
        control->setBackColor(colour);
}

inline void FontNameUpdate(Control* control, const QString& family)
{
    if (control && control->FontName() != family)
        control->setFontName(family);
}

// Lines and shapes.
template <class C> void BorderColorUpdate(C* control, qint32 colour)
{
    if (control && control->BorderColor() != colour)
        control->setBorderColor(colour);
}

}  // namespace tess
