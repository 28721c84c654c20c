#pragma once

#include <QList>

class QWidget;

namespace tess {

class Control;

// Whether Space and Enter click the control while it has the focus: a command button, or
// a label or image that acts as one (a Tab stop: a bar's Start, a link, a toolbar glyph).
// Enter then goes to it, not to the window's default button.
bool ClicksByKeys(const QWidget* control);

// A caption or picture whose click runs a command acts as a button: Tab stops at it, it
// shows the focus mark and Space and Enter press it. The window's controls are given that
// once their handlers are connected. One inside a box that is a stop itself (a row of the
// dashboard's side list), or lying over a stop of its container (a toolbar box's caption
// on the box), is part of that stop and stays none.
void ClickablesMakeStops(const QList<Control*>& controls);

}  // namespace tess
