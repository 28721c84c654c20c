/*
 * Tells whether Space and Enter click a control: every command button, and a label or image only
 * when it takes the focus.
 */
#include "forms/KeyButtons.h"

#include "forms/Graphics.h"
#include "forms/Inputs.h"

namespace tess {

bool ClicksByKeys(const QWidget* control)
{
    if (qobject_cast<const CommandButton*>(control))
        return true;
    return (qobject_cast<const Label*>(control) || qobject_cast<const Image*>(control))
           && control->focusPolicy() != Qt::NoFocus;
}

}  // namespace tess
