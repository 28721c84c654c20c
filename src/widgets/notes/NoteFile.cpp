#include "widgets/notes/NoteFile.h"

#include "platform/SaveFile.h"
#include "platform/rtf/RtfCodePages.h"
#include "platform/rtf/RtfWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace tess {
namespace {

// Plain text is decoded and put into a document this many bytes at a time.
constexpr qsizetype kFillPartBytes = qsizetype(1) << 20;

// Plain text is encoded and written out about this many characters at a time.
constexpr int kWritePartChars = 1 << 19;

QByteArrayView plainTextBody(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

// Plain text reads as UTF-8 when its bytes are valid UTF-8, else as Windows-1252 (a
// byte-order mark dropped either way).
void plainTextRead(NoteFileContent& content)
{
    const QByteArrayView body = plainTextBody(content.bytes);
    content.encoding = body.isValidUtf8() ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252");
    content.crlf = body.contains("\r\n");
}

// The whole memory pages within [from, to) go back to the system; they read as zeros
// afterwards.
void pagesRelease(const char* from, const char* to)
{
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t first = (uintptr_t(from) + page - 1) & ~(page - 1);
    const uintptr_t last = uintptr_t(to) & ~(page - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

// The text goes in part by part, each part decoded and handed to the document and let
// go of, so the note's text is never held whole outside the document; with release, the
// bytes of each part go too. The result is the document setPlainText makes of the whole
// text with its CR LF line ends read as LF: a part's trailing CRs wait for the next part,
// so no CR LF is split, and the load leaves nothing to undo.
void plainTextFill(QTextDocument* document, QByteArray& bytes, bool utf8, bool release)
{
    release = release && bytes.isDetached();
    const QByteArrayView body = plainTextBody(bytes);
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    QStringDecoder utf8Decoder(QStringDecoder::Utf8);
    rtf::ByteDecoder windowsDecoder;
    const char* released = bytes.constData();
    QString text;
    for (qsizetype at = 0; at < body.size();) {
        const QByteArrayView part = body.sliced(at, std::min(kFillPartBytes, body.size() - at));
        at += part.size();
        if (utf8)
            text += utf8Decoder.decode(part);
        else
            windowsDecoder.append(1252, part, text);
        qsizetype waiting = 0;
        while (at < body.size() && waiting < text.size() && text[text.size() - 1 - waiting] == QLatin1Char('\r'))
            ++waiting;
        QString next = text.right(waiting);
        text.chop(waiting);
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        cursor.insertText(text);
        text = std::move(next);
        if (release) {
            pagesRelease(released, part.data() + part.size());
            released = part.data() + part.size();
        }
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
    if (release)
        bytes = QByteArray();
}

RtfReadResult documentFill(QTextDocument* document, NoteFileContent& content, bool release)
{
    if (content.rtf) {
        const RtfReadResult read = RtfReader::read(content.bytes, document);
        if (release)
            content.bytes = QByteArray();
        return read;
    }
    plainTextFill(document, content.bytes, content.encoding == QLatin1String("UTF-8"), release);
    return {};
}

// The document's own marks in [from, end) of its text as plain text has them: paragraph,
// line and frame breaks as line ends, no-break spaces as spaces.
void plainTextMarks(QString& text, qsizetype from)
{
    for (QChar* c = text.data() + from, *end = text.data() + text.size(); c != end; ++c) {
        switch (c->unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0:  // a frame begins
        case 0xFDD1:  // a frame ends
            *c = QLatin1Char('\n');
            break;
        case QChar::Nbsp:
            *c = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
}

// The document's plain text (the text toPlainText gives) in UTF-8, CR LF line ends when
// crlf is set, written out a paragraph at a time in parts of about kWritePartChars (a
// long paragraph a run of one format at a time), so that a large note is never copied
// whole. Each paragraph,
// a frame's edges among them, ends in a line end but the last. False when the device
// took fewer bytes than it was given.
bool plainTextWrite(QIODevice& device, const QTextDocument* document, bool crlf)
{
    QString part;
    // A part that ends in the first half of a pair of UTF-16 units keeps it for the next, so
    // that each character is encoded whole (and half a pair alone as the whole text has it).
    const auto partWrite = [&](bool last) {
        if (crlf)
            part.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        const qsizetype whole = !last && !part.isEmpty() && part.back().isHighSurrogate() ? part.size() - 1 : part.size();
        const QByteArray bytes = QStringView(part).first(whole).toUtf8();
        part.remove(0, whole);
        return device.write(bytes) == bytes.size();
    };
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            part += QLatin1Char('\n');
        // A paragraph's text is read a run of one format at a time: through a cursor each
        // step would have the paragraph laid out.
        for (QTextBlock::iterator run = block.begin(); !run.atEnd(); ++run) {
            const qsizetype from = part.size();
            part += run.fragment().text();
            plainTextMarks(part, from);
            if (part.size() >= kWritePartChars && !partWrite(false))
                return false;
        }
    }
    return partWrite(true);
}

}  // namespace

QString NoteFileType(const QString& path, QByteArrayView bytes)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("rtf"))
        return kNoteTypeRtf;
    if (suffix == QLatin1String("txt"))
        return kNoteTypeText;
    return RtfReader::looksLikeRtf(bytes) ? kNoteTypeRtf : kNoteTypeText;
}

NoteFileRead NoteFileLoad(const QString& path)
{
    NoteFileRead result;
    InputFileRead read = InputFileReadWhole(path, kNoteFileMaxBytes);
    if (!read.ok()) {
        result.reason = read.reason;
        return result;
    }
    NoteFileContent& content = result.content;
    content.type = NoteFileType(path, read.bytes);
    content.rtf = content.type == kNoteTypeRtf && RtfReader::looksLikeRtf(read.bytes);
    content.bytes = std::move(read.bytes);
    if (!content.rtf)
        plainTextRead(content);
    result.ok = true;
    return result;
}

RtfReadResult NoteDocumentFill(QTextDocument* document, const NoteFileContent& content)
{
    NoteFileContent shared = content;
    return documentFill(document, shared, false);
}

RtfReadResult NoteDocumentFillReleasing(QTextDocument* document, NoteFileContent& content)
{
    return documentFill(document, content, true);
}

bool NoteBytesWrite(QIODevice& device, const QTextDocument* document, const QString& type, bool crlf)
{
    if (type != kNoteTypeRtf)
        return plainTextWrite(device, document, crlf);
    const QByteArray bytes = RtfWriter::write(document);
    return device.write(bytes) == bytes.size();
}

bool NoteFileWrite(const QString& path, const QTextDocument* document, const QString& type, bool crlf,
                   QString* reason)
{
    QFileInfo info(path);
    QString target = path;
    if (info.isSymLink())
        target = info.canonicalFilePath().isEmpty() ? info.symLinkTarget() : info.canonicalFilePath();
    const QFileInfo existing(target);
    const bool existed = existing.exists();
    const QFileDevice::Permissions permissions = existing.permissions();

    const QString failure = SaveFileWrite(
        target, [&](QIODevice& device) { return NoteBytesWrite(device, document, type, crlf); });
    if (!failure.isEmpty()) {
        if (reason)
            *reason = failure;
        return false;
    }
    if (existed)
        QFile::setPermissions(target, permissions);
    return true;
}

}  // namespace tess
