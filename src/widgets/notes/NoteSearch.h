#pragma once

#include <QList>
#include <QString>
#include <QStringView>

class QTextDocument;

namespace tess {

// Searching a note's text. Positions count a line break as one character, as the note's
// box counts them; the find text is literal.
enum NoteSearchOption { kSearchWholeWords = 2, kSearchMatchCase = 4 };

// The position of the first hit of `what` at or after `from`, or -1. A whole-word hit has
// no letter or digit next to it. An empty find text, or a start beyond the text, finds
// nothing.
int NoteSearchFind(QStringView text, QStringView what, int from, int options);

// Where Replace all replaces, as positions in the original text: each search goes on
// after the text put in by the last replacement, so replacements are never searched
// again, and a whole-word test next to a replacement looks at the replacement.
QList<int> NoteReplaceHits(QStringView text, QStringView what, QStringView with, int from, int options);

// Replaces `length` characters at each hit (positions of the document's current text,
// ascending) by `with`, as one undo step and one layout.
void NoteReplaceAt(QTextDocument* document, const QList<int>& hits, int length, const QString& with);

}  // namespace tess
