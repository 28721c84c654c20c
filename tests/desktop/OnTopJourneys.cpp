// Widgets kept on top ("Apps always stay on top") and the program's own dialogs.
#include "DesktopSession.h"
#include "ProgramProfile.h"

#include <gtest/gtest.h>

using namespace tess::test;

// The calculator kept on top lies over the middle of the screen, where the program
// settings open from the dashboard: the dialog comes above it, and its Cancel button takes
// the click that closes it.
TEST(OnTop, ADialogOfTheDashboardComesAboveAWidgetKeptOnTop)
{
    DesktopSession desk;
    ProfileStartWith({"Start-Load-Calc"});
    ProfileSet("mdb_SET\\Details", "On-Top", "1");
    ProfileWindowPlace("fclc_IDX", {780, 500});
    ASSERT_TRUE(desk.programStart());
    ASSERT_TRUE(desk.waitForMapped("fclc_IDX"));
    ASSERT_TRUE(desk.waitForMapped("mdb_IDX"));
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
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
