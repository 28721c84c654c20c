#pragma once

#include "platform/InputFileRead.h"
#include "platform/rtf/RtfReader.h"

#include <QByteArray>
#include <QString>

class QIODevice;
class QTextDocument;

namespace tess {

// Note files: what a file holds and how the editor reads and writes it.
//
// The type follows the extension: ".rtf" (any letter case) is a rich-text note, ".txt" a
// plain-text note read as text whatever it holds; any other extension, or none, is a
// rich-text note when the file holds RTF and a plain-text note otherwise. An .rtf file
// that holds no RTF shows its bytes as text. Plain text reads as UTF-8 (a byte-order mark
// dropped) and otherwise as Windows-1252, and is written as UTF-8, with CR LF line ends
// where the file had them.

inline const QString kNoteTypeRtf = QStringLiteral("RTF");
inline const QString kNoteTypeText = QStringLiteral("TXT");

// Files above this size are refused before they are read (the RTF reader's input limit).
constexpr qint64 kNoteFileMaxBytes = kInputFileMaxBytes;

struct NoteFileContent {
    QString type;          // kNoteTypeRtf or kNoteTypeText
    bool rtf = false;      // bytes hold RTF for the RTF reader; otherwise plain text
    QByteArray bytes;      // the file as read; plain text is decoded as it fills a document
    QString encoding;      // plain text: "UTF-8" or "Windows-1252"
    bool crlf = false;     // plain text whose lines ended in CR LF
};

struct NoteFileRead {
    bool ok = false;
    QString reason;  // why the file could not be read
    NoteFileContent content;
};

// The type of a note file by its path and, where the extension leaves it open, its bytes.
QString NoteFileType(const QString& path, QByteArrayView bytes);

// Reads a note file (whole, so a file that changes meanwhile is read once); only a regular
// file of at most kNoteFileMaxBytes is read.
NoteFileRead NoteFileLoad(const QString& path);

// Fills a document with what was read; the result tells whether a limit of the RTF reader
// cut the content (plain text is never cut). Plain text goes in as setPlainText would put
// it (CR LF read as one line end), in parts, with nothing left to undo.
RtfReadResult NoteDocumentFill(QTextDocument* document, const NoteFileContent& content);

// The same, letting go of the bytes read as they go into the document, so that a large
// note is not held twice at once; content.bytes is empty afterwards.
RtfReadResult NoteDocumentFillReleasing(QTextDocument* document, NoteFileContent& content);

// Writes the bytes of a note of that type into the device: RTF, or the plain text in UTF-8
// (CR LF line ends when crlf is set), the plain text a part at a time, never copied whole.
// False when the device took fewer bytes than it was given.
bool NoteBytesWrite(QIODevice& device, const QTextDocument* document, const QString& type, bool crlf);

// Saves a note of that type (NoteBytesWrite) in one step: the old file stays whole until
// the new one is complete. A link is followed and its target written; an existing file
// keeps its permissions. False with the reason when the file could not be written.
bool NoteFileWrite(const QString& path, const QTextDocument* document, const QString& type, bool crlf,
                   QString* reason);

}  // namespace tess
