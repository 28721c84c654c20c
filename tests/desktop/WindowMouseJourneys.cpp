// The mouse on a real desktop: moving widgets and dialogs through the window manager,
// clicks that must not start a move, double-clicks on the bars, the snap to the edges.
#include "DesktopSession.h"
#include "ProgramProfile.h"

#include <gtest/gtest.h>

using namespace tess::test;

// The dashboard dragged by its toolbar strip to 30 pixels from the screen's left edge
// ends flush with it once the button is up.
TEST(WindowMouse, TheDashboardDraggedByItsToolbarSnapsToTheEdge)
{
    DesktopSession desk;
    ProfileStartWith({});
    ASSERT_TRUE(desk.programStart());
    ASSERT_TRUE(desk.waitForMapped("mdb_IDX"));
    const XWindowInfo dashboard = *desk.window("mdb_IDX");
    // Between the toolbar's boxes, right of the share box.
    const QPoint strip = dashboard.client.topLeft() + QPoint(420, 30);
    desk.input().drag(strip, strip + QPoint(30 - dashboard.frame.left(), 40));
    EXPECT_TRUE(desk.waitFor([&] { return desk.window("mdb_IDX")->frame.left() == 0; }));
    EXPECT_EQ(desk.window("mdb_IDX")->frame.top(), dashboard.frame.top() + 40);
}
