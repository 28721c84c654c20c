#pragma once

#include <QObject>
#include <QStringView>

class QTextDocument;

namespace tess {

// True when drawing `text` needs a shaping pass: letters that join or reorder (Arabic,
// Syriac, Mongolian, the Indic and South-East Asian scripts...), combining marks placed on
// their base letter (Hebrew points, accents typed apart from their letter), joiners and
// variation selectors, and anything beyond the Basic Multilingual Plane (emoji sequences,
// flags). Latin, Greek and Cyrillic letters, digits, punctuation and symbols need none.
bool textNeedsShaping(QStringView text);

// Lets a rich-text document's default font skip the shaping pass while its text needs
// none: Latin text is then drawn from the font's own glyphs and kerning, without
// ligatures, so placing the caret or laying out a paragraph costs a character-map lookup
// per letter instead of a full shaping pass. Qt still shapes a few scripts in such a font,
// but not Arabic, Hebrew points, Thai or Mongolian, which would come out unjoined or with
// their marks beside their letters.
//
// The first text that needs shaping (typed, pasted, loaded) gives the document the
// ordinary shaping font, which lays it out once again; it keeps it for as long as the
// document keeps its text. A whole new text (or an emptied document) is looked at afresh.
class TextShaping : public QObject {
    Q_OBJECT
public:
    // Lives as long as the document.
    explicit TextShaping(QTextDocument* document);

    // Gives the document's default font the shaping its text needs. Every edit calls it;
    // whoever sets that font otherwise calls it afterwards (the box does on a font change).
    void apply();

private:
    void contentsChange(int position, int added);
    bool rangeNeedsShaping(int position, int added) const;

    QTextDocument* m_document;
    bool m_needed = false;
};

}  // namespace tess
