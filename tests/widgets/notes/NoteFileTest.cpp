#include "widgets/notes/NoteFile.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>

#include <gtest/gtest.h>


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

    // Written as UTF-8, CR LF kept where the file had it.
    QTextDocument doc;
    doc.setPlainText("café\nnaïve");
    EXPECT_EQ(NoteFileBytes(&doc, kNoteTypeText, true), "caf\xC3\xA9\r\nna\xC3\xAFve");
    EXPECT_EQ(NoteFileBytes(&doc, kNoteTypeText, false), "caf\xC3\xA9\nna\xC3\xAFve");
    EXPECT_TRUE(NoteFileBytes(&doc, kNoteTypeRtf, true).startsWith("{\\rtf1"));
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
    ASSERT_TRUE(NoteFileWrite(path, "new", &reason)) << reason.toStdString();
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    const QString link = scratchFile("link.txt");
    ASSERT_TRUE(QFile::link(path, link));
    ASSERT_TRUE(NoteFileWrite(link, "through the link", &reason));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(path), "through the link");

    // A path that cannot be written (a folder) is refused with the reason.
    EXPECT_FALSE(NoteFileWrite(folders().scratch, "x", &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(QDir(folders().scratch).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary left
}
