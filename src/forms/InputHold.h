#pragma once

namespace tess {

class Form;

// Holds a window's input while its code waits with the window system's events running (a
// sound it plays), or lets it go: meanwhile its controls take no keys or clicks. Qt takes
// the focus from a control as it is disabled and does not give it back: the control that
// had the focus has it again, its mark shown, when the input is let go (unless the focus
// went elsewhere in the window meanwhile).
void InputHold(Form* window, bool held);

}  // namespace tess
