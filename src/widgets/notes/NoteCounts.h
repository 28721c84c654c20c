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
// paragraphs it touched and moves the totals by the difference, so neither a keystroke nor
// a caret move walks the note, whatever its length. The counts of the paragraphs are kept
// in one array by paragraph number, 8 bytes each: a long note has millions of paragraphs,
// and an object of their own each would cost four times that.
class NoteTextStats : public QObject {
    Q_OBJECT
public:
    explicit NoteTextStats(QTextDocument* document);
    ~NoteTextStats() override;

    int words() const;
    // The words of the text between two positions, as PageWordCount counts them in that
    // text: the paragraphs wholly inside by their kept counts, only the two at the ends
    // read. A selection of the whole of a long note is counted without its text.
    int wordsBetween(int from, int to) const;
    // Characters of the plain text, line breaks included.
    int length() const;
    // Lines by line breaks (not by wrapping), and the line of a position, from 1.
    int lineCount() const;
    int lineOf(int position) const;
    // Whether a paragraph holds a letter of a right-to-left script: one that makes Qt lay
    // a paragraph out right to left when it comes first.
    bool holdsRightToLeft() const;

    // One paragraph's counts, as if a line break followed it.
    struct Counts {
        int words = 0;
        unsigned softBreaks : 30 = 0;  // line breaks within it (a note holds fewer than 2^30 characters)
        // It ends in a hyphen that stands alone: without a following line break (the last
        // paragraph) that hyphen is a word of its own.
        unsigned loneHyphenAtEnd : 1 = 0;
        unsigned rightToLeft : 1 = 0;
    };

private:
    void contentsChanged(int position, int removed, int added);
    void totalsAdd(const Counts& counts, int sign);
    // Paragraphs holding line breaks within them, by number, and the breaks up to and
    // including each, built again after an edit changed which paragraphs those are or
    // how the paragraphs are numbered.
    void softIndexUpdate() const;

    QTextDocument* m_document;
    std::vector<Counts> m_paragraphs;  // by paragraph number
    int m_words = 0;
    int m_softBreaks = 0;
    int m_rightToLeftParagraphs = 0;
    mutable bool m_softChanged = true;
    mutable std::vector<int> m_softBlocks;
    mutable std::vector<int> m_softBefore;
};

}  // namespace tess
