// Modal windows opened from the notes editor's title-bar glyphs on a real desktop, with the
// user going straight on to another window.
#include "NotesDesk.h"
#include "ProgramProfile.h"

#include <gtest/gtest.h>

using namespace tess::test;

namespace {

QPoint editorPoint(const DesktopSession& desk, QPoint offset)
{
    return desk.window("fnte_IDX")->client.topLeft() + offset;
}

}  // namespace

// Round after round: a click on the dashboard, right after a modal window of the editor
// closed, makes the dashboard active (the hand-back to the editor does not take it back);
// a click on the editor's Save or Print glyph opens its window at once, and when that closes
// the editor is active again, not the dashboard that was active before the click.
TEST(Glyphs, AClickRightAfterAModalWindowClosedIsNotLost)
{
    DesktopSession desk;
    ProfileStartWith({"Start-Load-Notes"});
    ProfileWindowPlace("fnte_IDX", {100, 60});
    ASSERT_TRUE(desk.programStart());
    ASSERT_TRUE(desk.waitForMapped("fnte_IDX"));
    ASSERT_TRUE(desk.waitForActive("mdb_IDX"));
    const QPoint dashboardStrip = desk.window("mdb_IDX")->client.topLeft() + QPoint(420, 30);

    for (int round = 1; round <= 10; ++round) {
        desk.input().click(dashboardStrip);
        ASSERT_TRUE(desk.waitForActive("mdb_IDX")) << round;
        desk.input().click(editorPoint(desk, round % 2 ? kNotesSaveGlyph : kNotesPrintGlyph));
        if (round % 2) {
            ASSERT_TRUE(NoteSaveDialogShows(desk)) << round;
            desk.input().key("Escape");
            ASSERT_TRUE(NoteSaveDialogGone(desk)) << round;
        } else {
            ASSERT_TRUE(desk.waitForActive("fnte_PRN")) << round;
            desk.input().key("Escape");
            ASSERT_TRUE(desk.waitForUnmapped("fnte_PRN")) << round;
        }
        ASSERT_TRUE(desk.waitForActive("fnte_IDX")) << round;
    }
}
