#pragma once

#include <QString>
#include <QTextFormat>
#include <QTextLayout>

class QTextBlock;
class QTextCursor;
class QTextList;

namespace tess {

// Qt keeps a list's items in one array and walks all of it each time an item joins or
// leaves the list (to mark every item for layout again) and to find an item's number: a
// list of n items costs n² to build, to empty and to number. A long list is therefore held
// as a run of Qt lists of at most kListPartItems items each, its parts. Every part carries
// the run's mark (ListPartProperty::Run), and every part but the first numbers on from the
// nearest part of that mark before it; a list of one part carries none and is Qt's list.
namespace ListPartProperty {
enum : int {
    // QTextListFormat, int: the run a part belongs to; the same in every part of one list.
    Run = QTextFormat::UserProperty + 0x5230,
    // QTextListFormat, bool: the part numbers on from the part of its run before it.
    Continues,
};
}  // namespace ListPartProperty

inline constexpr int kListPartItems = 128;

// Makes the cursor's paragraph the next item of the list whose last part is `list`: it
// joins `list`, or, when that is full, a new part after it. Returns the part it joined.
QTextList* ListItemAdd(const QTextCursor& cursor, QTextList* list);

// The item's number in its list, from 1, counting the items of the list's parts before its
// own; 0 for a paragraph of no list.
int ListItemNumber(const QTextBlock& block);

// The item's label as Qt's list shows it (prefix, number in the list's style, suffix; the
// other way round in a paragraph written right to left), numbered across the list's parts;
// empty for a paragraph of no list or a bullet's.
QString ListItemText(const QTextBlock& block);

// Lays a label's text (ListItemText's, or a bullet's character) out on one line, in the
// order its characters are written, whatever the direction of its paragraph: ListItemText
// writes a right-to-left item's label in the order it reads on the page (".1"), which a
// right-to-left layout would turn round ("1."). The note and paper draw labels so alike.
QTextLine ListLabelLayOut(QTextLayout& label);

// The first part of the list `list` is a part of (itself for a list of one part).
const QTextList* ListFirstPart(const QTextList* list);

}  // namespace tess
