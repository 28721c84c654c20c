#pragma once

#include <QObject>

class QTextDocument;

namespace tess {

class NoteTextStats;

// Keeps a note's document laid out left to right while it holds no right-to-left letter.
//
// Left to choose, Qt finds the direction of a paragraph by reading its text up to the
// first letter, and after an edit it does so for every paragraph below the edit, so each
// keystroke reads the rest of the note. Without a right-to-left letter every paragraph
// comes out left to right anyway. The first such letter brings back the choice per
// paragraph for as long as the note keeps its text (a new direction lays the whole note
// out again, so deleting the letter does not switch back); a whole new text is looked at
// afresh.
class NoteTextDirection : public QObject {
    Q_OBJECT
public:
    // The counts tell which paragraphs hold such letters; they live as long as the document.
    NoteTextDirection(QTextDocument* document, const NoteTextStats* stats);

private:
    // Sets the document's direction after an edit, once the document has laid it out.
    void directionSet();

    QTextDocument* m_document;
    const NoteTextStats* m_stats;
    // The note holds, or held since its text was last replaced, a right-to-left letter.
    bool m_rightToLeft = false;
};

}  // namespace tess
