/*
 * Disables a window's client area while its input is held, keeping the focused control inside it
 * in a table by window; letting go re-enables the area and gives that control the focus back.
 */
#include "forms/InputHold.h"

#include "forms/Form.h"

#include <QHash>
#include <QPointer>


namespace tess {

namespace {

// The control that had the focus, by window, while its input is held.
QHash<const Form*, QPointer<QWidget>>& focusHeld()
{
    static QHash<const Form*, QPointer<QWidget>> held;
    return held;
}

}  // namespace

void InputHold(Form* window, bool held)
{
    QWidget* client = window->client();
    if (held) {
        if (QWidget* focus = window->focusWidget(); focus && client->isAncestorOf(focus))
            focusHeld().insert(window, focus);
        client->setEnabled(false);
        return;
    }
    client->setEnabled(true);
    const QPointer<QWidget> kept = focusHeld().take(window);
    // Only when nothing else in the window took the focus meanwhile.
    if (QWidget* focus = window->focusWidget(); kept && kept->isVisible() && kept->isEnabled() && (!focus || focus == client))
        kept->setFocus(Qt::OtherFocusReason);
}

}  // namespace tess
