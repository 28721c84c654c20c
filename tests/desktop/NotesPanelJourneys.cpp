// The notes editor's tool panels on a real desktop: the find box and the spell panel
// driven by clicks and access keys, checked by the file the note saves.
#include "NotesDesk.h"
#include "ProgramProfile.h"

#include "support/TestEnvironment.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tess::test;

namespace {

// Closes the notice that is the active window and waits until the editor is active again.
bool NoticeClosed(DesktopSession& desk)
{
    if (!desk.waitForActive("msg_INF"))
        return false;
    desk.input().key("Escape");
    return desk.waitForActive("fnte_IDX");
}

}  // namespace

// Ctrl+F gives Find what the keys: "A.B" typed there (not into the note) with the same
// text case ticked stays "A.B" although the find history holds "a.b": Replace all changes
// only "A.B". After its notice the labels' access keys reach their boxes from the panel:
// Alt+N, Alt+E and Alt+A then replace "a.b"; Escape gives the note the keys for Ctrl+S.
TEST(NotesPanels, TheFindBoxKeepsTheCaseTypedAndItsAccessKeys)
{
    DesktopSession desk;
    ProfileSet("fnte_IDX\\Find\\Items Total", "List Total", "1");
    ProfileSet("fnte_IDX\\Find\\Details", "List 1", "a.b");
    ProfileNotesEditorTall();
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    desk.input().type("a.b A.B");
    ASSERT_TRUE(NotesPanelOpenByKey(desk, "ctrl+f"));

    // In twips of the panel: the same-case box at 105, 4620; Replace at 105, 2520;
    // Replace all at 1470, 2940.
    desk.input().type("A.B");
    desk.input().click(NotesPanelPoint(desk, 400, 4820));
    desk.input().click(NotesPanelPoint(desk, 1000, 2680));
    desk.input().type("X");
    desk.input().click(NotesPanelPoint(desk, 2100, 3100));
    ASSERT_TRUE(NoticeClosed(desk));

    desk.input().key("alt+n");
    desk.input().type("a.b");
    desk.input().key("alt+e");
    desk.input().type("Y");
    desk.input().key("alt+a");
    ASSERT_TRUE(NoticeClosed(desk));

    desk.input().key("Escape");
    const QString saved = NoteSaveAs(desk, folders().scratch + "/found.rtf");
    EXPECT_TRUE(saved.contains(QRegularExpression("Y X[^X.]"))) << saved.toStdString();
}

// The check shows "brwn" in red in the word box; a click on the box puts the word itself
// into the replacement box, so Replace writes "brwn" back instead of the suggestion
// "brown", and the check ends with its notice.
TEST(NotesPanels, TheWordBoxClickedKeepsTheWordOnReplace)
{
    DesktopSession desk;
    ProfileNotesEditorTall();
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    desk.input().type("the quick brwn fox");
    ASSERT_TRUE(NotesPanelOpenByKey(desk, "F7"));

    // In twips of the panel: Check Spelling at 105, 210; the word box at 105, 945,
    // 2955 x 855; Replace at 1365, 5145.
    desk.input().click(NotesPanelPoint(desk, 1500, 375));
    const QRect wordBox(NotesPanelPoint(desk, 105, 945), NotesPanelPoint(desk, 3060, 1800));
    ASSERT_TRUE(desk.waitForScreen("the word in red in the word box", wordBox, [](const QImage& box) {
        return DesktopSession::imageShows(box, [](const QColor& c) {
            return c.red() > 180 && c.green() < 90 && c.blue() < 90;
        });
    }));
    desk.input().click(NotesPanelPoint(desk, 1500, 1600));
    desk.input().click(NotesPanelPoint(desk, 1950, 5310));
    ASSERT_TRUE(NoticeClosed(desk));

    desk.input().click(NotesPagePoint(desk));
    const QString saved = NoteSaveAs(desk, folders().scratch + "/checked.rtf");
    EXPECT_TRUE(saved.contains("the quick brwn fox")) << saved.toStdString();
}
