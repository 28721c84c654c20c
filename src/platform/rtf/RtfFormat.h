#pragma once

#include <QTextFormat>

class QTextBlockFormat;
class QTextCharFormat;

namespace tess {

// Properties that the RTF reader stores in Qt's text formats so that what a note file
// says reads back and writes out as it was, and that the notes editor reads and sets.
// Document lengths are in Qt's document units (pixels at 96 DPI), 15 twips each.
namespace RtfProperty {
enum : int {
    // QTextBlockFormat, int: the paragraph's \sl value in twips (negative: exactly that
    // height; positive with LineSpacingMultiple 0: at least; with 1: 240ths of a line).
    LineSpacing = QTextFormat::UserProperty + 0x5210,
    // QTextBlockFormat, int: the paragraph's \slmult (0 or 1).
    LineSpacingMultiple,
    // QTextCharFormat, int: raised (positive) or lowered (negative) text, in twips.
    CharOffset,
    // QTextBlockFormat, int: first-line indent in twips of a bulleted paragraph (Qt draws
    // the bullet left of the text, so the hanging indent is kept here and not applied).
    ListFirstIndent,
    // QTextImageFormat, bool: a picture that could not be shown (a metafile), read as an
    // empty placeholder of its size.
    PicturePlaceholder,
};
}  // namespace RtfProperty

constexpr double kTwipsPerDocumentUnit = 15.0;

// Line spacing as the rich-edit control's paragraph format holds it (PARAFORMAT2
// bLineSpacingRule and dyLineSpacing) and as RTF writes it (\sl and \slmult).
struct RtfLineSpacing {
    enum Rule { Single = 0, OneAndHalf = 1, Double = 2, AtLeast = 3, Exactly = 4, Multiple = 5 };
    int sl = 0;      // \sl
    int slmult = 0;  // \slmult

    // From rule and value: rules 3 and 4 take twips, rule 5 twentieths of a line.
    static RtfLineSpacing fromRule(int rule, int value);
    // The rule and value a paragraph with these \sl and \slmult reads back as. Single
    // (no \sl, or 240ths giving one line), double (480), multiples (rule 5 with the
    // value in twentieths of a line: 276 gives 23 for 1.15), at least and exactly.
    int rule() const;
    int value() const;

    // What a block format holds: its stored \sl and \slmult, or, for a block that has
    // none (Qt's own documents), the nearest from Qt's line height.
    static RtfLineSpacing of(const QTextBlockFormat& format);
    // Stores \sl and \slmult in the format and sets Qt's line height to show them.
    void applyTo(QTextBlockFormat& format) const;
};

// Raised or lowered text in twips: the stored value, or one derived from Qt's
// baseline offset (a percentage of the font size) for formats that lack it.
int rtfCharOffsetTwips(const QTextCharFormat& format, double pointSize);
// Sets the offset in twips: stores it and sets Qt's baseline offset (no shrinking).
void rtfSetCharOffset(QTextCharFormat& format, int twips, double pointSize);

}  // namespace tess
