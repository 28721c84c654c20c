#pragma once

#include <QString>

namespace tess {

class ComboBox;

// Histories of entered texts, kept in the settings store under a history name N (for
// example "fnte_IDX\Find"): the item count as "List Total" in "<base key>N\Items Total",
// and the items, trimmed of blanks, as "List 1" to "List <count>" in
// "<base key>N\Details", "List 1" being the list's first entry.

// Replaces the combo box's list with the stored history, in the stored order: the items
// are put on top from the last stored one to the first (ComboItemAddTop), so "List 1"
// ends first in the list and as the combo box's text, a save stores the same order, and
// equal items collapse into the first of them. Empty items are skipped; a count that is
// no number loads nothing.
void ComboHistoryLoad(ComboBox* combo, const QString& historyName);

// Stores the combo box's list as the history, in list order. Items beyond the new count
// left from an earlier, longer history stay stored; loading never reads past the count.
void ComboHistorySave(ComboBox* combo, const QString& historyName);

}  // namespace tess
