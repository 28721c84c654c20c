#pragma once

#include <QByteArray>

class QTextCursor;
class QTextDocument;
class QTextDocumentFragment;

namespace tess {

// Writes a QTextDocument, a selection or a fragment as RTF, the way the rich-edit
// control writes it: \ansicpg1252 text with \'hh and \uN escapes, a font and a colour
// table, fonts, sizes in half points, colours, bold, italic, underline, strike-through,
// raised and lowered text (\up, \dn), paragraph alignment, indents, space before and
// after, line spacing (\sl, \slmult, as stored by the reader or from Qt's line height),
// bullets in the classic \pn...\pnlvlblt form with \pntext (numbered lists likewise
// with \pnlvlbody), line breaks, tabs, and pictures as PNG (JPEG data is passed
// through as JPEG) with \picwgoal and \pichgoal. Anything else of a Qt document
// (tables, links, backgrounds) goes out as its text.
class RtfWriter {
public:
    // The whole document; every paragraph ends with \par, the last one too (as the
    // rich-edit control writes a document; the reader takes that last mark back).
    static QByteArray write(const QTextDocument* document);
    // The cursor's selection: a paragraph mark is written only where the selection
    // takes it in, so pasting the result joins the text as it was selected. No
    // selection gives an empty document.
    static QByteArray writeSelection(const QTextCursor& cursor);
    // A fragment; its pictures are looked up in resources when given, then among the
    // pictures the reader has read.
    static QByteArray write(const QTextDocumentFragment& fragment, const QTextDocument* resources = nullptr);
};

}  // namespace tess
