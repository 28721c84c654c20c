// libFuzzer entry: reads the input as a whole document and at a cursor in a small
// document, writes the result as RTF and reads that back. Any crash, hang, sanitizer
// report or failed check is a finding.

#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*=false");
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    tess::RtfReadLimits limits;
    limits.maxPictureBytes = 1 << 20;
    limits.maxTotalPictureBytes = 4 << 20;
    limits.maxPicturePixels = 1 << 20;

    QTextDocument doc;
    tess::RtfReader::read(input, &doc, limits);
    const QByteArray written = tess::RtfWriter::write(&doc);
    if (!tess::RtfReader::looksLikeRtf(written))
        std::abort();
    QTextDocument again;
    const tess::RtfReadResult back = tess::RtfReader::read(written, &again, limits);
    if (!back.complete || again.toPlainText() != doc.toPlainText())
        std::abort();  // what we write must read back as it was

    QTextDocument target;
    target.setPlainText(QStringLiteral("one\ntwo"));
    QTextCursor cursor(&target);
    cursor.setPosition(2);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    tess::RtfReader::insert(input, cursor, limits);
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    tess::RtfReader::plainText(tess::RtfWriter::writeSelection(cursor), limits);
    return 0;
}
