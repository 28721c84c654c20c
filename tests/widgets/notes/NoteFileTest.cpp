#include "widgets/notes/NoteFile.h"

#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

#include <functional>


using namespace tess;
using namespace tess::test;

namespace {

const QByteArray kRtf = "{\\rtf1\\ansi Hello \\b bold\\b0\\par}";

QString scratchFile(const QString& name) { return QDir(folders().scratch).filePath(name); }

}  // namespace

TEST(NoteFile, TypeByExtensionAndWhereItIsOpenByContent)
{
    struct Case { const char* name; QByteArray bytes; const char* type; bool rtf; };
    const Case cases[] = {
        {"a.Rtf", kRtf, "RTF", true},
        {"b.rtf", "plain words", "RTF", false},  // shown as text, saved as RTF
        {"c.txt", kRtf, "TXT", false},           // a .txt is text whatever it holds
        {"d.log", kRtf, "RTF", true},
        {"e.log", "plain", "TXT", false},
        {"noextension", kRtf, "RTF", true},
        {"plain", "x", "TXT", false},
    };
    for (const Case& c : cases) {
        const QString path = scratchFile(c.name);
        writeFile(path, c.bytes);
        const NoteFileRead read = NoteFileLoad(path);
        ASSERT_TRUE(read.ok) << c.name;
        EXPECT_EQ(read.content.type, c.type) << c.name;
        EXPECT_EQ(read.content.rtf, c.rtf) << c.name;
        QTextDocument doc;
        NoteDocumentFill(&doc, read.content);
        EXPECT_EQ(doc.toPlainText(), c.rtf ? "Hello bold" : QString::fromLatin1(c.bytes)) << c.name;
    }
}

TEST(NoteFile, PlainTextEncodingsAndLineEnds)
{
    struct Case { QByteArray bytes; const char* text; const char* encoding; bool crlf; };
    const Case cases[] = {
        {"\xEF\xBB\xBF" "caf\xC3\xA9\r\nna\xC3\xAFve", "café\nnaïve", "UTF-8", true},
        {"caf\xE9 \x80", "café €", "Windows-1252", false},
        {"one\ntwo", "one\ntwo", "UTF-8", false},
        {"cut short \xC3", "cut short Ã", "Windows-1252", false},
        {"\xED\xB0\x80", "í°€", "Windows-1252", false},  // an encoded surrogate is not UTF-8
        {QByteArray("bin\0\x01\xFF", 6), nullptr, "Windows-1252", false},  // a binary file opens as text
    };
    for (const Case& c : cases) {
        const QString path = scratchFile("note.txt");
        writeFile(path, c.bytes);
        NoteFileRead read = NoteFileLoad(path);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.content.encoding, c.encoding);
        EXPECT_EQ(read.content.crlf, c.crlf);
        QTextDocument doc;
        NoteDocumentFillReleasing(&doc, read.content);
        EXPECT_TRUE(read.content.bytes.isEmpty());
        if (c.text) {
            EXPECT_EQ(doc.toPlainText(), QString::fromUtf8(c.text));
        }
    }
}

namespace {

QByteArray noteBytes(const QTextDocument& document, const QString& type, bool crlf)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(NoteBytesWrite(buffer, &document, type, crlf));
    return buffer.data();
}

// A paragraph of `chars` characters of text, a character of two UTF-16 units at `pair`.
QString longParagraph(int chars, int pair)
{
    QString text;
    for (int i = 0; text.size() < chars; ++i)
        text += i == pair ? QStringLiteral("\U0001F600") : QString(QChar(u'a' + i % 26));
    return text;
}

}  // namespace

// Plain text is written out in parts, each paragraph ending in a line end but the last: the
// bytes are those of the whole text in UTF-8 with its line ends, whatever the document's
// paragraphs, breaks, frames and characters, and wherever a part ends.
TEST(NoteFile, PlainTextIsWrittenAsTheWholeText)
{
    constexpr int kPart = 1 << 19;
    struct Case { const char* name; std::function<void(QTextDocument&)> fill; QByteArray bytes; };  // bytes with LF
    const auto plain = [](const QString& text) { return [text](QTextDocument& d) { d.setPlainText(text); }; };
    const auto read = [](const QByteArray& bytes) {
        return [bytes](QTextDocument& d) {
            const QString path = scratchFile("read.txt");
            writeFile(path, bytes);
            NoteFileRead read = NoteFileLoad(path);
            NoteDocumentFillReleasing(&d, read.content);
        };
    };
    const Case cases[] = {
        {"empty", plain(""), ""},
        {"one line", plain("one line"), "one line"},
        {"last line ends", plain("one\ntwo\n"), "one\ntwo\n"},
        {"only line ends", plain("\n\n"), "\n\n"},
        {"lone CR", plain("lone\rCR\r"), "lone\nCR\n"},
        {"UTF-8", plain("café naïve € \U0001F600"), "café naïve € \U0001F600"},
        {"lone halves of a pair", plain(QString("a") + QChar(0xD800) + "b" + QChar(0xDC00)), "a?b?"},
        {"read CR LF", read("caf\xC3\xA9\r\nna\xC3\xAFve\r\n"), "caf\xC3\xA9\nna\xC3\xAFve\n"},
        {"read Windows-1252", read("caf\xE9 \x80\r\nend"), "caf\xC3\xA9 \xE2\x82\xAC\nend"},
        {"breaks and no-break spaces", [](QTextDocument& d) {
             QTextCursor c(&d);
             c.insertText(QString("line") + QChar::LineSeparator + "break" + QChar::Nbsp + "here");
         }, "line\nbreak here"},
        {"table", [](QTextDocument& d) {
             QTextCursor c(&d);
             c.insertText("before");
             QTextTable* table = c.insertTable(2, 2);
             table->cellAt(0, 1).firstCursorPosition().insertText("cell");
             c.movePosition(QTextCursor::End);
             c.insertText("after");
         }, "before\n\ncell\n\n\nafter"},
        {"a pair split between runs of two formats", [](QTextDocument& d) {
             QTextCursor c(&d);
             c.insertText(QString(kPart - 1, QChar(u'x')) + QChar(0xD83D));
             QTextCharFormat bold;
             bold.setFontWeight(QFont::Bold);
             c.insertText(QString(QChar(0xDE00)) + "after", bold);
         }, QByteArray(kPart - 1, 'x') + "\U0001F600after"},
        {"long paragraphs", plain(longParagraph(kPart - 1, kPart - 2) + '\n' + longParagraph(2 * kPart + 5, kPart - 1)),
         longParagraph(kPart - 1, kPart - 2).toUtf8() + '\n' + longParagraph(2 * kPart + 5, kPart - 1).toUtf8()},
        {"many paragraphs", plain(QString("seventy characters of a line in a long note that goes on and on.\n").repeated(20000)),
         QByteArray("seventy characters of a line in a long note that goes on and on.\n").repeated(20000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        c.fill(document);
        const QByteArray lf = noteBytes(document, kNoteTypeText, false);
        EXPECT_TRUE(lf == c.bytes) << lf.left(200).toStdString();
        EXPECT_TRUE(noteBytes(document, kNoteTypeText, true) == QByteArray(c.bytes).replace("\n", "\r\n"));
    }
}

// A long note goes into its document in parts: a CR LF, a run of CRs or a UTF-8 character
// split where one part ends and the next begins reads as it would whole, and the load
// leaves nothing to undo.
TEST(NoteFile, LongPlainTextReadsAsItWouldWhole)
{
    constexpr qsizetype kPart = qsizetype(1) << 20;
    const auto filler = [](qsizetype to, QByteArray& bytes) {
        while (bytes.size() < to)
            bytes += bytes.size() % 61 == 0 ? '\n' : char('a' + bytes.size() % 26);
    };
    QByteArray utf8 = "\xEF\xBB\xBF";
    filler(kPart + 3 - 1, utf8);
    utf8 += "\r\n";  // its CR ends the first part
    filler(2 * kPart + 3 - 1, utf8);
    utf8 += "\xC3\xA9";  // é across the second part's end
    filler(3 * kPart + 3 - 2, utf8);
    utf8 += "\r\r\r\n\r";  // CRs across the third part's end
    filler(3 * kPart + 100, utf8);
    QByteArray windows = utf8.sliced(3) + "\x80\r";  // not UTF-8, ends in a lone CR

    for (const QByteArray& bytes : {utf8, windows}) {
        const bool isUtf8 = bytes.startsWith("\xEF\xBB\xBF");
        SCOPED_TRACE(isUtf8 ? "UTF-8" : "Windows-1252");
        const QString path = scratchFile("long.txt");
        writeFile(path, bytes);
        NoteFileRead read = NoteFileLoad(path);
        ASSERT_TRUE(read.ok);
        EXPECT_TRUE(read.content.crlf);
        QString whole = isUtf8 ? QString::fromUtf8(bytes.sliced(3)) : QString::fromLatin1(bytes);
        if (!isUtf8)
            whole.replace(QChar(0x80), QChar(0x20AC));
        whole.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QTextDocument expected;
        expected.setPlainText(whole);

        QTextDocument doc;
        NoteDocumentFill(&doc, read.content);
        EXPECT_EQ(doc.blockCount(), expected.blockCount());
        EXPECT_TRUE(doc.toPlainText() == expected.toPlainText());
        EXPECT_FALSE(doc.isUndoAvailable());
        EXPECT_EQ(read.content.bytes, bytes);  // kept by the filling that does not release

        QTextDocument released;
        NoteDocumentFillReleasing(&released, read.content);
        EXPECT_TRUE(released.toPlainText() == expected.toPlainText());
        EXPECT_FALSE(released.isUndoAvailable());
        EXPECT_TRUE(released.isUndoRedoEnabled());
    }
}

TEST(NoteFile, UnreadableAndOversizedFilesAreRefusedWithAReason)
{
    EXPECT_FALSE(NoteFileLoad(scratchFile("missing.rtf")).ok);
    EXPECT_FALSE(NoteFileLoad(scratchFile("missing.rtf")).reason.isEmpty());
    EXPECT_FALSE(NoteFileLoad(folders().scratch).ok);

    // Larger than the reader takes: refused before anything is read (a sparse file).
    const QString big = scratchFile("big.rtf");
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(kNoteFileMaxBytes + 1));
    file.close();
    const NoteFileRead read = NoteFileLoad(big);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.reason, "The file is larger than 128 MB.");
}

TEST(NoteFile, WritingKeepsPermissionsFollowsLinksAndReportsFailure)
{
    const QString path = scratchFile("kept.txt");
    writeFile(path, "old");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QString reason;
    QTextDocument document;
    document.setPlainText("new");
    ASSERT_TRUE(NoteFileWrite(path, &document, kNoteTypeText, false, &reason)) << reason.toStdString();
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    const QString link = scratchFile("link.txt");
    ASSERT_TRUE(QFile::link(path, link));
    document.setPlainText("through the link");
    ASSERT_TRUE(NoteFileWrite(link, &document, kNoteTypeText, false, &reason));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(path), "through the link");

    // A path that cannot be written (a folder) is refused with the reason.
    EXPECT_FALSE(NoteFileWrite(folders().scratch, &document, kNoteTypeText, false, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(QDir(folders().scratch).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary left
}
