// After a modal window of the program closes, the user goes on where they were: the window
// that opened it is active again and its keys reach it.
#include "DesktopSession.h"
#include "NotesDesk.h"
#include "ProgramProfile.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tess::test;

namespace {

QStringList boardFiles() { return QDir(folders().home + "/wboard").entryList(QDir::Files); }

}  // namespace

// Draw, Ctrl+N, Cancel in the question: the board's own keys work again, so Ctrl+S saves
// the drawing and opens no widget (on the dashboard Ctrl+S opens the stopwatch).
TEST(ModalReturn, AfterTheQuestionTheWhiteboardKeepsItsKeys)
{
    DesktopSession desk;
    ProfileStartWith({"Start-Load-Whiteboard"});
    ProfileWindowPlace("fwbd_IDX", {40, 40});
    ASSERT_TRUE(desk.programStart());
    ASSERT_TRUE(desk.waitForMapped("fwbd_IDX"));
    // The start ends with the dashboard active, once the program asked for it.
    ASSERT_TRUE(desk.waitForActive("mdb_IDX"));
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    const XWindowInfo board = *desk.window("fwbd_IDX");
    // A stroke across the drawing area, right of the board list.
    const QPoint from = board.client.topLeft() + QPoint(200, 80);
    desk.input().drag(from, from + QPoint(120, 90));
    ASSERT_TRUE(desk.waitForActive("fwbd_IDX"));

    desk.input().key("ctrl+n");
    ASSERT_TRUE(desk.waitForActive("msg_INF"));
    desk.input().key("Escape");
    ASSERT_TRUE(desk.waitForUnmapped("msg_INF"));
    EXPECT_TRUE(desk.waitForActive("fwbd_IDX"));

    desk.input().key("ctrl+s");
    EXPECT_TRUE(desk.waitFor([] { return boardFiles().size() == 1; })) << boardFiles().join(", ").toStdString();
    EXPECT_TRUE(desk.isMapped("fwbd_IDX"));
    EXPECT_FALSE(desk.window("fstw_IDX").has_value());
}

// A file opened through the open dialog comes in a note of its own, in front of the empty
// note the editor started with: text typed after a click into the note that shows goes into
// the file's note, and Ctrl+S saves it there.
TEST(ModalReturn, AFileOpenedInTheEditorComesInFront)
{
    const QString path = folders().scratch + "/opened.txt";
    writeFile(path, "opened text");
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    ASSERT_TRUE(NoteOpen(desk, path));
    // Below the note's one line: the caret goes to its end.
    desk.input().click(desk.window("fnte_IDX")->client.center());
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
    desk.input().type(" and more");
    desk.input().key("ctrl+s");
    EXPECT_TRUE(desk.waitFor([&] { return readFile(path) == "opened text and more"; })) << readFile(path).toStdString();
    EXPECT_EQ(desk.activeRole(), "fnte_IDX");
}
