// Widgets kept on top ("Apps always stay on top") and the program's own dialogs.
#include "DesktopSession.h"
#include "ProgramProfile.h"
#include "ProgramStart.h"

#include <gtest/gtest.h>

using namespace tess::test;

// The calculator kept on top lies over the middle of the screen, where the program
// settings open from the dashboard: the dialog comes above it, and its Cancel button takes
// the click that closes it.
TEST(OnTop, ADialogOfTheDashboardComesAboveAWidgetKeptOnTop)
{
    DesktopSession desk;
    ProfileSet("mdb_SET\\Details", "On-Top", "1");
    ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Calc", "fclc_IDX", QPoint(780, 500)}}));
    // "Edit Program Settings" on the dashboard's Home pane.
    desk.input().click(desk.window("mdb_IDX")->client.topLeft() + QPoint(406, 403));
    ASSERT_TRUE(desk.waitForActive("mdb_SET"));
    // Cancel (5640, 4800 twips, 1335 wide).
    const QPoint cancel = desk.window("mdb_SET")->client.topLeft() + QPoint(420, 332);
    ASSERT_TRUE(desk.window("fclc_IDX")->frame.contains(cancel)) << "the calculator does not lie under Cancel";
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    desk.input().click(cancel);
    EXPECT_TRUE(desk.waitForUnmapped("mdb_SET"));
}

// The calculator kept on top lies over the middle of the screen; the alarm editor opened
// from the dashboard (the Alarm Clock row, then "Alarm Setup...") comes above it: a
// click where both lie reaches the editor.
TEST(OnTop, TheAlarmEditorComesAboveAWidgetKeptOnTop)
{
    DesktopSession desk;
    ProfileSet("mdb_SET\\Details", "On-Top", "1");
    ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Calc", "fclc_IDX", QPoint(540, 320)}}));
    // The dashboard's keys: Down from the Home row selects the Alarm Clock row.
    desk.input().click(desk.window("mdb_IDX")->client.topLeft() + QPoint(300, 10));
    ASSERT_TRUE(desk.waitForActive("mdb_IDX"));
    desk.input().key("Down");
    desk.input().key("alt+a");
    ASSERT_TRUE(desk.waitForMapped("falc_ALM"));
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    const QRect both = desk.window("falc_ALM")->frame.intersected(desk.window("fclc_IDX")->frame);
    ASSERT_FALSE(both.isEmpty()) << "the calculator does not lie under the alarm editor";
    desk.input().click(desk.window("mdb_IDX")->client.topLeft() + QPoint(300, 10));
    ASSERT_TRUE(desk.waitForActive("mdb_IDX"));
    desk.input().click(both.center());
    EXPECT_TRUE(desk.waitForActive("falc_ALM"));
}
