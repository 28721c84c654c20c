// Widgets kept on top ("Apps always stay on top") and the program's own dialogs.
#include "DesktopSession.h"
#include "ProgramProfile.h"
#include "ProgramStart.h"

#include <gtest/gtest.h>

#include <functional>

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

namespace {

// A window the dashboard opens without a question, and how the user opens it.
struct DashboardWindow {
    const char* role;
    std::function<void(DesktopSession&)> open;
};

}  // namespace

// The calculator kept on top lies over the middle of the screen; a window opened from the
// dashboard there (the alarm editor: the Alarm Clock row, then "Alarm Setup..."; the theme
// editor: "Choose / Edit a Theme" on the Home pane) comes above it: once the dashboard has
// been clicked meanwhile, a click where both lie reaches that window.
TEST(OnTop, AWindowOfTheDashboardComesAboveAWidgetKeptOnTop)
{
    const DashboardWindow windows[] = {
        {"falc_ALM",
         [](DesktopSession& desk) {
             // The dashboard's keys: Down from the Home row selects the Alarm Clock row.
             desk.input().key("Down");
             desk.input().key("alt+a");
         }},
        {"mdb_THM",
         [](DesktopSession& desk) { desk.input().click(desk.window("mdb_IDX")->client.topLeft() + QPoint(240, 403)); }},
    };
    for (const DashboardWindow& window : windows) {
        SCOPED_TRACE(window.role);
        DesktopSession desk;
        ProfileSet("mdb_SET\\Details", "On-Top", "1");
        ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Calc", "fclc_IDX", QPoint(540, 320)}}));
        const QPoint dashboardStrip = desk.window("mdb_IDX")->client.topLeft() + QPoint(300, 10);
        desk.input().click(dashboardStrip);
        ASSERT_TRUE(desk.waitForActive("mdb_IDX"));
        window.open(desk);
        ASSERT_TRUE(desk.waitForMapped(window.role));
        ASSERT_TRUE(desk.waitForProgramCaughtUp());
        const QRect both = desk.window(window.role)->frame.intersected(desk.window("fclc_IDX")->frame);
        ASSERT_FALSE(both.isEmpty()) << "the calculator does not lie under the window";
        // The dashboard clicked at its left edge, beside the window opened: it is active.
        desk.input().click(desk.window("mdb_IDX")->client.topLeft() + QPoint(4, 30));
        ASSERT_TRUE(desk.waitForActive("mdb_IDX"));
        desk.input().click(both.center());
        EXPECT_TRUE(desk.waitForActive(window.role));
    }
}
