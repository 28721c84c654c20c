#pragma once

class QWidget;

namespace tess {

// Whether Space and Enter click the control while it has the focus: a command button, or
// a label or image that acts as one (its design row's tabStop: a bar's Start, a link).
// Enter then goes to it, not to the window's default button.
bool ClicksByKeys(const QWidget* control);

}  // namespace tess
