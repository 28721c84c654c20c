// The spell checker through cls_SPL: loading once, the check from the caret with its
// wrapped pass, the panel, Replace, Ignore and Add, the events, saving and the backup.

#include "core/MessageTable.h"
#include "core/SettingsStore.h"
#include "platform/RegistryStore.h"
#include "printing/SpellDictionaryFile.h"
#include "printing/SpellPlainHost.h"
#include "printing/cls_SPL.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSignalSpy>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

using namespace tess;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class SpellCheckerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = test::folders().home;
        QDir().mkpath(notes());
        ASSERT_TRUE(QFile::copy(test::fixture("spell/small.dct"), notes() + "wordsus.dct"));
        QFile::setPermissions(notes() + "wordsus.dct", QFile::ReadOwner | QFile::WriteOwner);
        checker.setProgramFolder(home);
        checker.setInstalledFolders({});
        checker.setSettingReader([this](const QString& name, const QString& defaultText) {
            return settings.value(name, defaultText);
        });
        checker.setHost(&host);
        host.note = &note;
    }

    QString notes() const { return home + "/notes/"; }

    // Starts a check with the caret at the given position.
    void checkFrom(const QString& text, int caret)
    {
        note.setText(text);
        note.select(caret, 0);
        host.requested = true;
        checker.SpellChecker();
    }

    // The words shown, in order, when Ignore is pressed until the check ends.
    QStringList ignoreAll()
    {
        QStringList shown;
        QSignalSpy ended(&checker, &cls_SPL::CompleteSpellCheck);
        for (int guard = 0; ended.isEmpty() && guard < 1000; ++guard) {
            shown << host.unknownTag();
            checker.WordIgnore();
        }
        return shown;
    }

    QString home;
    QHash<QString, QString> settings;
    SpellDocumentNote note;
    SpellPlainHost host;
    cls_SPL checker;
};

}  // namespace

TEST_F(SpellCheckerTest, AllWordsKnownEndsAtOnce)
{
    QSignalSpy complete(&checker, &cls_SPL::CompleteSpellCheck);
    host.replacement = "old";
    checkFrom("the quick brown fox", 0);
    EXPECT_EQ(complete.size(), 1);
    EXPECT_EQ(host.messages, QList<int>{1});
    EXPECT_EQ(note.selectionStart(), 19);   // caret at the text end
    EXPECT_EQ(note.selectionLength(), 0);
    EXPECT_TRUE(host.items.isEmpty());
    EXPECT_FALSE(host.changeEnabled);
    EXPECT_FALSE(host.ignoreEnabled);
    EXPECT_EQ(host.replacement, "");
    EXPECT_TRUE(checker.loaded());
}

TEST_F(SpellCheckerTest, NoMessageWithoutSpellRequested)
{
    note.setText("the fox");
    checker.SpellChecker();
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(SpellCheckerTest, EmptyNoteOrNoNoteDoesNothing)
{
    QSignalSpy complete(&checker, &cls_SPL::CompleteSpellCheck);
    checkFrom("", 0);
    host.note = nullptr;
    checker.SpellChecker();
    EXPECT_EQ(complete.size(), 0);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_FALSE(checker.loaded());
}

TEST_F(SpellCheckerTest, UnknownWordIsSelectedAndShown)
{
    checkFrom("the quick brown fox jumps over the recieve dog and some text here", 0);
    const int at = int(note.text().indexOf("recieve"));
    EXPECT_EQ(note.selectionStart(), at);
    EXPECT_EQ(note.selectionLength(), 7);
    EXPECT_EQ(host.unknownTagText, "recieve");
    // Seven words before (eight at most) and five after (six at most): the whole note.
    EXPECT_EQ(host.unknownText, note.text());
    EXPECT_EQ(host.unknownText.mid(host.unknownRedStart, host.unknownRedLength), "recieve");
    EXPECT_TRUE(host.includeEnabled);
    // receive, recipe, receipt and recover share recieve's code 621000 (only the first six
    // characters count); recipe shares the most with it ("reci").
    EXPECT_EQ(host.items, (QStringList{"receive", "recipe", "receipt", "recover"}));
    EXPECT_EQ(host.replacement, "recipe");
    EXPECT_EQ(host.selectedIndex, 1);
    EXPECT_TRUE(host.listEnabled);
    EXPECT_TRUE(host.listVisible);
    EXPECT_TRUE(host.changeEnabled);
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(SpellCheckerTest, CaretAtTheEndChecksFromTheStartWithoutWrap)
{
    checkFrom("zqa the zqb", 11);
    EXPECT_EQ(host.unknownTagText, "zqa");
    EXPECT_EQ(checker.wrapPosition(), -1);
    EXPECT_EQ(ignoreAll(), (QStringList{"zqa", "zqb"}));
    EXPECT_EQ(host.messages, QList<int>{1});
}

TEST_F(SpellCheckerTest, CaretAtPositionOneStartsAtTheStart)
{
    checkFrom("zqa the zqb", 1);
    EXPECT_EQ(ignoreAll(), (QStringList{"zqa", "zqb"}));
}

TEST_F(SpellCheckerTest, CaretInTheMiddleWrapsOnce)
{
    // zqa at 10, zqb at 39, zqc at 43; the check starts at 40 (inside zqb).
    const QString text = QStringLiteral("the quick zqa the the the the the the  zqb zqc");
    ASSERT_EQ(text.indexOf("zqa"), 10);
    ASSERT_EQ(text.indexOf("zqb"), 39);
    checkFrom(text, 40);
    EXPECT_EQ(checker.wrapPosition(), 39);
    // The first pass starts at the caret ("qb", the rest of zqb), the wrapped pass finds zqa
    // and does not examine zqb, which starts one character before the starting place.
    EXPECT_EQ(ignoreAll(), (QStringList{"qb", "zqc", "zqa"}));
    EXPECT_EQ(note.selectionStart(), text.size());
}

TEST_F(SpellCheckerTest, SelectionDecidesTheStart)
{
    // Selection 10..15 ("b the"): d = 10 - 5 - 1 = 4, so the check starts just after the
    // selection and its wrapped pass takes the tokens that start before position 9.
    checkFrom("zqa the zqb the zqc", 0);
    note.select(10, 5);
    checker.SpellChecker();
    EXPECT_EQ(host.unknownTagText, "zqc");
    EXPECT_EQ(checker.wrapPosition(), 9);
    EXPECT_EQ(ignoreAll(), (QStringList{"zqc", "zqa", "zqb"}));

    // Selection 8..15: d = 8 - 7 - 1 = 0, so the check starts at the text start.
    note.select(8, 7);
    checker.SpellChecker();
    EXPECT_EQ(checker.wrapPosition(), -1);
    EXPECT_EQ(ignoreAll(), (QStringList{"zqa", "zqb", "zqc"}));
}

TEST_F(SpellCheckerTest, ShorterTextDuringTheWrappedPassStopsAtItsEnd)
{
    checkFrom("zqa the the the the zqb", 16);
    EXPECT_EQ(host.unknownTagText, "zqb");
    note.setText("the");
    note.select(3, 0);
    checker.WordIgnore();   // wrap limit 15 lies beyond the text: the pass ends at its end
    EXPECT_EQ(host.messages, QList<int>{1});
}

TEST_F(SpellCheckerTest, ReplaceWritesTheReplacementAndGoesOn)
{
    QSignalSpy change(&checker, &cls_SPL::BeforeChange);
    checkFrom("the recieve fox zqa", 0);
    host.replacement = "receive";
    checker.WordChng();
    EXPECT_EQ(note.text(), "the receive fox zqa");
    ASSERT_EQ(change.size(), 1);
    EXPECT_EQ(change.at(0).at(0).toBool(), false);
    EXPECT_EQ(host.unknownTagText, "zqa");
}

TEST_F(SpellCheckerTest, ReplaceWithEmptyTextDeletesTheWord)
{
    checkFrom("the zqa fox", 0);
    host.replacement.clear();
    checker.WordChng();
    EXPECT_EQ(note.text(), "the  fox");
    EXPECT_EQ(host.messages, QList<int>{1});
}

TEST_F(SpellCheckerTest, ReplaceOnlyWhileTheSelectionHoldsTheWordShown)
{
    // Mended fault: the user moved the selection to "the" before Replace.
    checkFrom("the zqa fox", 0);
    note.select(0, 3);
    host.replacement = "dog";
    checker.WordChng();
    EXPECT_EQ(note.text(), "the zqa fox");
    EXPECT_EQ(host.unknownTagText, "zqa");   // moved on from the selection's end, as Ignore does
    EXPECT_EQ(note.selectionStart(), 4);

    // The word's place now holds other text.
    note.select(4, 3);
    note.replaceSelection("fox");
    note.select(4, 3);
    checker.WordChng();
    EXPECT_EQ(note.text(), "the fox fox");

    // After the end of a check nothing is shown: Replace changes nothing.
    checkFrom("the fox", 0);
    note.select(0, 3);
    host.replacement = "zzz";
    checker.WordChng();
    EXPECT_EQ(note.text(), "the fox");
}

TEST_F(SpellCheckerTest, AddTakesEffectWithinTheSameCheck)
{
    QSignalSpy add(&checker, &cls_SPL::BeforeAdd);
    checkFrom("zork the zork Zork ZORK. zqa", 0);
    EXPECT_EQ(host.unknownTagText, "zork");
    checker.WordAdd();
    ASSERT_EQ(add.size(), 1);
    EXPECT_EQ(add.at(0).at(0).toBool(), false);
    // zork, Zork and ZORK (trimmed from "ZORK.", looked up as capitals are ignored) pass.
    EXPECT_EQ(host.unknownTagText, "zqa");
    EXPECT_EQ(checker.addedWords(), QStringList{"zork"});
    // The word is in the dictionary file at once.
    EXPECT_TRUE(fileBytes(notes() + "wordsus.dct").endsWith("\nzork\r\n"));
    EXPECT_EQ(checker.addedWordsWritten(), 1);
    EXPECT_FALSE(checker.changed());
}

TEST_F(SpellCheckerTest, AddedCapitalisedWordMatchesOnlyItself)
{
    checkFrom("Zork zork Zork", 0);
    checker.WordAdd();
    EXPECT_EQ(host.unknownTagText, "zork");
    EXPECT_EQ(note.selectionStart(), 5);
    EXPECT_EQ(ignoreAll(), QStringList{"zork"});
}

TEST_F(SpellCheckerTest, AddingAWordTheGroupHoldsChangesNothing)
{
    checker.DatabaseLoadCheck();
    checker.WordAddUser("fox");
    EXPECT_FALSE(checker.changed());
    EXPECT_TRUE(checker.addedWords().isEmpty());
    checker.WordAddUser("Fox");   // another case: stored, saved lower-cased
    EXPECT_TRUE(checker.changed());
    checker.WordAddUser("");
    checker.WordAddUser("two\r\nlines");
    EXPECT_EQ(checker.addedWords(), QStringList{"Fox"});
}

TEST_F(SpellCheckerTest, EndOfCheckRepeatsEventAndMessageButResetsThePanelOnce)
{
    QSignalSpy complete(&checker, &cls_SPL::CompleteSpellCheck);
    checkFrom("the fox", 0);
    host.items = {"kept"};
    host.selectedIndex = 0;
    checker.WordIgnore();
    EXPECT_EQ(complete.size(), 2);
    EXPECT_EQ(host.messages, (QList<int>{1, 1}));
    EXPECT_EQ(host.items, QStringList{"kept"});
}

TEST_F(SpellCheckerTest, IgnoreBeforeAnyCheckResetsThePanel)
{
    note.setText("the fox");
    note.select(0, 0);
    host.items = {"x"};
    checker.WordIgnore();
    EXPECT_EQ(note.selectionStart(), 7);
    EXPECT_TRUE(host.items.isEmpty());
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(SpellCheckerTest, NoteClosedDuringTheCheck)
{
    auto* other = new SpellDocumentNote(QStringLiteral("zqa the zqb"));
    other->select(0, 0);
    host.note = other;
    checker.SpellChecker();
    EXPECT_EQ(host.unknownTagText, "zqa");
    delete other;
    host.note = &note;
    note.setText("the");
    checker.WordIgnore();   // no scan box any more: the check ends
    EXPECT_EQ(checker.scanBox(), nullptr);
}

TEST_F(SpellCheckerTest, DictionaryLoadedOncePerRun)
{
    checker.DatabaseLoadCheck();
    const int words = checker.dictionary().wordCount();
    EXPECT_GT(words, 20);
    settings["Spell Checker Language Version"] = "wordsuk.dct";
    checker.DatabaseLoadCheck();
    EXPECT_EQ(checker.dictionary().wordCount(), words);
}

TEST_F(SpellCheckerTest, LoadOnFirstOffLoadsAtTheScanStart)
{
    settings["Spell Check Load on First"] = "False";
    checkFrom("the fox", 0);
    EXPECT_TRUE(checker.loaded());
    EXPECT_EQ(host.messages, QList<int>{1});
}

// Without a dictionary nothing is checked (every word would read as unknown), and the
// message says which dictionary and why: none to be found, or its copy from the installed
// program failed. Once it can be had, the next check loads it.
TEST_F(SpellCheckerTest, MissingDictionaryChecksNothingAndSaysWhy)
{
    const QString path = notes() + "wordsus.dct";
    QFile::remove(path);
    checkFrom("the fox", 0);
    EXPECT_TRUE(checker.loaded());
    EXPECT_TRUE(checker.dictionaryMissing());
    EXPECT_EQ(host.messages, QList<int>{kInformationDictionaryMissing});
    EXPECT_EQ(host.details.value(0), FileProblemDetail(path, strerror(ENOENT)));
    EXPECT_EQ(host.unknownTagText, "");
    EXPECT_TRUE(host.items.isEmpty());
    EXPECT_EQ(note.selectionStart(), 0);
    EXPECT_FALSE(host.includeEnabled);

    // The installed copy is there, but the disk takes no file of its size.
    const QString installed = test::folders().scratch + "/share/tessarine/notes";
    writeBytes(installed + "/wordsus.dct", QByteArray("the\r\nfox\r\n").repeated(20));
    checker.setInstalledFolders({installed});
    {
        test::FileSizeLimit full(64);
        ASSERT_TRUE(full.active());
        checkFrom("the fox", 0);
    }
    EXPECT_EQ(host.messages, (QList<int>{kInformationDictionaryMissing, kInformationDictionaryMissing}));
    EXPECT_EQ(host.details.value(1), FileProblemDetail(path, strerror(EFBIG)));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QDir(notes()).entryList(QDir::Files | QDir::Hidden), QStringList());   // no part of a copy

    checkFrom("the fox", 0);
    EXPECT_FALSE(checker.dictionaryMissing());
    EXPECT_EQ(host.messages.value(2), 1);   // every word known
}

TEST_F(SpellCheckerTest, InstalledDictionaryIsCopiedOnFirstUse)
{
    QFile::remove(notes() + "wordsus.dct");
    const QString installed = test::folders().scratch + "/share/tessarine/notes";
    writeBytes(installed + "/wordsus.dct", "zqa\r\nthe\r\n");
    checker.setInstalledFolders({installed});
    checkFrom("zqa the", 0);
    EXPECT_EQ(host.messages, QList<int>{1});
    EXPECT_EQ(fileBytes(notes() + "wordsus.dct"), "zqa\r\nthe\r\n");
}

// A program folder of its own ($TESSARINE_HOME), far from the build tree and any install:
// the dictionary that comes with the program reaches it on first use.
TEST(SpellCheckerFreshFolder, TheDictionaryThatComesWithTheProgramIsCopiedThere)
{
    if (!QFile::exists(":/notes/wordsus.dct"))
        GTEST_FAIL() << "built without the word lists";
    const QString home = test::folders().scratch + "/fresh-home";
    const QByteArray before = qgetenv("TESSARINE_HOME");
    qputenv("TESSARINE_HOME", home.toLocal8Bit());
    // The checker goes first: it leaves the note and the host it works with behind it.
    SpellDocumentNote note;
    SpellPlainHost host;
    cls_SPL checker;
    checker.setHost(&host);
    host.note = &note;
    note.setText("receive");
    note.select(0, 0);
    host.requested = true;
    checker.SpellChecker();
    qputenv("TESSARINE_HOME", before);
    EXPECT_FALSE(checker.dictionaryMissing());
    EXPECT_EQ(host.messages, QList<int>{1});  // every word known
    EXPECT_TRUE(QFileInfo(home + "/notes/wordsus.dct").isWritable());
}

TEST_F(SpellCheckerTest, DictionaryNameMustBeAPlainDctFileName)
{
    EXPECT_EQ(checker.dictionaryPath(), notes() + "wordsus.dct");
    settings["Spell Checker Language Version"] = "wordsuk.dct";
    EXPECT_EQ(checker.dictionaryPath(), notes() + "wordsuk.dct");
    for (const char* bad : {"../../secret.dct", "/etc/x.dct", "a\\b.dct", "words.txt", "", "..", "x\x01.dct"}) {
        settings["Spell Checker Language Version"] = QString::fromLatin1(bad);
        EXPECT_EQ(checker.dictionaryPath(), notes() + "wordsus.dct") << bad;
    }
    EXPECT_EQ(SpellDictionaryFileName(" mine.dct "), "mine.dct");
}

TEST_F(SpellCheckerTest, SaveAppendsEachAddedWordOnce)
{
    QSignalSpy saved(&checker, &cls_SPL::BeforeSave);
    const QByteArray original = fileBytes(notes() + "wordsus.dct");
    checker.DatabaseLoadCheck();

    checker.DatabaseSave();   // nothing added: nothing written, the event all the same
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(fileBytes(notes() + "wordsus.dct"), original);

    checker.WordAddUser("Zork");
    checker.DatabaseSave();
    EXPECT_EQ(fileBytes(notes() + "wordsus.dct"), original + "zork\r\n");
    EXPECT_FALSE(checker.changed());

    // Mended fault: the second closing appends only the second word.
    checker.WordAddUser("blah");
    checker.DatabaseSave();
    EXPECT_EQ(fileBytes(notes() + "wordsus.dct"), original + "zork\r\nblah\r\n");
    checker.DatabaseSave();
    EXPECT_EQ(fileBytes(notes() + "wordsus.dct"), original + "zork\r\nblah\r\n");
    EXPECT_EQ(saved.size(), 4);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_FALSE(QFile::exists(notes() + kSpellBackupFile));

    // The next run reads the words back.
    cls_SPL next;
    next.setProgramFolder(home);
    next.setInstalledFolders({});
    next.setSettingReader([](const QString&, const QString& d) { return d; });
    next.DatabaseLoadCheck();
    EXPECT_TRUE(next.WordCheck("zork"));
    EXPECT_TRUE(next.WordCheck("Blah"));
}

TEST_F(SpellCheckerTest, SaveGoesToTheDictionaryNamedAtThatMoment)
{
    checker.DatabaseLoadCheck();
    writeBytes(notes() + "wordsuk.dct", "colour");   // last line without an end
    settings["Spell Checker Language Version"] = "wordsuk.dct";
    checker.WordAddUser("zork");
    checker.DatabaseSave();
    EXPECT_EQ(fileBytes(notes() + "wordsuk.dct"), "colour\r\nzork\r\n");
}

TEST_F(SpellCheckerTest, FailedAppendShowsMessage7AndWritesTheBackup)
{
    checker.DatabaseLoadCheck();
    // The dictionary's place is taken by a folder: the append fails.
    QFile::remove(notes() + "wordsus.dct");
    QDir().mkpath(notes() + "wordsus.dct");
    checker.WordAddUser("Zork");
    checker.DatabaseSave();
    EXPECT_EQ(host.messages, QList<int>{7});
    EXPECT_EQ(host.details.value(0), FileProblemDetail(notes() + "wordsus.dct", strerror(EISDIR)));
    EXPECT_EQ(fileBytes(notes() + kSpellBackupFile), "zork\r\n");
    EXPECT_TRUE(checker.changed());
    EXPECT_EQ(checker.addedWordsWritten(), 0);
    EXPECT_TRUE(checker.WordCheck("Zork"));

    // The words not yet written stay pending: the next save writes them, once.
    QDir(notes() + "wordsus.dct").removeRecursively();
    writeBytes(notes() + "wordsus.dct", "the\r\n");
    checker.DatabaseSave();
    EXPECT_EQ(fileBytes(notes() + "wordsus.dct"), "the\r\nzork\r\n");
    EXPECT_FALSE(checker.changed());
    checker.WordAddUser("blah");
    checker.DatabaseSave();
    EXPECT_EQ(fileBytes(notes() + "wordsus.dct"), "the\r\nzork\r\nblah\r\n");
    EXPECT_EQ(host.messages, QList<int>{7});
}

TEST_F(SpellCheckerTest, MissingDictionaryAtSaveGoesToTheBackup)
{
    checker.DatabaseLoadCheck();
    QFile::remove(notes() + "wordsus.dct");
    checker.WordAddUser("zork");
    checker.DatabaseSave();
    EXPECT_EQ(host.messages, QList<int>{7});
    EXPECT_EQ(host.details.value(0), FileProblemDetail(notes() + "wordsus.dct", strerror(ENOENT)));
    EXPECT_FALSE(QFile::exists(notes() + "wordsus.dct"));   // no stub dictionary
    EXPECT_EQ(fileBytes(notes() + kSpellBackupFile), "zork\r\n");
}

TEST_F(SpellCheckerTest, ADictionaryThatCannotBeWrittenGivesMessage7)
{
    checker.DatabaseLoadCheck();
    const QByteArray original = fileBytes(notes() + "wordsus.dct");
    checker.WordAddUser("zork");
    {
        // The disk holds no file larger than the dictionary: the dictionary with the new
        // word cannot be written, the short backup can.
        test::FileSizeLimit full(rlim_t(original.size()));
        ASSERT_TRUE(full.active());
        checker.DatabaseSave();
    }
    EXPECT_EQ(host.messages, QList<int>{7});
    EXPECT_EQ(fileBytes(notes() + kSpellBackupFile), "zork\r\n");
    EXPECT_EQ(fileBytes(notes() + "wordsus.dct"), original);
}

TEST(SpellCheckerSettings, ReadFromTheSettingsStore)
{
    RegistryStore::reload();   // the fresh settings folder of this test
    const QString key = RegistryBaseKey() + "fnte_IDX\\Details";
    ASSERT_TRUE(RegistryValueSet(Hive::CurrentUser, key, "Spell Checker Language Version", "wordsuk.dct"));
    ASSERT_TRUE(RegistryValueSet(Hive::CurrentUser, key, "Spell Capitals Check", "0"));
    cls_SPL checker;
    EXPECT_EQ(checker.programFolder(), QDir(test::folders().home).absolutePath());
    EXPECT_TRUE(checker.dictionaryPath().endsWith("/notes/wordsuk.dct"));
    const SpellOptions options = checker.options();
    EXPECT_TRUE(options.ignoreNumbers);
    EXPECT_FALSE(options.ignoreCapitals);
    EXPECT_TRUE(options.ignoreSpecial);
}

TEST(SpellCheckTool, PrintsEachUnknownWordWithItsSuggestions)
{
    const QString tool = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../tools/spell-check/spell-check");
    if (!QFileInfo(tool).isExecutable())
        GTEST_FAIL() << "tools/spell-check is not built";
    const QString text = test::folders().scratch + "/note.txt";
    writeBytes(text, "The quick brwn fox.\nI recieve NASA, e.g. 2nd zqx Zzyzx\n");
    QProcess process;
    process.start(tool, {"-d", test::fixture("spell/small.dct"), text});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);   // unknown words were found
    // zqx shares its code with quick, but no entry begins "zq"; no entry has Zzyzx's code.
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()),
              "brwn: brown\n"
              "recieve: receive, recipe, receipt, recover\n"
              "zqx: None Found\n"
              "Zzyzx: Zzyzx\n");

    process.start(tool, {"-l", "-d", test::fixture("spell/small.dct"), text});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), "brwn\nrecieve\nzqx\nZzyzx\n");

    // All words known, and no word at all (an empty file, as an empty note): nothing printed.
    for (const QByteArray& bytes : {QByteArray("the fox\n"), QByteArray()}) {
        writeBytes(text, bytes);
        process.start(tool, {"-d", test::fixture("spell/small.dct"), text});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << bytes.constData();
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), "") << bytes.constData();
    }
}
