// Keys on a real desktop: where typing goes after a new note, the access keys of a
// dialog's labels, Tab through the scrolled find panel and Ctrl+Tab through the notes.
#include "NotesDesk.h"
#include "ProgramProfile.h"
#include "ProgramStart.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tess::test;

// Each Ctrl+N opens a note that takes the typing at once: each new note holds only what
// was typed after its own Ctrl+N. The last is saved, then closed with Ctrl+W, which brings
// back the one before; a click into it, and it is saved in turn, and so on.
TEST(Keys, TypingAfterCtrlNGoesIntoTheNewNote)
{
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));

    const QStringList texts = {"first", "second", "third"};
    for (const QString& text : texts) {
        desk.input().key("ctrl+n");
        desk.input().type(text);
    }
    for (qsizetype i = texts.size() - 1; i >= 0; --i) {
        const QString saved = NoteSaveAs(desk, QDir(folders().scratch).filePath(texts[i] + ".rtf"));
        for (const QString& text : texts)
            EXPECT_EQ(saved.contains(text), text == texts[i]) << texts[i].toStdString() << ": " << saved.toStdString();
        desk.input().key("ctrl+w");
        ASSERT_TRUE(desk.waitForProgramCaughtUp());
        desk.input().click(NotesPagePoint(desk));
    }
}
// In the weather settings the labels' access keys reach the lists after them: Alt+C and
// "Japan" choose the country, Alt+L loads its places, Alt+T and "Abiko" choose a place,
// Alt+S saves. Alt+K names no control and types nothing (a "k" would choose Kenya).
TEST(Keys, AccessKeysChooseTheWeatherCountry)
{
    DesktopSession desk;
    ASSERT_TRUE(ProgramStartedWith(desk, {}));
    // The settings glyph on the dashboard's Home pane.
    const XWindowInfo dashboard = *desk.window("mdb_IDX");
    desk.input().click(dashboard.client.topLeft() + QPoint(589, 180));
    ASSERT_TRUE(desk.waitForActive("fwth_SET"));

    desk.input().key("alt+c");
    desk.input().type("Japan");
    desk.input().key("alt+k");
    desk.input().key("alt+l");
    desk.input().key("alt+t");
    desk.input().type("Abiko");
    desk.input().key("alt+s");
    EXPECT_TRUE(desk.waitForUnmapped("fwth_SET"));
    const auto country = [] { return ProfileValue("fwth_SET\\Details", "Weather location-country-name"); };
    EXPECT_TRUE(desk.waitFor([&] { return country() == QStringLiteral("Japan"); })) << country().value_or("(none)").toStdString();
    EXPECT_EQ(ProfileValue("fwth_SET\\Details", "Weather location-country-area"), QStringLiteral("Abiko"));
}

// The selection goes into the find box with Ctrl+F and the buttons take it at once: with
// the same text case ticked, Replace all changes "A.B" and leaves "a.b" alone. The panel
// is used by clicks here.
TEST(Keys, TheSelectionFoundWithTheSameCase)
{
    DesktopSession desk;
    ProfileNotesEditorTall();
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));

    desk.input().type("a.b A.B");
    for (int step = 0; step < 3; ++step)
        desk.input().key("shift+Left");
    ASSERT_TRUE(NotesPanelOpenByKey(desk, "ctrl+f"));
    // In twips of the panel: the same-case box at 105, 4620, 2910 x 405; the Replace box at
    // 105, 2520, 2955 x 315; Replace all at 1470, 2940. Each click is seen to reach its
    // control (the tick, the caret) before the next step.
    ASSERT_TRUE(desk.clickSeen("the same-case box ticked", NotesPanelPoint(desk, 400, 4820),
                               QRect(NotesPanelPoint(desk, 105, 4620), NotesPanelPoint(desk, 3015, 5025))));
    ASSERT_TRUE(desk.clickSeen("the Replace box clicked into", NotesPanelPoint(desk, 1000, 2680),
                               QRect(NotesPanelPoint(desk, 105, 2520), NotesPanelPoint(desk, 3060, 2835))));
    desk.input().type("X");
    desk.input().click(NotesPanelPoint(desk, 2100, 3100));
    ASSERT_TRUE(desk.waitForActive("msg_INF"));
    desk.input().key("Escape");
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));

    desk.input().click(NotesPagePoint(desk));
    const QString saved = NoteSaveAs(desk, QDir(folders().scratch).filePath("found.rtf"));
    EXPECT_TRUE(saved.contains("a.b X")) << saved.toStdString();
}

// A click into the countdown's minutes then a digit: the digit replaces the minutes, and
// leaving the field stores it (as "7" or "07": both are seven minutes).
TEST(Keys, ClickThenTypeEntersTheCountdownMinutes)
{
    DesktopSession desk;
    ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Timer", "ftim_IDX", QPoint(100, 60)}}));
    const XWindowInfo countdown = *desk.window("ftim_IDX");
    // The middle of the three fields.
    desk.input().click(countdown.client.center());
    ASSERT_TRUE(desk.waitForActive("ftim_IDX"));
    desk.input().type("7");
    desk.input().key("Tab");
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    const auto minutes = [] { return ProfileValue("ftim_IDX\\Details", "Timer-Interval-mins").value_or("(none)"); };
    EXPECT_TRUE(desk.waitFor([&] {
        bool number = false;
        return minutes().toInt(&number) == 7 && number;
    })) << minutes().toStdString();
}

// In the alarm editor's message box Ctrl+Enter starts a second line and Enter saves: the
// stored message has both lines. Tab there moves on to the other controls and types
// nothing into the message.
TEST(Keys, CtrlEnterStartsASecondLineOfTheAlarmMessageAndTabMovesOn)
{
    DesktopSession desk;
    ProfileSet("falc_ALM\\Details", "Alarm Preset Use_0", "1");
    ProfileSet("falc_ALM\\Details", "Alarm Preset Message_0", "");
    ASSERT_TRUE(ProgramStartedWith(desk, {}));
    // "Alarm Clock" in the dashboard's list, then its "Alarm Setup...".
    const XWindowInfo dashboard = *desk.window("mdb_IDX");
    desk.input().click(dashboard.client.topLeft() + QPoint(68, 138));
    desk.input().key("alt+a");
    ASSERT_TRUE(desk.waitForActive("falc_ALM"));

    desk.input().key("alt+m");
    desk.input().type("Wake");
    desk.input().key("ctrl+Return");
    desk.input().type("up");
    for (int i = 0; i < 10; ++i)
        desk.input().key("Tab");
    desk.input().key("alt+m");
    desk.input().key("Return");
    EXPECT_TRUE(desk.waitForUnmapped("falc_ALM"));
    const auto message = [] { return ProfileValue("falc_ALM\\Details", "Alarm Preset Message_0"); };
    EXPECT_TRUE(desk.waitFor([&] { return message().value_or("").split(QRegularExpression("\r?\n")) == QStringList{"Wake", "up"}; }))
        << message().value_or("(none)").toStdString();
}

// The theme editor from the keyboard alone: the tab strip focused at the start turns to
// "Customize a Preset" with the right arrow; "T&heme Opacity" and "&Bar angle" reach their
// scroll bars, whose arrows set the values that Escape stores.
TEST(Keys, TheThemeEditorsBarsAreSetFromTheKeyboard)
{
    DesktopSession desk;
    ProfileStartWith({});
    ProfileSet("mdb_THM\\Details", "Theme Main-Opacity", "200");
    ProfileSet("mdb_THM\\Details", "Theme Bar-Angle", "90");
    ASSERT_TRUE(desk.programStart());
    ASSERT_TRUE(desk.waitForActive("mdb_IDX"));
    desk.input().key("ctrl+e");
    ASSERT_TRUE(desk.waitForActive("mdb_THM"));

    desk.input().key("Right");
    desk.input().key("alt+h");
    for (int i = 0; i < 3; ++i)
        desk.input().key("Left");
    desk.input().key("alt+b");
    desk.input().key("Right");
    desk.input().key("Right");
    desk.input().key("Escape");
    EXPECT_TRUE(desk.waitForUnmapped("mdb_THM"));
    const auto opacity = [] { return ProfileValue("mdb_THM\\Details", "Theme Main-Opacity"); };
    EXPECT_TRUE(desk.waitFor([&] { return opacity() == QStringLiteral("170"); })) << opacity().value_or("(none)").toStdString();
    EXPECT_EQ(ProfileValue("mdb_THM\\Details", "Theme Bar-Angle"), QStringLiteral("110"));
}

// At the editor's opening size (400 x 267) the find panel is taller than the tray: Tab
// reaches each of its seven controls all the same, the panel scrolling to show it. The
// find text and the replace text typed, both options ticked with Space and Replace all
// pressed with Space, each control reached by Tab alone: only the whole word of the same
// case is replaced.
TEST(Keys, TabReachesEveryControlOfTheScrolledFindPanel)
{
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    desk.input().type("cat catalogue Cat");
    ASSERT_TRUE(NotesPanelOpenByKey(desk, "ctrl+f"));
    desk.input().type("cat");      // Find what
    desk.input().key("Tab");       // Find next
    desk.input().key("Tab");       // Replace box
    desk.input().type("dog");
    desk.input().key("Tab");       // Replace
    desk.input().key("Tab");       // Replace all
    desk.input().key("Tab");       // Whole words
    desk.input().key("space");
    desk.input().key("Tab");       // Same text case
    desk.input().key("space");
    desk.input().key("shift+Tab");  // Whole words
    desk.input().key("shift+Tab");  // Replace all
    desk.input().key("space");
    ASSERT_TRUE(desk.waitForActive("msg_INF"));
    desk.input().key("Escape");
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
    desk.input().click(NotesPagePoint(desk));
    const QString saved = NoteSaveAs(desk, QDir(folders().scratch).filePath("replaced.txt"));
    EXPECT_TRUE(saved.contains("dog catalogue Cat")) << saved.toStdString();
}

// Four notes: Ctrl held while Tab is pressed steps on through the notes in the order of the
// window list, going round, and Ctrl+Shift+Tab steps back; what is typed after Ctrl is let
// go lands in the note reached. Ctrl+F6 steps on to the next note: each is saved in turn
// (Ctrl+Tab where the window manager keeps Ctrl+F6 for itself: xfwm4's workspace keys).
// Under each window manager.
TEST(Keys, CtrlTabHeldStepsThroughEveryOpenNote)
{
    for (const QString& manager : DesktopWindowManagers()) {
        SCOPED_TRACE(manager.toStdString());
        DesktopSession desk(manager);
        ASSERT_TRUE(NotesOpenAndClickedInto(desk));
        desk.input().type("n1");
        for (const char* text : {"n2", "n3", "n4"}) {
            desk.input().key("ctrl+n");
            desk.input().type(text);
        }
        struct Round {
            const char* held;
            int tabs;
            const char* typed;
        };
        // From the fourth note: three steps on reach the third, two more the first (round the
        // end), one the second, two back the fourth.
        const Round rounds[] = {{"ctrl", 3, " three"}, {"ctrl", 2, " one"}, {"ctrl", 1, " two"}, {"ctrl+shift", 2, " four"}};
        for (const Round& r : rounds) {
            desk.input().hold(r.held, true);
            for (int i = 0; i < r.tabs; ++i)
                desk.input().key("Tab");
            desk.input().hold(r.held, false);
            desk.input().type(r.typed);
        }
        const QString next = desk.input().keyTaken("ctrl+F6") ? "ctrl+Tab" : "ctrl+F6";
        const char* const expected[] = {"n4 four", "n1 one", "n2 two", "n3 three"};
        for (int i = 0; i < 4; ++i) {
            const QString saved =
                NoteSaveAs(desk, QDir(folders().scratch).filePath(QStringLiteral("note%1-%2.txt").arg(i).arg(manager)));
            EXPECT_TRUE(saved.contains(expected[i])) << expected[i] << ": " << saved.toStdString();
            ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
            desk.input().key(next);
        }
    }
}
