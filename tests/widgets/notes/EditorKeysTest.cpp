// The notes editor's keyboard commands: every row of the key table against a recording
// target, the mapping of Qt's key events, and the keys on a real note.

#include "core/MessageTable.h"
#include "core/mlib_MSG.h"
#include "forms/RichTextBox.h"
#include "support/TestEnvironment.h"
#include "widgets/notes/EditorKeys.h"
#include "widgets/notes/FindPanel.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QTextEdit>
#include <QTextList>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tess;

namespace {

// Stands in for the editor as the key handler's target: each act is logged as an (action as int,
// argument) pair and each focusText call is counted, so one table row can be checked against
// exactly what one key triggered.
class Recorder : public EditorKeyTarget {
public:
    void act(EditorAction action, int argument) override { acts << QPair<int, int>(int(action), argument); }
    void focusText() override { ++focus; }
    QList<QPair<int, int>> acts;
    int focus = 0;
};

using A = EditorAction;
// One expected outcome. In modifier state `state`, key `code` calls act(action, argument), or
// nothing when action is None. The code comes back 0 when `swallowed` is set and unchanged
// otherwise, and focusText is called once when `focus` is set. The states in EditorKeyOf's cases
// add Shift 1, Ctrl 2 and Alt 4, so 3 is Ctrl+Shift and 7 is all three.
struct Row {
    int state;
    int code;
    A action;
    int argument;
    bool swallowed;
    bool focus;
};

// The keys of the editor as the user meets them, written out once more so that a change
// of the program's table shows here. Codes the program never acts on ('Q', an arrow)
// stand for "any other" in each state.
const Row kExpected[] = {
    {0, 113, A::Tool, 4, false, false}, {0, 114, A::FindAgain, 0, false, false},
    {0, 115, A::Tool, 5, false, false}, {0, 116, A::Redraw, 0, false, false},
    {0, 117, A::Tool, 3, false, false},  {0, 118, A::Tool, 1, false, false},
    {0, 119, A::PanelFocus, 0, true, false},
    {0, 120, A::Tool, 4, false, false}, {0, 122, A::Tool, 6, true, false},
    {0, 123, A::SaveAsNew, 0, false, false}, {0, 'Q', A::None, 0, false, false},
    {0, 37, A::None, 0, false, false},   {0, 121, A::None, 0, false, false},
    {1, 121, A::None, 0, true, true},    {1, 'Q', A::None, 0, false, true},
    {1, 119, A::PanelFocus, 0, true, false},
    {1, 37, A::None, 0, false, true},    {1, 113, A::None, 0, false, true},
    {2, 113, A::PanelCycle, 0, false, true}, {2, 49, A::Spacing, 0, false, true},
    {2, 50, A::Spacing, 1, false, true}, {2, 51, A::Spacing, 2, false, true},
    {2, 52, A::Spacing, 3, false, true}, {2, 53, A::Spacing, 4, false, true},
    {2, 54, A::None, 0, false, true},    {2, 65, A::SelectAll, 0, false, true},
    {2, 66, A::Bold, 0, false, true},    {2, 69, A::Align, 2, false, true},
    {2, 70, A::FindPanel, 0, true, false}, {2, 71, A::FindPanel, 0, true, false},
    {2, 72, A::FindPanel, 0, true, false}, {2, 73, A::Italic, 0, false, true},
    {2, 74, A::Align, 3, false, true},   {2, 76, A::Align, 0, false, true},
    {2, 77, A::IndentIncr, 0, false, true}, {2, 78, A::New, 0, false, false},
    {2, 79, A::Open, 0, true, false},    {2, 80, A::Print, 0, false, true},
    {2, 82, A::Align, 1, false, true},   {2, 83, A::Save, 0, false, true},
    {2, 84, A::IndentIncr, 0, false, true}, {2, 85, A::Underline, 0, false, true},
    {2, 87, A::Close, 0, true, false},   {2, 90, A::None, 0, false, false},
    {2, 32, A::FormatRemove, 0, true, true}, {2, 9, A::NoteStep, 0, true, false},
    {2, 117, A::NoteStep, 0, true, false},
    {2, 187, A::Script, 0, false, true}, {2, 43, A::Bullets, 0, false, true},
    {2, 'Q', A::None, 0, false, true},   {2, 37, A::None, 0, false, true},
    {2, 13, A::None, 0, false, true},
    {3, 9, A::NoteStep, 1, true, false},
    {3, 75, A::Tool, 3, true, true},     {3, 77, A::IndentDecr, 0, true, true},
    {3, 78, A::New, 1, false, false},    {3, 84, A::IndentDecr, 0, true, true},
    {3, 187, A::Script, 2, true, true},  {3, 'Q', A::None, 0, true, true},
    {3, 37, A::None, 0, true, true},     {3, 65, A::None, 0, true, true},
    {4, 32, A::WindowsList, 0, true, true}, {4, 189, A::WindowsList, 0, true, true},
    {4, 'Q', A::None, 0, true, true},
    {4, 115, A::None, 0, true, true},
    {5, 32, A::None, 0, true, true},     {5, 'Q', A::None, 0, true, true},
    {6, 49, A::Style, 0, true, true},    {6, 50, A::Style, 1, true, true},
    {6, 51, A::Style, 2, true, true},    {6, 52, A::Style, 3, true, true},
    {6, 53, A::Style, 4, true, true},    {6, 54, A::Style, 5, true, true},
    {6, 55, A::Style, 6, true, true},    {6, 56, A::None, 0, true, true},
    {6, 86, A::PastePlain, 0, true, true}, {6, 'Q', A::None, 0, true, true},
    {7, 32, A::None, 0, false, false},   {7, 'Q', A::None, 0, false, false},
    {7, 49, A::None, 0, false, false},
};

// Runs a real notes editor whose message boxes are recorded rather than shown, for the tests that
// press keys on an open note.
class EditorKeysOnANote : public ::testing::Test {
protected:
    void SetUp() override
    {
        // MessageBoxInstall hands back the calls it replaces; TearDown puts them back, so each
        // test's recording ends with the test.
        m_boxes = MessageBoxInstall({.show = [this](int n, const QString& detail, QWidget*) {
                                         shown << n;
                                         details << detail;
                                     },
                                     .ask = [](int, QWidget*, const QString&, const QString&) { return kAnswerNo; }});
        // FindTextLast is shared by every note and every test; clearing it keeps one test's search
        // term out of the next test's F3.
        FindTextLast.clear();
        editor = form<fnte_IDX>();
        editor->Show();
    }
    void TearDown() override
    {
        // Repeats while any form is still loaded, but for at most three rounds, so the loop ends
        // even if a form stays loaded.
        for (int round = 0; round < 3 && !Form::loadedForms().isEmpty(); ++round)
            for (Form* f : Form::loadedForms())
                f->Unload();
        FindTextLast.clear();
        MessageBoxInstall(m_boxes);
    }
    RichTextBox* page() { return editor->currentNote()->rtbPAGEBOX(); }
    QTextEdit* text() { return page()->editor(); }
    // Always types into the current note's text, wherever the focus is; keyOnFocus below is for
    // keys that must reach a panel once the focus has left the note.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(text(), k, m); }
    bool panelShown(const char* name) { return editor->control(name)->Visible(); }
    // Whether the keys are in the frame's control of that name.
    bool keysIn(const char* name)
    {
        // False when no widget has the focus, as happens while the window is inactive.
        QWidget* focus = QApplication::focusWidget();
        Control* c = editor->control(name);
        return focus && (focus == c || c->isAncestorOf(focus));
    }
    void keyOnFocus(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }

    fnte_IDX* editor = nullptr;
    QList<int> shown;
    QStringList details;
    MessageBoxCalls m_boxes;
};

}  // namespace

// A fresh Recorder for each row keeps the act list and focus count at zero. The code is passed as
// a variable because EditorKeysHandle writes it back: for example, row {0, 119, PanelFocus, 0,
// true, false} (F8) must leave it 0 and must not call focusText.
TEST(EditorKeyTable, EveryKeyActsSwallowsAndFocusesAsTheEditorPromises)
{
    for (const Row& r : kExpected) {
        Recorder recorder;
        int code = r.code;
        EditorKeysHandle(code, r.state, recorder);
        const QString key = QStringLiteral("state %1 key %2").arg(r.state).arg(r.code);
        if (r.action == A::None)
            EXPECT_TRUE(recorder.acts.isEmpty()) << key.toStdString();
        else
            EXPECT_EQ(recorder.acts, (QList<QPair<int, int>>{{int(r.action), r.argument}})) << key.toStdString();
        EXPECT_EQ(code, r.swallowed ? 0 : r.code) << key.toStdString();
        EXPECT_EQ(recorder.focus, r.focus ? 1 : 0) << key.toStdString();
    }
}

// Checks the program's own table rather than the copy above. For each state 0 to 7 it expects one
// kAnyOtherKey row and no other code listed twice, so a key cannot have two competing rows.
TEST(EditorKeyTable, EachStateHasOneAnyOtherRowAndNoKeyTwice)
{
    for (int state = 0; state < 8; ++state) {
        int anyOther = 0;
        QList<int> codes;
        for (const EditorKeyRow& row : EditorKeyTable()) {
            if (row.state != state)
                continue;
            if (row.code == kAnyOtherKey)
                ++anyOther;
            else {
                EXPECT_FALSE(codes.contains(row.code)) << state << " " << row.code;
                codes << row.code;
            }
        }
        EXPECT_EQ(anyOther, 1) << state;
    }
}

// The event carries only a Qt key and modifiers, so the code must come from these alone. For
// example, Ctrl+Shift on the = key arrives as Qt::Key_Plus and must still give 187 with state 3,
// while the keypad's + gives 107.
TEST(EditorKeyOf, GivesThePhysicalKeyAndTheModifierState)
{
    struct Case { Qt::Key key; Qt::KeyboardModifiers modifiers; int code; int state; };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier,
                                pad = Qt::KeypadModifier;
    const Case cases[] = {
        {Qt::Key_Equal, Qt::NoModifier, 187, 0},
        {Qt::Key_Equal, ctrl, 187, 2},
        {Qt::Key_Plus, ctrl | shift, 187, 3},     // Shift turns = into +
        {Qt::Key_Plus, ctrl | pad, 107, 2},       // the keypad's + is another key
        {Qt::Key_Return, ctrl, 43, 2},            // the bullet chord
        {Qt::Key_Enter, ctrl | pad, 43, 2},
        {Qt::Key_Return, ctrl | shift, 13, 3},
        {Qt::Key_Return, Qt::NoModifier, 13, 0},
        {Qt::Key_A, ctrl | shift, 65, 3},
        {Qt::Key_Exclam, ctrl | shift, 49, 3},    // Shift+1
        {Qt::Key_1, ctrl | alt, 49, 6},
        {Qt::Key_1, ctrl | pad, 97, 2},           // keypad digits are not the spacing keys
        {Qt::Key_F3, Qt::NoModifier, 114, 0},
        {Qt::Key_F10, shift, 121, 1},
        {Qt::Key_Space, alt, 32, 4},
        {Qt::Key_Left, ctrl | shift | alt, 37, 7},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        const EditorKey k = EditorKeyOf(&event);
        EXPECT_EQ(k.code, c.code) << c.key << " " << c.modifiers.toInt();
        EXPECT_EQ(k.state, c.state) << c.key << " " << c.modifiers.toInt();
    }
}

// Every key in state 3 that the table does not name falls under its any-other row, which swallows.
// Ctrl+Shift+Right therefore leaves the caret at 4 with nothing selected.
TEST_F(EditorKeysOnANote, CtrlShiftKeysNeverReachTheTextButCtrlAndShiftArrowsDo)
{
    page()->setText("one two three");
    page()->select(4, 0);
    key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(page()->SelStart(), 4);
    EXPECT_EQ(page()->SelLength(), 0);
    // Ctrl+Right falls under state 2's any-other row, which does not swallow, so the text's own
    // word jump takes the caret from 4 to 8, the start of "three".
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(page()->SelStart(), 8);
    // Shift+Left falls under state 1's any-other row, which does not swallow, so the selection
    // grows one character back from 8.
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(page()->SelLength(), 1);
    // Alt with a letter types nothing either.
    key(Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(page()->Text(), "one two three");
}

TEST_F(EditorKeysOnANote, TheNoteIsAskedBeforeTheFramesShortcuts)
{
    // An application-wide Ctrl+Shift+Q shortcut on the frame. It may fire only if the note lets
    // the chord through; the state 3 any-other row swallows it, so `fired` must stay 0.
    QAction shortcut(editor);
    shortcut.setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Q")));
    shortcut.setShortcutContext(Qt::ApplicationShortcut);
    editor->addAction(&shortcut);
    int fired = 0;
    QObject::connect(&shortcut, &QAction::triggered, [&] { ++fired; });
    text()->setFocus();
    QTest::keyClick(text(), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(fired, 0);
}

// Ctrl+Return arrives as code 43, the Bullets row. The first press bullets the paragraph, the
// second takes the bullets off, and neither adds a character; only the plain Return adds "\n".
TEST_F(EditorKeysOnANote, CtrlEnterTypesNoLineBreak)
{
    page()->setText("one");
    page()->select(3, 0);
    key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(page()->Text(), "one");
    EXPECT_NE(page()->cursor().currentList(), nullptr);  // the paragraph is bulleted
    key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(page()->cursor().currentList(), nullptr);
    key(Qt::Key_Return);
    EXPECT_EQ(page()->Text(), "one\n");
}

// The table gives both F2 (113) and F9 (120) as Tool 4, the fonts panel's index in NoteTool's
// order in the F8 test. The second key therefore puts the panel away, along with the tray. F7
// (118) is Tool 1, the spelling panel.
TEST_F(EditorKeysOnANote, F2AndF9OpenAndCloseTheFontsPanel)
{
    key(Qt::Key_F2);
    EXPECT_TRUE(panelShown("pfrFONTS"));
    key(Qt::Key_F9);
    EXPECT_FALSE(panelShown("pfrFONTS"));
    EXPECT_FALSE(panelShown("pfrPANELTRAY"));
    key(Qt::Key_F7);
    EXPECT_TRUE(panelShown("pfrSPELL"));
}

// Ctrl+F2 is PanelCycle. With no tray shown it shows nothing; once NoteTool(5) shows the paragraph
// panel, each press steps on and wraps from the last panel back to the find panel.
TEST_F(EditorKeysOnANote, CtrlF2StepsThroughThePanelsOnlyWhileTheTrayShows)
{
    key(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_FALSE(panelShown("pfrPANELTRAY"));
    // From the paragraph panel round to it and on to the find panel.
    const char* const order[] = {"pfrFIND", "pfrSPELL", "pfrTEXT", "pfrPICTURE", "pfrFONTS", "pfrPGRAPH", "pfrFIND"};
    editor->NoteTool(5);
    for (const char* next : order) {
        key(Qt::Key_F2, Qt::ControlModifier);
        EXPECT_TRUE(panelShown(next)) << next;
    }
}

// F3 is FindAgain. With no term searched yet it neither tells anything nor selects. The search
// ignores case: "cat" first finds "Cat" at 0.
TEST_F(EditorKeysOnANote, F3SearchesOnFromAfterTheLastHitAndTellsTheEnd)
{
    page()->setText("Cat dog cat");
    page()->select(0, 0);
    key(Qt::Key_F3);  // nothing searched yet
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(page()->SelLength(), 0);

    FindTextLast = "cat";
    key(Qt::Key_F3);
    EXPECT_EQ(page()->SelStart(), 0);
    EXPECT_EQ(page()->SelLength(), 3);
    key(Qt::Key_F3);
    EXPECT_EQ(page()->SelStart(), 8);
    key(Qt::Key_F3);
    EXPECT_EQ(shown, QList<int>{2});
    EXPECT_EQ(details, QStringList{"cat"});
    EXPECT_EQ(page()->SelStart(), 8);
    EXPECT_EQ(page()->SelLength(), 3);
    // A miss leaves the start where the last hit put it, one past that hit's start: 8 + 1.
    EXPECT_EQ(editor->currentNote()->FindAgainStart, 9);

    // A start beyond the end of the text is a miss.
    editor->currentNote()->FindAgainStart = 500;
    key(Qt::Key_F3);
    EXPECT_EQ(shown, (QList<int>{2, 2}));
}

// F3 pressed again and again, from where the note's search stands, the caret at the top:
// each press selects the next hit; where none is left the press tells so with the notice
// naming the text and leaves the selection as it was, and the next search starts just
// after the selection's start, never going round to the top: past the last hit, every
// press tells the end.
struct FindAgainCase {
    const char* what;
    const char* text;
    const char* term;
    int start;             // where the note's next search begins
    const char* presses;   // what each press does: the hit's position, or "end" for the notice
};

// In the case "from after it", the start 5 lies past "dog" at 4, so the first press misses. The
// next press searches from just after the caret at 0 and finds 4. From there the start is 5 again,
// and every later press misses.
const FindAgainCase kFindAgainCases[] = {
    {"no match, from the top", "cat dog cat", "qq", 0, "end end end end"},
    {"no match, from the middle", "cat dog cat", "qq", 5, "end end end end"},
    {"no match, from the end", "cat dog cat", "qq", 11, "end end end end"},
    {"no match, from past the end", "cat dog cat", "qq", 500, "end end end end"},
    {"no match in an empty note", "", "qq", 0, "end end end"},
    {"two hits, from the top", "cat dog cat", "cat", 0, "0 8 end end end"},
    {"two hits, from between them", "cat dog cat", "cat", 4, "8 end end end"},
    {"one hit, from after it: then on from the caret", "cat dog cat", "dog", 5, "end 4 end end end"},
    {"one hit at the end, from the top", "cat dog", "dog", 0, "4 end end end"},
};

TEST_F(EditorKeysOnANote, F3AfterTheLastHitTellsTheEndAtEveryPress)
{
    for (const FindAgainCase& c : kFindAgainCases) {
        SCOPED_TRACE(c.what);
        // Each case starts from its own text with the caret at the top, no notices, and its own
        // term and start.
        page()->setText(QString::fromLatin1(c.text));
        page()->select(0, 0);
        shown.clear();
        details.clear();
        FindTextLast = QString::fromLatin1(c.term);
        editor->currentNote()->FindAgainStart = c.start;
        // Each token is a hit's position or "end"; the empty note's three tokens are all "end".
        const QStringList presses = QString::fromLatin1(c.presses).split(u' ');
        for (int press = 0; press < presses.size(); ++press) {
            SCOPED_TRACE("press " + std::to_string(press + 1));
            // Taken before the press so that an "end" press can be shown to leave the selection as
            // it was.
            const int startBefore = page()->SelStart();
            const int lengthBefore = page()->SelLength();
            const qsizetype noticesBefore = shown.size();
            key(Qt::Key_F3);
            if (presses[press] == u"end") {
                EXPECT_EQ(shown.size(), noticesBefore + 1);
                // QList::value gives an empty string instead of failing if no notice was recorded.
                EXPECT_EQ(details.value(shown.size() - 1), QString::fromLatin1(c.term));
                EXPECT_EQ(page()->SelStart(), startBefore);
                EXPECT_EQ(page()->SelLength(), lengthBefore);
            } else {
                EXPECT_EQ(shown.size(), noticesBefore);
                EXPECT_EQ(page()->SelStart(), presses[press].toInt());
                EXPECT_EQ(page()->SelLength(), int(qstrlen(c.term)));
            }
        }
        // Every notice is id 2, one for each "end" token. For example, "0 8 end end end" gives {2,
        // 2, 2}.
        EXPECT_EQ(shown, QList<int>(presses.count(QStringLiteral("end")), 2));
    }
}

// One Ctrl+Z takes out both typed characters, and the note then reports itself unedited again: the
// edited flag follows the undo back to the unchanged text.
TEST_F(EditorKeysOnANote, CtrlZUndoesBackToAnUnchangedNote)
{
    QTest::keyClicks(text(), "ab");
    EXPECT_TRUE(editor->currentNote()->DocumentEdited());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(page()->Text(), "");
    EXPECT_FALSE(editor->currentNote()->DocumentEdited());
}

// Ctrl+N is New 0 and Ctrl+Shift+N is New 1 in the table. Three tabs means the note shown at start
// plus the two new ones.
TEST_F(EditorKeysOnANote, CtrlNOpensANoteOfEachKind)
{
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(editor->currentNote()->DocumentType(), "RTF");
    QTest::keyClick(text(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor->currentNote()->DocumentType(), "TXT");
    EXPECT_EQ(editor->noteTabs().size(), 3);
}

TEST_F(EditorKeysOnANote, CtrlASelectsTheWholeTextAndCtrlAltVPastesItsTextAlone)
{
    page()->setText("one\ntwo");
    page()->select(2, 0);
    // "one\ntwo" is 7 characters, and all of them are selected from the caret at 2.
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(page()->SelStart(), 0);
    EXPECT_EQ(page()->SelLength(), 7);

    // The clipboard holds both HTML and plain text. Ctrl+Alt+V (PastePlain) replaces "two",
    // selected as (4, 3), with the plain words only, so none of the pasted text reads as bold or
    // italic.
    auto* data = new QMimeData;
    data->setHtml("<b>bold</b> <i>words</i>");
    data->setText("bold words");
    QApplication::clipboard()->setMimeData(data);
    page()->select(4, 3);
    key(Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(page()->Text(), "one\nbold words");
    page()->select(4, 10);
    EXPECT_EQ(page()->SelBold(), std::optional(false));
    EXPECT_EQ(page()->SelItalic(), std::optional(false));
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasHtml());  // the clipboard keeps its formats
}

TEST_F(EditorKeysOnANote, CtrlFPutsTheSelectionIntoFindWhatAndEnablesFindAndReplace)
{
    page()->setText("find this word");
    page()->select(5, 4);
    // Ctrl+F (FindPanel) copies the selected "this", at (5, 4), into Find what.
    key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(editor->control<ComboBox>("cboFINDWHAT")->Text(), "this");
    for (const char* name : {"btnFINDNEXT", "btnREPLACE", "btnREPLACEALL", "cboREPLACEWITH"})
        EXPECT_TRUE(editor->control(name)->Enabled()) << name;

    page()->select(0, 0);
    // Ctrl+H with nothing selected leaves Find what empty, and then nothing can be found.
    key(Qt::Key_H, Qt::ControlModifier);  // no selection: an empty find text
    EXPECT_FALSE(editor->control("btnFINDNEXT")->Enabled());
}

TEST_F(EditorKeysOnANote, TypingAfterCtrlNGoesIntoTheNewNote)
{
    // The keys below go to whatever has the focus, which needs the window active. Each new note
    // must take the focus so that the typed word becomes its whole text.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    text()->setFocus();
    const struct {
        Qt::KeyboardModifiers modifiers;
        const char* typed;
    } cases[] = {{Qt::ControlModifier, "first"},
                 {Qt::ControlModifier, "second"},
                 {Qt::ControlModifier | Qt::ShiftModifier, "third"}};
    for (const auto& c : cases) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, c.modifiers);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        EXPECT_EQ(page()->Text(), c.typed);
        EXPECT_EQ(QApplication::focusWidget(), text());
    }
}

// Ctrl+F and Ctrl+H give Find what the keys, its text selected: what is typed replaces
// it, Enter finds and keeps the keys there (a second Enter finds on), and Escape gives the
// keys back to the note at the hit. The note's text never changes. Ctrl+F with the panel
// open puts it away and leaves the keys in the note.
TEST_F(EditorKeysOnANote, CtrlFGivesFindWhatTheKeysAndEscapeGivesThemBack)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    const QString note = "Line 1\nLine 13\nLine 130";
    page()->setText(note);
    for (Qt::Key chord : {Qt::Key_F, Qt::Key_H}) {
        // Each chord starts with the find panel's start at the top and the panel hidden, putting
        // away the panel that a previous round left open.
        FindPanel::FindStart = 0;
        if (panelShown("pfrFIND"))
            editor->NoteTool(0);
        page()->select(2, 2);
        text()->setFocus();
        key(chord, Qt::ControlModifier);
        EXPECT_TRUE(panelShown("pfrFIND")) << chord;
        ASSERT_TRUE(keysIn("cboFINDWHAT")) << chord;
        QTest::keyClicks(QApplication::focusWidget(), "Line 13");
        EXPECT_EQ(editor->control<ComboBox>("cboFINDWHAT")->Text(), "Line 13");
        keyOnFocus(Qt::Key_Return);
        EXPECT_EQ(page()->SelStart(), 7);
        EXPECT_EQ(page()->SelLength(), 7);
        EXPECT_TRUE(keysIn("cboFINDWHAT"));
        keyOnFocus(Qt::Key_Return);
        EXPECT_EQ(page()->SelStart(), 15);
        keyOnFocus(Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), text());
        EXPECT_EQ(page()->SelStart(), 15);
        EXPECT_EQ(page()->SelLength(), 7);
        EXPECT_EQ(page()->Text(), note);
        // The same chord with the panel open puts it away and gives the keys back to the note.
        key(chord, Qt::ControlModifier);
        EXPECT_FALSE(panelShown("pfrFIND")) << chord;
        EXPECT_EQ(QApplication::focusWidget(), text()) << chord;
    }
    EXPECT_TRUE(shown.isEmpty());
}

// F8 (and Shift+F8) moves the keys from the note to each tool panel shown and back; Tab
// goes round the frame's controls from there without reaching the note. With no panel
// shown the note keeps the keys.
TEST_F(EditorKeysOnANote, F8MovesTheKeysBetweenTheNoteAndThePanelShown)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    page()->setText("text");
    text()->setFocus();
    // With no panel shown, F8 leaves the keys in the note.
    key(Qt::Key_F8);
    EXPECT_EQ(QApplication::focusWidget(), text());
    const char* const panels[] = {"pfrFIND", "pfrSPELL", "pfrTEXT", "pfrPICTURE", "pfrFONTS", "pfrPGRAPH"};
    for (int n = 0; n < int(std::size(panels)); ++n) {
        // Odd panels use Shift+F8 to get there and even ones F8; the return uses the other
        // variant, so both directions of both keys are covered.
        const Qt::KeyboardModifiers there = n % 2 ? Qt::ShiftModifier : Qt::NoModifier;
        editor->NoteTool(n);
        ASSERT_TRUE(panelShown(panels[n]));
        text()->setFocus();
        key(Qt::Key_F8, there);
        ASSERT_TRUE(keysIn(panels[n])) << panels[n];
        QWidget* first = QApplication::focusWidget();
        // The 40-step cap ends the loop if Tab never comes back to the first control; the check
        // after the loop then fails.
        int steps = 0;
        do {
            keyOnFocus(Qt::Key_Tab);
            ++steps;
            ASSERT_TRUE(editor->isAncestorOf(QApplication::focusWidget())) << panels[n] << " " << steps;
            ASSERT_FALSE(editor->documentArea()->isAncestorOf(QApplication::focusWidget())) << panels[n] << " " << steps;
        } while (QApplication::focusWidget() != first && steps < 40);
        EXPECT_EQ(QApplication::focusWidget(), first) << panels[n];
        keyOnFocus(Qt::Key_F8, there == Qt::NoModifier ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(QApplication::focusWidget(), text()) << panels[n];
    }
    EXPECT_EQ(page()->Text(), "text");
}

// The window list opened from a note (Alt+Space, or Alt+- where the window manager takes
// Alt+Space) shows the note chosen there, which then has the keys; the note the key came
// from does not take them back.
TEST_F(EditorKeysOnANote, TheNoteChosenInTheWindowListTakesTheKeys)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    // Three new notes make the current one differ from the first created, which the list's first
    // entry is expected to show.
    for (int n = 0; n < 3; ++n)
        editor->DocumentNew(QStringLiteral("Main"));
    fnte_DOC* first = qobject_cast<fnte_DOC*>(editor->findChild<QMdiArea*>()->subWindowList(QMdiArea::CreationOrder)[0]->widget());
    for (const Qt::Key listKey : {Qt::Key_Space, Qt::Key_Minus}) {
        fnte_DOC* from = editor->currentNote();
        ASSERT_NE(from, first);
        text()->setFocus();
        // The list shows with the current note's entry highlighted; its first entry is
        // chosen.
        QMenu* shown = nullptr;
        bool currentHighlighted = false;
        // The list is expected to stay open inside key() until an entry is chosen. The timer,
        // firing every 10 ms meanwhile, records whether the current note's entry is checked and
        // active, then chooses the first entry. `shown` keeps it acting only once.
        QTimer chooser;
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            if (auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget()); list && !shown) {
                shown = list;
                currentHighlighted = list->activeAction() && list->activeAction()->isChecked();
                list->setActiveAction(list->actions().first());
                QTest::keyClick(list, Qt::Key_Return);
            }
        });
        chooser.start(10);
        key(listKey, Qt::AltModifier);
        // Stopped right away, so the timer cannot act on a later popup.
        chooser.stop();
        ASSERT_NE(shown, nullptr) << "no window list after Alt+" << listKey;
        EXPECT_TRUE(currentHighlighted) << "Alt+" << listKey;
        EXPECT_EQ(editor->currentNote(), first);
        EXPECT_EQ(QApplication::focusWidget(), first->rtbPAGEBOX()->editor());
        // Back to the last note for the next key.
        editor->DocumentNew(QStringLiteral("Main"));
    }
}
