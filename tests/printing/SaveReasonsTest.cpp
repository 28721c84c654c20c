// What the user reads when a file of the program's own cannot be written on a full disk or
// past the file size limit: the spelling dictionary (a word appended at Add, the words
// written again when the editor closes and at the program's exit) and the theme presets
// (a new one, one replaced).
// Each names the file and the system's reason, leaves the old file whole, and once there
// is room the save succeeds with nothing lost.

#include "core/MessageTable.h"
#include "core/mlib_MSG.h"
#include "printing/SpellDictionaryFile.h"
#include "printing/SpellPlainHost.h"
#include "printing/SpellWordsExit.h"
#include "printing/cls_SPL.h"
#include "support/FailingFolder.h"
#include "support/TestEnvironment.h"
#include "theme/ThemePresetFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <memory>

using namespace tess;
using namespace tess::test;

namespace {

// A dictionary larger than the file size limit's 64 bytes, so that adding to it fails.
const QByteArray kDictionary = QByteArray("the\r\nfox\r\njumps\r\nover\r\n").repeated(4);

// One save: what it writes into a folder that fails, and what it tells.
struct SaveCase {
    const char* what;
    const char* file;   // inside the folder
    QByteArray old;     // the file before, empty for none
    // Saves into the folder; returns the text the user reads, empty when saved. `again`
    // is called once the failure is over and saves once more.
    std::function<QString(const QString& folder)> save;
    std::function<QString(const QString& folder)> again;
    // What the file holds after the second save.
    QByteArray after;
};

// A spell checker working in the folder as its program folder, with a word shown in its
// panel to add.
struct Speller {
    explicit Speller(const QString& folder)
    {
        checker.setProgramFolder(folder);
        checker.setInstalledFolders({});
        checker.setSettingReader([](const QString&, const QString& defaultText) { return defaultText; });
        checker.setHost(&host);
        checker.DatabaseLoadCheck();
    }
    // The message 7 detail shown, empty when none.
    QString told() const
    {
        const int at = int(host.messages.lastIndexOf(7));
        return at < 0 ? QString() : host.details.value(at);
    }

    SpellPlainHost host;
    cls_SPL checker;
};

// The questions asked while it lives, answered in turn by `answers` (then Cancel).
struct Questions {
    explicit Questions(QList<int> answers)
    {
        m_previous = MessageBoxInstall({.show = {}, .ask = [this, answers](int n, QWidget*, const QString&, const QString& detail) {
            numbers << n;
            details << detail;
            return answers.value(numbers.size() - 1, kAnswerCancel);
        }});
    }
    ~Questions() { MessageBoxInstall(m_previous); }
    Questions(const Questions&) = delete;
    Questions& operator=(const Questions&) = delete;

    QList<int> numbers;
    QStringList details;

private:
    MessageBoxCalls m_previous;
};

ThemeValues presetValues()
{
    ThemeValues values;
    values.MainColor = 255;
    values.BarFont = QStringLiteral("Tahoma");
    values.PanelFont = QStringLiteral("Tahoma");
    return values;
}

QString presetSave(const QString& folder)
{
    QString reason;
    const ThemePresetSaveResult result = ThemePresetSave(folder, QStringLiteral("Sea"), presetValues(), &reason);
    return ThemePresetSaveMessage(result, ThemePresetPath(folder, QStringLiteral("Sea")), reason);
}

}  // namespace

TEST(SaveReasons, EverySaveNamesTheFileAndTheSystemsReasonAndLosesNothing)
{
    // Kept from one case's failing save to its save once there is room again.
    std::unique_ptr<Speller> speller;
    const SaveCase cases[] = {
        {"dictionary, a word added", "notes/wordsus.dct", kDictionary,
         [&](const QString& folder) {
             speller = std::make_unique<Speller>(folder);
             speller->host.setUnknownTag(QStringLiteral("Zork"));
             speller->checker.WordAdd();
             // The word is known all the same, and waits to be written.
             EXPECT_TRUE(speller->checker.WordCheck(QStringLiteral("Zork")));
             EXPECT_TRUE(speller->checker.changed());
             return speller->told();
         },
         [&](const QString&) {
             speller->host.messages.clear();
             speller->host.details.clear();
             speller->host.setUnknownTag(QStringLiteral("blah"));
             speller->checker.WordAdd();
             return speller->told();
         },
         kDictionary + "zork\r\nblah\r\n"},
        {"dictionary, the editor closing", "notes/wordsus.dct", kDictionary,
         [&](const QString& folder) {
             speller = std::make_unique<Speller>(folder);
             speller->checker.WordAddUser(QStringLiteral("Zork"));
             speller->checker.DatabaseSave();
             EXPECT_TRUE(speller->checker.WordCheck(QStringLiteral("Zork")));
             return speller->told();
         },
         [&](const QString&) {
             speller->host.messages.clear();
             speller->host.details.clear();
             speller->checker.DatabaseSave();
             return speller->told();
         },
         kDictionary + "zork\r\n"},
        {"dictionary, at the exit", "notes/wordsus.dct", kDictionary,
         [&](const QString& folder) {
             speller = std::make_unique<Speller>(folder);
             speller->checker.WordAddUser(QStringLiteral("Zork"));
             // Tried again while the disk is still full, then the exit is cancelled: the
             // program runs on with the word.
             const Questions questions({kAnswerYes, kAnswerCancel});
             EXPECT_FALSE(SpellWordsExitSave(&speller->checker, nullptr));
             EXPECT_EQ(questions.numbers, (QList<int>{kQuestionWordsNotSaved, kQuestionWordsNotSaved}));
             EXPECT_TRUE(speller->checker.wordsPending());
             EXPECT_TRUE(speller->checker.WordCheck(QStringLiteral("Zork")));
             return questions.details.value(1);
         },
         [&](const QString&) {
             const Questions questions({});
             EXPECT_TRUE(SpellWordsExitSave(&speller->checker, nullptr));
             EXPECT_FALSE(speller->checker.wordsPending());
             return questions.details.join(QStringLiteral("\r\n"));
         },
         kDictionary + "zork\r\n"},
        {"preset, a new one", "Sea.kwp", QByteArray(), presetSave, presetSave, QByteArray()},
        {"preset, replacing one", "Sea.kwp", "[main]\n> Main-Color=1\n", presetSave, presetSave, QByteArray()},
    };
    const QByteArray savedPreset = [] {
        const QString folder = folders().scratch + "/preset-as-saved";
        QDir().mkpath(folder);
        EXPECT_EQ(presetSave(folder), QString());
        return readFile(folder + "/Sea.kwp");
    }();
    int number = 0;
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        FailingFoldersEach(
            {FailingFolder::NoSpace, FailingFolder::TooLarge}, QStringLiteral("case-%1").arg(++number), c.file,
            [&](const QString& folder) {
                if (!c.old.isEmpty())
                    writeFile(folder + u'/' + c.file, c.old);
            },
            [&](FailingFolder& failing, const QString& folder) {
                const QString path = folder + u'/' + c.file;
                const QString told = c.save(folder);
                EXPECT_TRUE(told.contains(FileProblemDetail(path, failing.expectedReason()))) << told.toStdString();
                EXPECT_EQ(readFile(path), c.old);
                QStringList left = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden);
                left.removeAll(QFileInfo(path).fileName());
                left.removeAll(QStringLiteral("filler"));
                left.removeAll(kSpellBackupFile);
                EXPECT_EQ(left, QStringList()) << "a part of a new file was left";
                failing.lift();
                EXPECT_EQ(c.again(folder), QString());
                EXPECT_EQ(readFile(path), c.after.isEmpty() ? savedPreset : c.after);
                speller.reset();
            });
    }
}

// At the exit with the disk still full, "Do not save" ends the program without the words:
// no later save tries them again, nothing more is told, and the dictionary stays whole.
TEST(SaveReasons, DoNotSaveAtTheExitGivesTheWordsUp)
{
    const QString folder = folders().scratch + "/exit-do-not-save";
    FailingFolder full(FailingFolder::NoSpace, folder, "notes/wordsus.dct",
                       [](const QString& at) { writeFile(at + "/notes/wordsus.dct", kDictionary); });
    ASSERT_TRUE(full.ready()) << full.name().toStdString();
    Speller speller(folder);
    speller.checker.WordAddUser(QStringLiteral("Zork"));
    {
        const Questions questions({kAnswerNo});
        EXPECT_TRUE(SpellWordsExitSave(&speller.checker, nullptr));
        EXPECT_EQ(questions.numbers, QList<int>{kQuestionWordsNotSaved});
    }
    EXPECT_FALSE(speller.checker.wordsPending());
    speller.checker.DatabaseSave();
    EXPECT_EQ(speller.host.messages, QList<int>());
    EXPECT_EQ(readFile(folder + "/notes/wordsus.dct"), kDictionary);
}
