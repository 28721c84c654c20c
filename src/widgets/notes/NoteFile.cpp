#include "widgets/notes/NoteFile.h"

#include "platform/SaveFile.h"
#include "platform/rtf/RtfCodePages.h"
#include "platform/rtf/RtfWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>

namespace tess {
namespace {

// Plain text from bytes: UTF-8 when the bytes are valid UTF-8, else Windows-1252.
void plainTextRead(QByteArrayView bytes, NoteFileContent& content)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        content.encoding = QStringLiteral("UTF-8");
    } else {
        text.clear();
        rtf::ByteDecoder().append(1252, bytes, text);
        content.encoding = QStringLiteral("Windows-1252");
    }
    content.crlf = text.contains(QLatin1String("\r\n"));
    if (content.crlf)
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    content.text = std::move(text);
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
    const InputFileRead read = InputFileReadWhole(path, kNoteFileMaxBytes);
    if (!read.ok()) {
        result.refused = read.outcome == InputFileRead::Outcome::Refused;
        result.reason = read.reason;
        return result;
    }
    const QByteArray& bytes = read.bytes;
    NoteFileContent& content = result.content;
    content.type = NoteFileType(path, bytes);
    content.rtf = content.type == kNoteTypeRtf && RtfReader::looksLikeRtf(bytes);
    if (content.rtf)
        content.bytes = bytes;
    else
        plainTextRead(bytes, content);
    result.ok = true;
    return result;
}

RtfReadResult NoteDocumentFill(QTextDocument* document, const NoteFileContent& content)
{
    if (content.rtf)
        return RtfReader::read(content.bytes, document);
    document->setPlainText(content.text);
    return {};
}

QByteArray NoteFileBytes(const QTextDocument* document, const QString& type, bool crlf)
{
    if (type == kNoteTypeRtf)
        return RtfWriter::write(document);
    QString text = document->toPlainText();
    if (crlf)
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text.toUtf8();
}

bool NoteFileWrite(const QString& path, const QByteArray& bytes, QString* reason)
{
    QFileInfo info(path);
    QString target = path;
    if (info.isSymLink())
        target = info.canonicalFilePath().isEmpty() ? info.symLinkTarget() : info.canonicalFilePath();
    const QFileInfo existing(target);
    const bool existed = existing.exists();
    const QFileDevice::Permissions permissions = existing.permissions();

    const QString failure = SaveFileWrite(target, bytes);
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
