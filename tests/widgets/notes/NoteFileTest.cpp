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
        {QByteArray("bin\0\x01\xFF", 6), nullptr, "Windows-1252", false},  // a binary file opens as text
    };
    for (const Case& c : cases) {
        const QString path = scratchFile("note.txt");
        writeFile(path, c.bytes);
        const NoteFileRead read = NoteFileLoad(path);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.content.encoding, c.encoding);
        EXPECT_EQ(read.content.crlf, c.crlf);
        if (c.text) {
            EXPECT_EQ(read.content.text, QString::fromUtf8(c.text));
        }
    }

    // Written as UTF-8, CR LF kept where the file had it.
    QTextDocument doc;
    doc.setPlainText("café\nnaïve");
    EXPECT_EQ(NoteFileBytes(&doc, kNoteTypeText, true), "caf\xC3\xA9\r\nna\xC3\xAFve");
    EXPECT_EQ(NoteFileBytes(&doc, kNoteTypeText, false), "caf\xC3\xA9\nna\xC3\xAFve");
    EXPECT_TRUE(NoteFileBytes(&doc, kNoteTypeRtf, true).startsWith("{\\rtf1"));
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
