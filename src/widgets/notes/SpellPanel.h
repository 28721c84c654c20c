#pragma once

#include "forms/DesignTable.h"

#include <vector>

namespace tess {

class ListBox;
class TextBox;

// The spell panel's controls inside pfrSPELL (tool panel 1 of the editor's tray).
void SpellPanelDesign(std::vector<ControlDesign>& controls);

// The panel's height with its settings area closed and open.
inline constexpr double kSpellPanelShort = 5595;
inline constexpr double kSpellPanelTall = 8835;

// Type-ahead and arrow keys of a replacement box over its list of suggestions, after the
// key has acted on the box. Up and Down move the list's selection (while the list is
// visible) and are consumed; any other key but Backspace and Delete completes the box's
// text to the first entry that begins with it, the completed part selected. Backspace and
// Delete are consumed and never complete. Every selection goes through the list's
// ListIndex, so the list's click handler runs as for a user's click. Returns the key
// code, 0 when consumed.
int ArrowKeyListMove(TextBox* box, ListBox* list, int keyCode);

}  // namespace tess
