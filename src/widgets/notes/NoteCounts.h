#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

#include <vector>

class QTextDocument;

namespace tess {

// The word and line counts of the notes editor's status line.
//
// Words are runs of characters between blanks: a blank, a line break, or a hyphen that a
// line break follows (so a word hyphenated at a line end counts as two). Runs of blanks
// count as one. A line break is one character.
int PageWordCount(QStringView text);

// lblCHARS: "12 words (61 chars). " and, with a selection of at least one character,
// "2 sel words (9 sel chars). " after it.
QString CharsStatusText(int words, int length, int selectedWords, int selectedLength);

// lblLINESTAT: "3 of 10 lines. ", or "1 of 1 line. " for a one-line note.
QString LineStatusText(int caretLine, int lineCount);

// Counts of a document kept up to date paragraph by paragraph: an edit recounts only the
// paragraphs it touched, so a keystroke costs the same in a long note as in a short one
// (apart from adding up the paragraphs' counts once). The totals are kept until the next
// edit, so a caret move costs a look-up of its paragraph, whatever the note's length.
class NoteTextStats : public QObject {
    Q_OBJECT
public:
    explicit NoteTextStats(QTextDocument* document);

    int words() const;
    // Characters of the plain text, line breaks included.
    int length() const;
    // Lines by line breaks (not by wrapping), and the line of a position, from 1.
    int lineCount() const;
    int lineOf(int position) const;

private:
    void contentsChanged(int position, int removed, int added);
    // Adds up the paragraphs' counts when an edit has made the totals stale.
    void totalsUpdate() const;

    QTextDocument* m_document;
    mutable bool m_totalsValid = false;
    mutable int m_words = 0;
    mutable int m_lines = 0;
    // Paragraphs holding line breaks within them, by number, and the breaks up to and
    // including each: the line of a position without a walk from the top.
    mutable std::vector<int> m_softBlocks;
    mutable std::vector<int> m_softBefore;
};

}  // namespace tess
