#pragma once

#include <QExplicitlySharedDataPointer>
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

struct NoteCountTotals;

// Counts of a document kept up to date paragraph by paragraph: an edit recounts only the
// paragraphs it touched and moves the totals by the difference, so neither a keystroke nor
// a caret move walks the note, whatever its length. A paragraph's counts live in its own
// block data, so Qt drops them with the paragraph and the totals lose them at once.
class NoteTextStats : public QObject {
    Q_OBJECT
public:
    explicit NoteTextStats(QTextDocument* document);
    ~NoteTextStats() override;

    int words() const;
    // Characters of the plain text, line breaks included.
    int length() const;
    // Lines by line breaks (not by wrapping), and the line of a position, from 1.
    int lineCount() const;
    int lineOf(int position) const;
    // Whether a paragraph holds a letter of a right-to-left script: one that makes Qt lay
    // a paragraph out right to left when it comes first.
    bool holdsRightToLeft() const;

private:
    void contentsChanged(int position, int removed, int added);
    // Paragraphs holding line breaks within them, by number, and the breaks up to and
    // including each, built again after an edit changed which paragraphs those are or
    // how the paragraphs are numbered.
    void softIndexUpdate() const;

    QTextDocument* m_document;
    QExplicitlySharedDataPointer<NoteCountTotals> m_totals;
    mutable int m_softIndexBlocks = -1;
    mutable std::vector<int> m_softBlocks;
    mutable std::vector<int> m_softBefore;
};

}  // namespace tess
