/*
 * Tests ProfileFile's static read and write of sectioned key=value text files. Reads return a
 * caller's default unless a section and key match without regard to case; a matched value is
 * trimmed and loses one pair of quotes. Writes add new sections and keys in call order and replace
 * a matched line in place, keeping every other line and its line ends. Bad names, oversized files
 * and unusable paths make a write fail without touching the disk. Each test uses its own file in
 * the shared scratch folder, written raw with writeFile and compared byte for byte through
 * readFile.
 */
#include "platform/ProfileFile.h"
#include "support/QtPrinters.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

// Readable QString values in failure messages.

using tess::ProfileFile;

namespace {

using tess::test::writeFile;

QString scratch(const QString& name) { return tess::test::folders().scratch + "/" + name; }

// Gives the text <missing> when the file cannot be opened, so an empty file and an absent one
// never compare equal.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}


}  // namespace

// A read never creates the file; with no default argument the fallback is the empty string.
TEST(ProfileFile, MissingFileSectionOrKeyGivesTheDefault)
{
    const QString path = scratch("preset.kwp");
    EXPECT_EQ(ProfileFile::read(path, "main", "> Main-Color", "65535"), "65535");
    EXPECT_EQ(ProfileFile::read(path, "main", "> Main-Color"), "");
    EXPECT_FALSE(QFileInfo::exists(path)) << "reading creates nothing";
    writeFile(path, "[main]\n> Main-Color=255\n");
    EXPECT_EQ(ProfileFile::read(path, "text", "> Main-Color", "x"), "x");
    EXPECT_EQ(ProfileFile::read(path, "main", "> Bar-Color", "y"), "y");
    EXPECT_EQ(ProfileFile::read(path, "main", "> Main-Color", "y"), "255");
    // The default loses its trailing blanks, as the system's reader returns it.
    EXPECT_EQ(ProfileFile::read(path, "main", "nothing", " 1  "), " 1");
}

// Only blanks and tabs around a section name, key or value are trimmed; blanks inside a key are
// part of it.
TEST(ProfileFile, SectionsAndKeysIgnoreCaseAndValuesAreTrimmed)
{
    const QString path = scratch("preset.kwp");
    writeFile(path, "[Main]\n"
                    ">  Main-Opacity = 0\n"
                    "> Main-Color =   130   \n"
                    "> Main-Contrast=\t42\t\n"
                    "  [ TEXT ]  \n"
                    "> Bar-Font=\"  Trebuchet MS  \"\n"
                    "> Panel-Font='Tahoma'\n"
                    "> Odd=\"half\n"
                    "> Empty=\n"
                    "> Blank=    \n");
    EXPECT_EQ(ProfileFile::read(path, "MAIN", "> main-color"), "130");
    EXPECT_EQ(ProfileFile::read(path, "main", "> MAIN-CONTRAST"), "42");
    // Two blanks after the marker make a different key from one blank, so the single-blank
    // spelling finds nothing and gets the default.
    EXPECT_EQ(ProfileFile::read(path, "main", ">  Main-Opacity"), "0") << "blanks inside a key count";
    EXPECT_EQ(ProfileFile::read(path, "main", "> Main-Opacity", "d"), "d");
    // The header "  [ TEXT ]  " matches " text ": blanks outside and inside the brackets are
    // dropped. Only the outer quotes go, so the inner blanks stay.
    EXPECT_EQ(ProfileFile::read(path, " text ", "> bar-font"), "  Trebuchet MS  ") << "one pair of quotes removed";
    EXPECT_EQ(ProfileFile::read(path, "text", "> Panel-Font"), "Tahoma");
    // An unmatched opening quote is left as part of the value.
    EXPECT_EQ(ProfileFile::read(path, "text", "> Odd"), "\"half");
    // A key that is present with nothing after '=' yields the empty string, not the caller's
    // default.
    EXPECT_EQ(ProfileFile::read(path, "text", "> Empty", "d"), "");
    EXPECT_EQ(ProfileFile::read(path, "text", "> Blank", "d"), "");
}

// Lines before any section, an unclosed '[', lines without '=' or with an empty key, and lines
// starting with ';' are all skipped. Within a section the first of two equal keys wins.
TEST(ProfileFile, GarbageLinesAreIgnoredAndTheFirstSectionCounts)
{
    const QString path = scratch("garbage.kwp");
    writeFile(path, "orphan=before any section\n"
                    "\x01\x02\xff\xfe binary junk\n"
                    "[main\n"
                    "[main]\n"
                    "no equals sign here\n"
                    "=no key\n"
                    "; comment=not a key\n"
                    "> Main-Color=1\n"
                    "> Main-Color=2\n"
                    "[other]\n"
                    "> Main-Color=3\n"
                    "[MAIN]\n"
                    "> Main-Contrast=4\n");
    // An empty section name does not reach the lines that come before the first header.
    EXPECT_EQ(ProfileFile::read(path, "", "orphan", "d"), "d");
    EXPECT_EQ(ProfileFile::read(path, "main", "> Main-Color"), "1");
    EXPECT_EQ(ProfileFile::read(path, "other", "> Main-Color"), "3");
    EXPECT_EQ(ProfileFile::read(path, "main", "> Main-Contrast", "d"), "d") << "only the first [main] is read";
    // A line starting with ';' is a comment even though it holds an '='.
    EXPECT_EQ(ProfileFile::read(path, "main", "; comment", "d"), "d");
    EXPECT_EQ(ProfileFile::read(path, "main", "no equals sign here", "d"), "d");
}

// Starting from no file, each write adds a line. A new key goes at the end of its own section, so
// Main-Contrast lands before [text]; a new section goes at the end of the file. No blanks appear
// around '='.
TEST(ProfileFile, WriteCreatesTheFileSectionsAndKeysInOrder)
{
    const QString path = scratch("new.kwp");
    EXPECT_TRUE(ProfileFile::write(path, "main", "> Main-Color", "13855252"));
    EXPECT_TRUE(ProfileFile::write(path, "main", "> Main-Opacity", "235"));
    EXPECT_TRUE(ProfileFile::write(path, "text", "> Bar-Font", "Tahoma"));
    EXPECT_TRUE(ProfileFile::write(path, "main", "> Main-Contrast", "130"));
    EXPECT_TRUE(ProfileFile::write(path, "preset", "caption", "My preset"));
    EXPECT_EQ(readFile(path), "[main]\n"
                              "> Main-Color=13855252\n"
                              "> Main-Opacity=235\n"
                              "> Main-Contrast=130\n"
                              "[text]\n"
                              "> Bar-Font=Tahoma\n"
                              "[preset]\n"
                              "caption=My preset\n");
    EXPECT_EQ(ProfileFile::read(path, "MAIN", "> MAIN-CONTRAST"), "130");
}

// An existing key keeps its stored spelling; only its line is rewritten. The CR LF ends and the
// missing final line end are kept.
TEST(ProfileFile, RewritingReplacesOneLineAndKeepsEverythingElse)
{
    const QString path = scratch("kept.kwp");
    const QByteArray original = "; made by hand\r\n"
                                "[Main]\r\n"
                                "> Main-Color = 1 \r\n"
                                "junk line\r\n"
                                "\r\n"
                                "[text]\r\n"
                                "> Bar-Font=Tahoma";
    writeFile(path, original);
    EXPECT_TRUE(ProfileFile::write(path, "MAIN", "> MAIN-COLOR", "65535"));
    EXPECT_EQ(readFile(path), QByteArray(original).replace("> Main-Color = 1 ", "> Main-Color=65535"))
        << "the stored key spelling and the CR LF line ends stay";
    // A new key goes after the last non-blank line of its section, here after "junk line" and
    // before the blank line. Adding to the last section first ends its final line.
    EXPECT_TRUE(ProfileFile::write(path, "main", "> Main-Opacity", "200"));
    EXPECT_TRUE(ProfileFile::write(path, "text", "> Bar-Angle", "270"));
    EXPECT_EQ(readFile(path), "; made by hand\r\n"
                              "[Main]\r\n"
                              "> Main-Color=65535\r\n"
                              "junk line\r\n"
                              "> Main-Opacity=200\r\n"
                              "\r\n"
                              "[text]\r\n"
                              "> Bar-Font=Tahoma\r\n"
                              "> Bar-Angle=270\r\n");
    EXPECT_EQ(ProfileFile::read(path, "text", "> bar-font"), "Tahoma");
}

// '=', '[' and ';' inside a value survive. A CR LF pair or a lone LF each become one blank. An
// empty value reads back as empty, and no length limit applies.
TEST(ProfileFile, ValuesRoundTripAndLineBreaksBecomeBlanks)
{
    const QString path = scratch("values.kwp");
    EXPECT_TRUE(ProfileFile::write(path, "preset", "caption", "Größe = ✓ [x] ; y"));
    EXPECT_EQ(ProfileFile::read(path, "preset", "caption"), "Größe = ✓ [x] ; y");
    EXPECT_TRUE(ProfileFile::write(path, "preset", "caption", "two\r\nlines\nhere"));
    EXPECT_EQ(ProfileFile::read(path, "preset", "caption"), "two lines here");
    EXPECT_TRUE(ProfileFile::write(path, "preset", "caption", ""));
    EXPECT_EQ(ProfileFile::read(path, "preset", "caption", "d"), "");
    const QString long500(500, u'x');
    EXPECT_TRUE(ProfileFile::write(path, "preset", "caption", long500));
    EXPECT_EQ(ProfileFile::read(path, "preset", "caption"), long500) << "the caller cuts to its buffer";
}

// A byte that is not valid UTF-8 makes the file read as Latin-1.
TEST(ProfileFile, Latin1FilesAreRead)
{
    const QString path = scratch("latin1.kwp");
    writeFile(path, "[text]\n> Bar-Font=Caf\xe9\n");
    EXPECT_EQ(ProfileFile::read(path, "text", "> Bar-Font"), QString::fromUtf8("Café"));
}

// A write into a missing folder fails without creating it. Names with * ? : | " < > are refused
// here although this system allows them.
TEST(ProfileFile, FailedWritesDoNothing)
{
    EXPECT_FALSE(ProfileFile::write(scratch("missing folder/a.kwp"), "main", "k", "v"));
    EXPECT_FALSE(QFileInfo::exists(scratch("missing folder")));
    for (const char* name : {"a*b.kwp", "what?.kwp", "c:d.kwp", "pipe|.kwp", "quote\".kwp", "<x>.kwp"}) {
        EXPECT_FALSE(ProfileFile::write(scratch(name), "main", "k", "v")) << name;
        EXPECT_FALSE(QFileInfo::exists(scratch(name))) << name;
        EXPECT_EQ(ProfileFile::read(scratch(name), "main", "k", "d"), "d") << name;
    }
    const QString path = scratch("p.kwp");
    // An empty section or key, ']' in a section, '=' in a key, or a line break is refused before
    // any file is made.
    EXPECT_FALSE(ProfileFile::write(path, "", "k", "v"));
    EXPECT_FALSE(ProfileFile::write(path, "main", "", "v"));
    EXPECT_FALSE(ProfileFile::write(path, "ma]in", "k", "v"));
    EXPECT_FALSE(ProfileFile::write(path, "main", "k=1", "v"));
    EXPECT_FALSE(ProfileFile::write(path, "main", "a\nb", "v"));
    EXPECT_FALSE(QFileInfo::exists(path));
    // A folder in place of the file.
    QDir().mkpath(scratch("folder.kwp"));
    EXPECT_FALSE(ProfileFile::write(scratch("folder.kwp"), "main", "k", "v"));
    EXPECT_EQ(ProfileFile::read(scratch("folder.kwp"), "main", "k", "d"), "d");
}

// The file is kMaxFileBytes plus its first two lines, so it is over the limit. The key at its
// start is not read, and the file keeps its size.
TEST(ProfileFile, AnOversizedFileIsNeitherReadNorOverwritten)
{
    const QString path = scratch("big.kwp");
    QByteArray big = "[main]\nk=v\n";
    big += QByteArray(ProfileFile::kMaxFileBytes, ';');
    writeFile(path, big);
    EXPECT_EQ(ProfileFile::read(path, "main", "k", "d"), "d");
    EXPECT_FALSE(ProfileFile::write(path, "main", "k", "w"));
    EXPECT_EQ(readFile(path).size(), big.size());
}

// The 0640 mode survives a write. The listing only holds if the scratch folder starts each test
// empty, and it shows that the replacement went through no file left behind.
TEST(ProfileFile, WritesAreAtomicAndKeepTheFileMode)
{
    const QString path = scratch("mode.kwp");
    writeFile(path, "[main]\nk=1\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    EXPECT_TRUE(ProfileFile::write(path, "main", "k", "2"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(ProfileFile::read(path, "main", "k"), "2");
    EXPECT_EQ(QDir(tess::test::folders().scratch).entryList(QDir::Files), QStringList({"mode.kwp"}))
        << "no temporary file left";
}
