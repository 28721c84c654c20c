#pragma once

class QWidget;

namespace tess {

class cls_SPL;

// At the program's exit, the words added to the dictionary that could not be written yet
// (a full disk, a read-only folder) are written once more. While they cannot be, the user
// reads where and why, and chooses: "&Try again" (after making room), "&Do not save" (the
// program ends without them) or "Cancel" (the exit stops and the program runs on with the
// words kept). Asked over `owner` (none: over no window). False when the exit is to stop.
bool SpellWordsExitSave(cls_SPL* checker, QWidget* owner);

}  // namespace tess
