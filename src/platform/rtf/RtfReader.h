#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

class QTextCursor;
class QTextDocument;

namespace tess {

// Bounds of one read. The reader never reads past them; what lies beyond is dropped
// and the result says so.
struct RtfReadLimits {
    qsizetype maxInputBytes = qsizetype(128) << 20;       // longer input is cut
    int maxGroupDepth = 512;                               // deeper groups keep the state they are in
    qsizetype maxPictureBytes = qsizetype(64) << 20;       // one picture's data (hex or \bin)
    qsizetype maxTotalPictureBytes = qsizetype(256) << 20; // all pictures of the document
    qint64 maxPicturePixels = qint64(64) << 20;            // a bitmap we decode ourselves
    int maxTableEntries = 32768;                           // fonts, colours, lists
};

struct RtfReadResult {
    bool isRtf = false;        // the input began with {\rtf
    bool complete = true;      // false when input was cut, a limit was hit or groups were left open
    bool cut = false;          // a limit dropped part of the input (open groups alone lose nothing)
    int paragraphs = 0;        // paragraph marks read
    int pictures = 0;          // pictures inserted (placeholders included)
    QStringList warnings;      // what was dropped or repaired, for logs and tests
};

// Reads RTF into a QTextDocument: fonts, sizes (halves too), colours, bold, italic,
// underline, strike-through, raised and lowered text, code pages and Unicode; paragraph
// alignment, indents, spacing, line spacing, bullets and numbering, line breaks and
// tabs; PNG, JPEG and bitmap pictures with their sizes (metafiles as placeholders).
// Style sheets, information, fields (their result text is kept), tables (flattened to
// text) and unknown destinations are skipped without losing text. Any input is read
// without crashing or looping; what could be read is returned.
class RtfReader {
public:
    // Whether the bytes are an RTF file: "{\rtf" after optional white space or BOM.
    static bool looksLikeRtf(QByteArrayView data);

    // Replaces the document's content with the RTF. The document's undo stack is cleared.
    static RtfReadResult read(QByteArrayView rtf, QTextDocument* document, const RtfReadLimits& limits = {});
    // Inserts the RTF at the cursor, replacing its selection (pasting a fragment); one
    // undo step. The cursor ends after the inserted content.
    static RtfReadResult insert(QByteArrayView rtf, QTextCursor& cursor, const RtfReadLimits& limits = {});
    // The plain text of the RTF (paragraphs separated by "\n").
    static QString plainText(QByteArrayView rtf, const RtfReadLimits& limits = {});
};

}  // namespace tess
