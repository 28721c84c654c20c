/*
 * Tests the note find-and-replace code at two levels: the string functions NoteSearchFind and
 * NoteReplaceHits called directly, and the find panel driven by real clicks and typing on its
 * controls. The panel tests share the static FindPanel::FindStart and FindTextLast with the panel,
 * and the fixture's SetUp resets both. Each message the panel shows is read from the fixture's
 * shown list as a pair of a number and a text. When TESS_NOTE_FIND names a command-line tool, a
 * last test runs it as a separate process and checks its exit status, standard output and standard
 * error for the same kinds of searches.
 */
#include "NotesPanelFixture.h"

#include "core/SettingsStore.h"
#include "support/RealInput.h"
#include "support/TestEnvironment.h"
#include "widgets/notes/FindPanel.h"
#include "widgets/notes/NoteSearch.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTextEdit>

using namespace tess;
using namespace tess::test;

namespace {

// Find panel fixture whose helpers type into the panel's combo boxes the way a user does.
class NotesFind : public NotesPanelTest {
protected:
    void SetUp() override
    {
        NotesPanelTest::SetUp();
        // FindStart is static, so a test that leaves it past a hit would move the first search of
        // the next test.
        FindPanel::FindStart = 0;
        FindTextLast.clear();
    }
    // Texts as the user types them: a click into the box, the old text selected and typed
    // over (or deleted).
    void findWhat(const QString& text) { setText("cboFINDWHAT", text); }
    void replaceWith(const QString& text) { setText("cboREPLACEWITH", text); }
    void setText(const char* combo, const QString& text)
    {
        auto* box = control<ComboBox>(combo);
        // Returning early matters when the box must stay empty: the replace box takes no typing
        // while the find text is empty, so typing nothing into it would fail the enabled
        // assertion.
        if (box->Text() == text)
            return;
        // The box makes its edit field when its panel first shows it.
        openPanelHolding(box);
        auto* line = box->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        ASSERT_TRUE(line->isEnabled()) << combo << " takes no typing";
        ASSERT_TRUE(activate(editor));
        clickOn(line);
        // The box's list takes the focus and hands the keys to its line.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && (focus == line || focus->isAncestorOf(line))) << combo;
        // Selecting all makes the typed keys replace the old text instead of adding to it.
        line->selectAll();
        // An empty text cannot be typed, so Delete removes the selected old text instead.
        if (text.isEmpty())
            typeKey(Qt::Key_Delete);
        else
            typeText(text);
        ASSERT_EQ(line->text(), text) << combo;
    }
    bool enabled(const char* name) const { return control(name)->Enabled(); }
};

}  // namespace

TEST(NoteSearch, FindsWithTheOptions)
{
    const QString text = "cat catalogue cat";
    struct Case { const char* what; int options; QList<int> hits; } cases[] = {
        {"cat", 0, {0, 4, 14}},
        {"cat", kSearchWholeWords, {0, 14}},
        {"Cat", kSearchMatchCase, {}},
        {"Cat", 0, {0, 4, 14}},
        {"log", kSearchWholeWords, {}},
        {"", 0, {}},
    };
    for (const Case& c : cases) {
        QList<int> hits;
        // The next search starts after the whole hit, so hits never overlap. The empty find text
        // must return -1 at once, or from would never advance and the loop would not end.
        for (int from = 0, at; (at = NoteSearchFind(text, QString(c.what), from, c.options)) >= 0; from = at + int(strlen(c.what)))
            hits << at;
        EXPECT_EQ(hits, c.hits) << c.what << " " << c.options;
    }
    // The text is 17 characters long, so a start of 18 lies past its end.
    EXPECT_EQ(NoteSearchFind(text, u"cat", 18, 0), -1);  // beyond the end
}

TEST(NoteSearch, ReplaceAllGoesOnAfterEachReplacement)
{
    // Hits are positions in the original text: in "a a" the second "a" stays at 2, though after
    // the first replacement it would sit at 3.
    struct Case { const char* text; const char* what; const char* with; int from; int options; QList<int> hits; } cases[] = {
        {"a a", "a", "aa", 0, 0, {0, 2}},
        {"aaaa", "aa", "b", 0, 0, {0, 2}},
        {"cat cat cat", "cat", "dog", 3, 0, {4, 8}},
        {"x", "y", "z", 0, 0, {}},
        // Whole words: next to a replacement the replacement's letter counts.
        {"a-a", "a", "b", 0, kSearchWholeWords, {0, 2}},
        {"ab", "a", "", 0, kSearchWholeWords, {}},
        {"--", "-", "x", 0, kSearchWholeWords, {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoteReplaceHits(QString(c.text), QString(c.what), QString(c.with), c.from, c.options), c.hits) << c.text;
}

// Each click selects the next hit and enables Replace; the click after the last hit shows a
// message and starts over from 0.
TEST_F(NotesFind, FindNextWalksThroughTheNoteThenStartsAgain)
{
    box()->setText("cat catalogue cat");
    findWhat("cat");
    for (int expected : {0, 4, 14}) {
        click("btnFINDNEXT");
        EXPECT_EQ(box()->SelStart(), expected);
        EXPECT_EQ(box()->SelLength(), 3);
        EXPECT_TRUE(enabled("btnREPLACE"));
    }
    // No message appears while hits remain.
    EXPECT_TRUE(shown.isEmpty());
    click("btnFINDNEXT");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], qMakePair(2, QString("cat")));
    EXPECT_EQ(FindPanel::FindStart, 0);
    EXPECT_FALSE(enabled("btnREPLACE"));
    EXPECT_EQ(FindTextLast, "cat");
    EXPECT_EQ(control<ComboBox>("cboFINDWHAT")->List(0), "cat");

    // With whole words on, the hit at 4 inside "catalogue" is skipped, so the second click lands
    // on 14.
    click("chkWHOLEWORDS");
    click("btnFINDNEXT");
    click("btnFINDNEXT");
    EXPECT_EQ(box()->SelStart(), 14);
    click("chkMATCHCASE");
    findWhat("Cat");
    click("btnFINDNEXT");
    EXPECT_EQ(shown.size(), 2);

    // A start beyond the note's end (left by a longer note) is a miss.
    FindPanel::FindStart = 500;
    findWhat("cat");
    click("btnFINDNEXT");
    EXPECT_EQ(shown.size(), 3);
    EXPECT_EQ(FindPanel::FindStart, 0);
}

// The first Replace finds "cat" at 0 and sets FindStart to 0 + 11, the length of "concatenate".
// The second Replace then finds no "cat" past 11, so the "cat" at 3 inside the new text is not
// matched, and only a message appears.
TEST_F(NotesFind, ReplaceStartsTheNextSearchAfterTheNewText)
{
    box()->setText("cat");
    findWhat("cat");
    replaceWith("concatenate");
    click("btnREPLACE");
    EXPECT_EQ(box()->Text(), "concatenate");
    EXPECT_EQ(FindPanel::FindStart, 11);
    click("btnREPLACE");
    EXPECT_EQ(box()->Text(), "concatenate");
    EXPECT_EQ(shown.size(), 1);

    // A selection equal to the find text is replaced at once when case does not count.
    box()->setText("CAT cat");
    box()->select(0, 3);
    replaceWith("dog");
    click("btnREPLACE");
    EXPECT_EQ(box()->Text(), "dog cat");
    // With match case on, "CAT" no longer equals the find text, so Replace searches from FindStart
    // 0 and replaces the "cat" at 4.
    click("chkMATCHCASE");
    box()->setText("CAT cat");
    box()->select(0, 3);
    FindPanel::FindStart = 0;
    click("btnREPLACE");
    EXPECT_EQ(box()->Text(), "CAT dog");
    EXPECT_EQ(control<ComboBox>("cboREPLACEWITH")->List(0), "dog");
}

// Find Next leaves the search start after the first hit, so Replace All changes only the later two
// hits, although the caret sits at 2. The caret then goes back to 2, and one undo step reverts
// everything.
TEST_F(NotesFind, ReplaceAllIsOneStepFromTheRememberedStart)
{
    box()->setText("cat cat cat");
    findWhat("cat");
    click("btnFINDNEXT");
    replaceWith("dog");
    box()->select(2, 0);
    click("btnREPLACEALL");
    EXPECT_EQ(box()->Text(), "cat dog dog");
    EXPECT_EQ(box()->SelStart(), 2);
    EXPECT_EQ(box()->SelLength(), 0);
    EXPECT_EQ(FindPanel::FindStart, 0);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].second, "cat have been replaced with dog");
    box()->editor()->undo();
    EXPECT_EQ(box()->Text(), "cat cat cat");

    shown.clear();
    // A Replace All with no hit shows the not-found message first and the count message after it.
    findWhat("x");
    replaceWith("y");
    click("btnREPLACEALL");
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].second, "x");
    EXPECT_EQ(shown[1].second, "x have been replaced with y");
    EXPECT_FALSE(enabled("btnREPLACE"));
}

TEST_F(NotesFind, EnablingRules)
{
    // Replace and Replace All are off when the replacement equals the find text exactly, but "Cat"
    // differs in case and counts as different.
    struct Case { const char* find; const char* replace; bool next, replaceOne, all, replaceBox; } cases[] = {
        {"", "", false, false, false, false},
        {"cat", "", true, true, true, true},
        {"cat", "cat", true, false, false, true},
        {"cat", "Cat", true, true, true, true},
        {"", "dog", false, false, false, false},
    };
    for (const Case& c : cases) {
        // The replacement first: the box takes typing only while a find text is there.
        replaceWith(c.replace);
        findWhat(c.find);
        EXPECT_EQ(enabled("btnFINDNEXT"), c.next) << c.find << "/" << c.replace;
        EXPECT_EQ(enabled("btnREPLACE"), c.replaceOne) << c.find << "/" << c.replace;
        EXPECT_EQ(enabled("btnREPLACEALL"), c.all) << c.find << "/" << c.replace;
        EXPECT_EQ(enabled("cboREPLACEWITH"), c.replaceBox) << c.find << "/" << c.replace;
    }
    // With an empty find text the buttons do nothing.
    box()->setText("text");
    findWhat("");
    for (const char* button : {"btnFINDNEXT", "btnREPLACE", "btnREPLACEALL"})
        click(button);
    EXPECT_EQ(box()->Text(), "text");
    EXPECT_TRUE(shown.isEmpty());
}

// Unloading and loading the panel keeps the options and the histories, newest first, while the
// find box comes back empty, so Find Next and the replace box stay off.
TEST_F(NotesFind, OptionsAndHistoriesKeepTheirOrderAcrossRuns)
{
    click("chkMATCHCASE");
    box()->setText("one two three");
    for (const char* word : {"one", "two", "three"}) {
        findWhat(word);
        click("btnFINDNEXT");
    }
    note()->setDocumentEdited(false);
    editor->Unload();
    editor->Load();
    EXPECT_EQ(control<CheckBox>("chkMATCHCASE")->Value(), 1);
    EXPECT_EQ(control<CheckBox>("chkWHOLEWORDS")->Value(), 0);
    ComboBox* find = control<ComboBox>("cboFINDWHAT");
    ASSERT_EQ(find->ListCount(), 3);
    EXPECT_EQ(find->List(0), "three");
    EXPECT_EQ(find->List(2), "one");
    EXPECT_EQ(find->Text(), "");
    EXPECT_FALSE(enabled("btnFINDNEXT"));
    EXPECT_FALSE(enabled("cboREPLACEWITH"));
}

// The length box takes the leading digits of its text: "12abc" gives 12, "2.5" gives 2, and "-5"
// or "abc" gives 0. Only Enter applies the value.
TEST_F(NotesFind, TextLengthLimitsTypingAndPasting)
{
    struct Case { const char* typed; int limit; } cases[] = {
        {"12abc", 12}, {"2.5", 2}, {"0", 0}, {"-5", 0}, {"abc", 0}, {"100", 100},
    };
    auto* length = control<TextBox>("txtMAXLEN");
    ASSERT_TRUE(activate(editor));
    length->findChild<QLineEdit*>()->setFocus();
    for (const Case& c : cases) {
        length->setText(QString());
        typeText(c.typed);
        EXPECT_EQ(box()->MaxLength(), 0) << c.typed << ": typing alone sets nothing";
        typeKey(Qt::Key_Return);
        EXPECT_EQ(box()->MaxLength(), c.limit) << c.typed;
        // Each case starts from no limit, so a case that sets nothing can be seen reading 0.
        box()->setMaxLength(0);
    }
    box()->setMaxLength(100);
    length->setText(QString());
    typeText("5");
    EXPECT_EQ(box()->MaxLength(), 100);  // only Enter acts

    // With a limit of 10 and 8 characters, only "xy" of the typed "xyz" fits. The paste replaces a
    // one-character selection, so only "1" of "12345" fits.
    box()->setText("abcdefgh");
    box()->setMaxLength(10);
    box()->select(8, 0);
    QTest::keyClicks(box()->editor(), "xyz");
    EXPECT_EQ(box()->Text(), "abcdefghxy");
    QApplication::clipboard()->setText("12345");
    box()->select(0, 1);
    box()->editor()->paste();
    EXPECT_EQ(box()->Text(), "1bcdefghxy");
    // A limit below the present length cuts nothing, and deleting still works. Backspace removes
    // the pasted "1" before the caret.
    box()->setMaxLength(4);  // text already there stays; it may shrink
    QTest::keyClick(box()->editor(), Qt::Key_Backspace);
    EXPECT_EQ(box()->Text(), "bcdefghxy");
}

#ifdef TESS_NOTE_FIND
namespace {

// Exit code and decoded output streams of one tool run.
struct ToolRun {
    int status;
    QString out;
    QString err;
};

// Waits up to 30 seconds for the tool to finish before reading its exit code and output.
ToolRun noteFind(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(TESS_NOTE_FIND), args);
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Writes the bytes to a file in the scratch folder and returns its path.
QString noteFile(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(folders().scratch).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

}  // namespace

TEST(NoteFindTool, SearchesAndReplacesAsThePanelDoes)
{
    // The RTF bolds "catalogue", yet the plain text and the hit positions match the panel's test:
    // 0, 4 and 14.
    const QString rtf = noteFile("cats.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Georgia;}}\\f0 cat \\b catalogue\\b0  cat\\par}");
    const QString txt = noteFile("cats.txt", "cat cat cat\n");
    // Status 0 means a hit, 1 no hit or an unreadable file, and 2 a bad command line. With
    // --replace, the new text goes to standard output and the number of replacements to standard
    // error.
    struct Case { QStringList args; int status; const char* out; const char* err; } cases[] = {
        {{rtf, "cat"}, 0, "0\n4\n14\n", ""},
        {{"--whole-words", rtf, "cat"}, 0, "0\n14\n", ""},
        {{"--match-case", rtf, "Cat"}, 1, "", ""},
        {{"--from", "5", rtf, "cat"}, 0, "14\n", ""},
        {{"--from", "3", "--replace", "dog", txt, "cat"}, 0, "cat dog dog\n\n", "2\n"},
        {{"--replace", "b", rtf, "zebra"}, 1, "cat catalogue cat\n", "0\n"},
        {{rtf}, 2, "", nullptr},
        {{"--from", "x", rtf, "cat"}, 2, "", nullptr},
        {{QDir(folders().scratch).filePath("missing.rtf"), "cat"}, 1, "", nullptr},
    };
    for (const Case& c : cases) {
        const ToolRun run = noteFind(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_EQ(run.out, c.out) << c.args.join(' ').toStdString();
        // Standard error may carry the platform's own warnings before the tool's lines.
        if (c.err)
            EXPECT_TRUE(run.err.endsWith(QString::fromLatin1(c.err))) << run.err.toStdString();
        else
            EXPECT_TRUE(run.err.contains("note-find: ")) << run.err.toStdString();
    }
}
#endif
