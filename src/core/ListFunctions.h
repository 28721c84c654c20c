#pragma once

// Filling and extending the list controls of dialogs: entered-text histories, font names,
// font sizes and icon lists. ComboItemAdd and the font-name fills show the busy pointer
// while they run, and set the default pointer at the end, whatever pointer the caller had.

#include "core/ImageList.h"

#include <QString>
#include <QStringList>

namespace tess {

class ComboBox;
class ListBox;
class ListView;

// Adds a text to a combo box's list as its newest entry: the first entry equal to it
// (letter case counts) is removed, the text is appended at the end and becomes the combo
// box's text. An empty text changes nothing.
void ComboItemAdd(ComboBox* combo, const QString& text);

// Puts a text on top of a combo box's list: every entry equal to it (letter case counts)
// is removed, the text is inserted as the first entry and becomes the combo box's text.
// An empty text changes nothing.
void ComboItemAddTop(ComboBox* combo, const QString& text);

// The index of the first entry of the combo box's list equal to the text without regard
// to letter case; -1 when there is none.
int ComboItemFindExact(const ComboBox* combo, const QString& text);

// Selects the first entry equal to the text (letter case counts) without raising the
// list's events, unless the selected entry is that text already; a text that is no entry
// leaves the list as it was. For showing a selection's values in a panel's lists.
void ListItemShow(ComboBox* list, const QString& text);
void ListItemShow(ListBox* list, const QString& text);

// The entry of a font list that stands for the font `name`: the name itself when listed,
// else the installed family text in that font is drawn with (a font that is not installed
// maps to the nearest one there is), when that is listed; else empty.
QString FontNameShown(const ComboBox* list, const QString& name);
QString FontNameShown(const ListBox* list, const QString& name);

// The names of the given font families that the font lists offer, in the given order:
// each trimmed of blanks; left out are empty names, names beginning with "@" (vertical
// writing) or "WST", and script variants, whose name ends in a blank and "TUR", "Greek",
// "Baltic", "CE" or "CYR" (letter case counts). A family that the font database lists
// once per maker ("Nimbus Sans [urw]", "Nimbus Sans [UKWN]") is listed once, by its name.
QStringList FontNamesListed(const QStringList& families);

// Clear the control and fill it with the screen's font names (FontNamesListed of the
// installed families, in the system's order).
void FontNamesComboFill(ComboBox* combo);
void FontNamesListFill(ListBox* list);

// The font sizes the size lists offer, in order: 7 to 14, then 16 to 28 in steps of 2,
// 32, 36, 40, 48, 60, 72.
const QStringList& FontSizes();

// Clear the control and fill it with FontSizes. The list then selects "10"; the combo box
// gets no text.
void FontSizesComboFill(ComboBox* combo);
void FontSizesListFill(ListBox* list);

// Adds one item per picture of the image list to the list view, in the list's order: item
// key "M" followed by the picture's number from 1 (M1, M2, ...), the picture's key as its
// text and the picture as its icon, so that item n shows picture n. The list view is not
// cleared first (a caller that changes image lists clears it), and an item whose key the
// list view holds already is not added again.
void IconListFill(const ImageList& images, ListView* view);

}  // namespace tess
