// The dictionary tool's split of a word file into one empty file per word.

#include "printing/DictionarySplit.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tess;

namespace {

QStringList filesIn(const QString& folder)
{
    // Hidden and system files are listed too, so a word file starting with a dot would still be
    // seen. Sorting by name matches the order of the expected lists.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace

TEST(DictionarySplit, WordsByFileContents)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList files;
        int skipped;
    };
    // Words split on blanks and on CR or LF line ends. A word holding a slash, a backslash, NUL,
    // tab or escape, or one that is . or .., is counted in skipped and makes no file. A repeated
    // word is counted in neither. The byte 0xE9, not valid UTF-8, still yields é.
    const Case cases[] = {
        {"blanks and CR LF", "alpha beta\r\ngamma\r\n", {"alpha", "beta", "gamma"}, 0},
        {"last word without a line end", "alpha beta", {"alpha", "beta"}, 0},
        {"lines ended by LF alone", "alpha\nbeta\ngamma", {"alpha", "beta", "gamma"}, 0},
        {"empty words are ignored", "alpha  beta\r\n\r\n\ngamma", {"alpha", "beta", "gamma"}, 0},
        {"a word twice is one file", "alpha alpha\r\n", {"alpha"}, 0},
        {"unsafe names make no file", "../x a/b a\\b . .. ok", {"ok"}, 5},
        {"8-bit text", "caf\xe9\r\n", {QString::fromUtf8("café")}, 0},
        {"UTF-8 text", "Asunci\xc3\xb3n caf\xc3\xa9\r\n", {QString::fromUtf8("Asunción"), QString::fromUtf8("café")}, 0},
        {"a word holding a NUL", QByteArray("ab\0cd ok\r\n", 10), {"ok"}, 1},
        {"a word holding a tab or an escape", "ab\tcd e\x1b ok", {"ok"}, 2},
        {"empty file", "", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, named after its description, so no case sees another's
        // files.
        const QString base = QDir(test::folders().scratch).filePath(QString::fromLatin1(c.what));
        const QString words = base + QStringLiteral("/words.dct");
        const QString folder = base + QStringLiteral("/Data/Dictionary");
        test::writeFile(words, c.bytes);
        const DictionarySplitResult result = DictionarySplitRun(words, folder);
        EXPECT_EQ(result.outcome, DictionarySplitResult::Outcome::Done);
        EXPECT_EQ(filesIn(folder), c.files);
        // made counts the files written, one per distinct accepted word.
        EXPECT_EQ(result.made, c.files.size());
        EXPECT_EQ(result.skipped, c.skipped);
        // Nothing escaped the folder: the word file's folder holds only it and "Data".
        EXPECT_EQ(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"Data", "words.dct"}));
        EXPECT_EQ(QDir(base + "/Data").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Dictionary"});
    }
}

TEST(DictionarySplit, ExistingWordFilesAreEmptied)
{
    const QString folder = test::folders().scratch + "/Dictionary";
    test::writeFile(folder + "/alpha", "old");
    test::writeFile(test::folders().scratch + "/w.txt", "alpha\r\n");
    // An existing file for the word is cut to zero bytes and counted as made.
    EXPECT_EQ(DictionarySplitRun(test::folders().scratch + "/w.txt", folder).made, 1);
    EXPECT_EQ(QFileInfo(folder + "/alpha").size(), 0);
}

TEST(DictionarySplit, FailuresWriteOrReadNothing)
{
    const QString scratch = test::folders().scratch;
    EXPECT_EQ(DictionarySplitRun(scratch + "/missing.dct", scratch + "/out").outcome,
              DictionarySplitResult::Outcome::FileNotRead);

    // A file where the folder should be: the folder cannot be made, the word file is not read.
    test::writeFile(scratch + "/Data", "a file");
    test::writeFile(scratch + "/w.txt", "alpha\r\n");
    // The word file exists here, so this outcome shows the folder was tried before the word file
    // was read.
    EXPECT_EQ(DictionarySplitRun(scratch + "/w.txt", scratch + "/Data/Dictionary").outcome,
              DictionarySplitResult::Outcome::FolderNotCreated);
}

TEST(DictionarySplit, ProgressReportsEachWholePercentOnce)
{
    QByteArray bytes;
    // The file has 1000 lines but only seven distinct words (w0 to w6), yet 101 reports arrive, 0
    // to 100, each once and in order.
    for (int n = 0; n < 1000; ++n)
        bytes += "w" + QByteArray::number(n % 7) + "\r\n";
    test::writeFile(test::folders().scratch + "/w.txt", bytes);
    QList<int> seen;
    DictionarySplitRun(test::folders().scratch + "/w.txt", test::folders().scratch + "/out",
                       [&](int percent) { seen << percent; });
    ASSERT_EQ(seen.size(), 101);
    for (int n = 0; n <= 100; ++n)
        EXPECT_EQ(seen[n], n);
}
