// rtf-convert: reads an RTF file and writes its plain text or HTML, or reads HTML or
// plain text and writes RTF, through the program's own RTF reader and writer.
//
//   rtf-convert [--from rtf|html|txt] [--to rtf|html|txt] INPUT [OUTPUT]
//
// The input format is sniffed when not given ("{\rtf" is RTF, .htm/.html or a leading
// "<" tag is HTML, anything else plain text). Input given as RTF (by --from rtf or a
// .rtf name) that does not start as RTF is refused with exit code 1. The output format
// comes from --to, else from OUTPUT's extension, else it is plain text for RTF input and
// RTF otherwise.
// OUTPUT "-" or none writes to standard output. Pictures go into HTML as data: URLs.
// INPUT must be a regular file of at most 128 MB; any other input is refused with exit
// code 1, as is one that cannot be read.

#include "platform/InputFileRead.h"
#include "platform/rtf/RtfCodePages.h"
#include "platform/rtf/RtfImages.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: rtf-convert [--from rtf|html|txt] [--to rtf|html|txt] INPUT [OUTPUT]\n", stderr);
    return 2;
}

QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    text.clear();
    tess::rtf::ByteDecoder cp1252;
    cp1252.append(1252, bytes, text);
    return text;
}

QString formatOf(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == "rtf")
        return "rtf";
    if (suffix == "htm" || suffix == "html")
        return "html";
    if (suffix == "txt" || suffix == "text")
        return "txt";
    return {};
}

// Pictures as data: URLs, so the HTML stands on its own.
void embedPictures(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.charFormat().isImageFormat())
                continue;
            QTextImageFormat f = frag.charFormat().toImageFormat();
            if (f.name().startsWith("data:"))
                continue;
            const QVariant data = tess::RtfImages::find(&document, f.name());
            QByteArray bytes;
            QByteArray mime = "image/png";
            if (data.userType() == QMetaType::QByteArray) {
                bytes = data.toByteArray();
                if (bytes.startsWith("\xFF\xD8\xFF"))
                    mime = "image/jpeg";
            } else if (data.userType() == QMetaType::QImage) {
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                data.value<QImage>().save(&buffer, "PNG");
            }
            if (bytes.isEmpty())
                continue;
            f.setName(QString::fromLatin1("data:" + mime + ";base64," + bytes.toBase64()));
            QTextCursor c(&document);
            c.setPosition(frag.position());
            c.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(f);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);

    QString from, to, input, output;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if ((a == "--from" || a == "--to") && i + 1 < args.size()) {
            (a == "--from" ? from : to) = args.at(++i).toLower();
        } else if (a == "-h" || a == "--help") {
            usage();
            return 0;
        } else if (a.startsWith("--")) {
            return usage();
        } else if (input.isEmpty()) {
            input = a;
        } else if (output.isEmpty()) {
            output = a;
        } else {
            return usage();
        }
    }
    if (input.isEmpty())
        return usage();
    for (const QString& f : {from, to})
        if (!f.isEmpty() && f != "rtf" && f != "html" && f != "txt")
            return usage();

    const tess::InputFileRead in = tess::ToolInputRead("rtf-convert", input);
    if (!in.ok())
        return 1;
    const QByteArray& bytes = in.bytes;
    if (from.isEmpty()) {
        const QByteArray head = bytes.left(256).trimmed().toLower();
        if (tess::RtfReader::looksLikeRtf(bytes))
            from = "rtf";
        else if (formatOf(input) == "html" || head.startsWith("<!doctype html") || head.startsWith("<html"))
            from = "html";
        else
            from = "txt";
    }
    if (to.isEmpty())
        to = output.isEmpty() || output == "-" ? QString() : formatOf(output);
    if (to.isEmpty())
        to = from == "rtf" ? "txt" : "rtf";

    // Input said to be RTF (by --from or its name) that is not RTF would come out as
    // garbage: refuse it.
    if ((from == "rtf" || formatOf(input) == "rtf") && !tess::RtfReader::looksLikeRtf(bytes)) {
        std::fprintf(stderr, "rtf-convert: %s is not an RTF file\n", qPrintable(input));
        return 1;
    }

    QTextDocument document;
    if (from == "rtf") {
        const tess::RtfReadResult result = tess::RtfReader::read(bytes, &document);
        for (const QString& w : result.warnings)
            std::fprintf(stderr, "rtf-convert: %s\n", qPrintable(w));
    } else if (from == "html") {
        document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(input).absoluteFilePath()));
        document.setHtml(decodeText(bytes));
    } else {
        document.setPlainText(decodeText(bytes));
    }

    QByteArray out;
    if (to == "rtf") {
        out = tess::RtfWriter::write(&document);
    } else if (to == "html") {
        embedPictures(document);
        out = document.toHtml().toUtf8();
    } else {
        QString text = document.toPlainText();
        text.remove(QChar::ObjectReplacementCharacter);  // pictures
        out = text.toUtf8();
        if (!out.isEmpty() && !out.endsWith('\n'))
            out.append('\n');
    }

    if (output.isEmpty() || output == "-") {
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        std::fprintf(stderr, "rtf-convert: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
