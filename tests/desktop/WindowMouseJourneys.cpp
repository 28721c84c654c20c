// The mouse on a real desktop: moving widgets and dialogs through the window manager,
// clicks that must not start a move, double-clicks on the bars, the snap to the edges.
#include "DesktopSession.h"
#include "ProgramProfile.h"
#include "ProgramStart.h"

#include <gtest/gtest.h>

#include <csignal>

using namespace tess::test;

namespace {

// A point on a widget's title bar, clear of its bar buttons.
QPoint barPoint(const XWindowInfo& w) { return w.client.topLeft() + QPoint(12, 8); }

// A person's click: the pointer wanders a few pixels while the button is down, less than
// the drag distance. The program has seen the press, and each step, before the next: a
// window move begun on the press would have the window manager carry the window along.
void clickWithAWobble(DesktopSession& desk, QPoint at)
{
    desk.input().move(at);
    desk.input().press();
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    for (const QPoint step : {QPoint(1, 0), QPoint(2, 1), QPoint(3, 2)}) {
        desk.input().move(at + step);
        ASSERT_TRUE(desk.waitForProgramCaughtUp());
    }
    desk.input().release();
}

}  // namespace

// A touchpad tap on the clock's bar is a click, not the start of a move: the clock stays
// where it is when the pointer then travels, and the next click reaches its window. Also
// when the program is busy through the tap, the travel and the click, and reads them all
// together.
class TapOnAWidget : public ::testing::TestWithParam<bool> {};

TEST_P(TapOnAWidget, LeavesItInPlaceAndTheNextClickWorks)
{
    const bool busy = GetParam();
    DesktopSession desk;
    ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Clock", "falc_IDX", QPoint(100, 100)}}));
    const XWindowInfo clock = *desk.window("falc_IDX");
    const XWindowInfo dashboard = *desk.window("mdb_IDX");

    if (busy)
        desk.programSignal(SIGSTOP);
    desk.input().tap(barPoint(clock));
    for (int step = 1; step <= 10; ++step)
        desk.input().move(barPoint(clock) + QPoint(30 * step, 25 * step));
    // The next click: on the dashboard's caption, which activates it.
    desk.input().click(QPoint(dashboard.frame.center().x(), dashboard.frame.top() + 8));
    if (busy)
        desk.programSignal(SIGCONT);
    EXPECT_TRUE(desk.waitForActive("mdb_IDX"));
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    ASSERT_EQ(desk.window("falc_IDX")->frame, clock.frame);
    // And a real drag still moves the clock, by the pointer's travel (from another point of
    // the bar: the tap and this press are no double-click).
    const QPoint from = barPoint(clock) + QPoint(40, 0);
    desk.input().drag(from, from + QPoint(200, 150));
    EXPECT_TRUE(desk.waitFor("the clock moved by the drag",
                             [&] { return desk.window("falc_IDX")->frame == clock.frame.translated(200, 150); }));
}

INSTANTIATE_TEST_SUITE_P(WindowMouse, TapOnAWidget, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "ProgramBusy" : "ProgramReady"); });

// The program busy (stopped for a while) when the user taps the clock's bar and then clicks
// the dashboard's caption, which the window manager makes active at once: once the program
// has caught up with both, the dashboard, the user's last choice, is still the active window.
TEST(WindowMouse, TheLastWindowClickedStaysActiveAfterTheProgramCaughtUp)
{
    DesktopSession desk;
    ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Clock", "falc_IDX", QPoint(100, 100)}}));
    const XWindowInfo clock = *desk.window("falc_IDX");
    const XWindowInfo dashboard = *desk.window("mdb_IDX");
    desk.programSignal(SIGSTOP);
    desk.input().tap(barPoint(clock));
    const bool clockActive = desk.waitFor("the clock active", [&] { return desk.activeRole() == "falc_IDX"; });
    desk.input().click(QPoint(dashboard.frame.center().x(), dashboard.frame.top() + 8));
    const bool dashboardActive = desk.waitFor("the dashboard active", [&] { return desk.activeRole() == "mdb_IDX"; });
    desk.programSignal(SIGCONT);
    ASSERT_TRUE(clockActive);
    ASSERT_TRUE(dashboardActive);
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    // What the program asked of the window manager meanwhile has been granted by now.
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    EXPECT_EQ(desk.activeRole(), "mdb_IDX");
}

// A double-click on a widget's title bar maximises it; another puts it back.
struct BarWidget {
    const char* form;
    const char* startLoad;
};

void PrintTo(const BarWidget& widget, std::ostream* out) { *out << widget.form; }

class BarDoubleClick : public ::testing::TestWithParam<BarWidget> {};

TEST_P(BarDoubleClick, TogglesTheWidgetsSize)
{
    const BarWidget& widget = GetParam();
    DesktopSession desk;
    ASSERT_TRUE(ProgramStartedWith(desk, {{widget.startLoad, widget.form, QPoint(100, 100)}}));
    const XWindowInfo normal = *desk.window(widget.form);
    const QSize screen = desk.windows().screenSize();

    desk.input().doubleClick(barPoint(normal));
    ASSERT_TRUE(desk.waitFor("the widget as large as the screen",
                             [&] { return desk.window(widget.form)->frame.size() == screen; }));
    // The maximised widget drawn before the next double-click: a loaded X server still busy
    // with the full-screen repaint can stamp the two clicks further apart than a double-click.
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    desk.input().doubleClick(barPoint(*desk.window(widget.form)));
    EXPECT_TRUE(desk.waitFor("the widget back in its frame before",
                             [&] { return desk.window(widget.form)->frame == normal.frame; }))
        << "the frame before: " << ::testing::PrintToString(normal.frame);
}

INSTANTIATE_TEST_SUITE_P(WindowMouse, BarDoubleClick,
                         ::testing::Values(BarWidget{"falc_IDX", "Start-Load-Clock"},
                                           BarWidget{"fstw_IDX", "Start-Load-Stopwatch"}),
                         [](const auto& info) { return std::string(info.param.form); });

// The dashboard dragged by its toolbar strip to 30 pixels from the screen's left edge
// ends flush with it once the button is up; also when the program is busy through the
// whole drag, or from just after the press on, and reads the travel and the release
// together once the button is up.
enum class BusyFrom { Never, ThePress, TheTravel };

class DashboardDrag : public ::testing::TestWithParam<BusyFrom> {};

TEST_P(DashboardDrag, SnapsToTheEdge)
{
    const BusyFrom busy = GetParam();
    DesktopSession desk;
    ASSERT_TRUE(ProgramStartedWith(desk, {}));
    const XWindowInfo dashboard = *desk.window("mdb_IDX");
    // Between the toolbar's boxes, right of the share box.
    const QPoint strip = dashboard.client.topLeft() + QPoint(420, 30);
    const QPoint to = strip + QPoint(30 - dashboard.frame.left(), 40);
    if (busy == BusyFrom::TheTravel) {
        desk.input().move(strip);
        desk.input().press();
        ASSERT_TRUE(desk.waitForProgramCaughtUp());
        desk.programSignal(SIGSTOP);
        desk.input().dragOn(strip, to);
    } else {
        if (busy == BusyFrom::ThePress)
            desk.programSignal(SIGSTOP);
        desk.input().drag(strip, to);
    }
    if (busy != BusyFrom::Never)
        desk.programSignal(SIGCONT);
    EXPECT_TRUE(desk.waitFor("the dashboard at the left edge", [&] { return desk.window("mdb_IDX")->frame.left() == 0; }));
    EXPECT_EQ(desk.window("mdb_IDX")->frame.top(), dashboard.frame.top() + 40);
}

INSTANTIATE_TEST_SUITE_P(WindowMouse, DashboardDrag,
                         ::testing::Values(BusyFrom::Never, BusyFrom::ThePress, BusyFrom::TheTravel),
                         [](const auto& info) {
                             switch (info.param) {
                             case BusyFrom::Never: return std::string("ProgramReady");
                             case BusyFrom::ThePress: return std::string("ProgramBusyFromThePress");
                             case BusyFrom::TheTravel: return std::string("ProgramBusyFromTheTravel");
                             }
                             return std::string();
                         });

// The webcam page rolls up to its title bar on a double-click on the bar or on its title,
// and down again on the next: every double-click a person gives toggles it, and so does a
// quick one.
TEST(WindowMouse, EachDoubleClickRollsTheWebcamPageUpOrDown)
{
    DesktopSession desk;
    // A camera the list does not hold: the page downloads nothing.
    ProfileSet("mdb_WCM\\Details", "Cam Location webcam", "(none)");
    ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Webcam", "mdb_WCM", QPoint(0, 0)}}));
    const XWindowInfo page = *desk.window("mdb_WCM");
    // On the bar right of the title, and on the title.
    const QPoint bar = page.client.topLeft() + QPoint(300, 15);
    const QPoint title = page.client.topLeft() + QPoint(185, 15);
    // 465 and 3075 twips.
    constexpr int kRolledUp = 31;
    constexpr int kRolledDown = 205;
    const auto heightBecomes = [&](int height) {
        return desk.waitFor([&] { return desk.window("mdb_WCM")->client.height() == height; });
    };

    // Six double-clicks as a person gives them, then ten quick ones, each on the bar or
    // on the title in turn.
    for (int count = 1; count <= 16; ++count) {
        const bool up = count % 2 == 1;
        const QPoint at = up ? bar : title;
        if (count <= 6)
            desk.input().doubleClick(at);
        else
            desk.input().quickDoubleClick(at);
        ASSERT_TRUE(heightBecomes(up ? kRolledUp : kRolledDown)) << "double-click " << count;
    }
}

// A double-click on a widget's row in the dashboard's side list opens the widget, and one
// on the row of an open widget closes it: on the row's caption and on the row beside it,
// as a person gives them and as a touchpad's taps. Each round begins with a click on the
// dashboard's toolbar strip, as a user brings the dashboard forward (a person's, which
// wobbles, or a tap): the click must leave the dashboard in place, however long the button
// is held, and the double-click after it must arrive whole.
TEST(WindowMouse, DoubleClicksOnTheDashboardsListOpenAndCloseAWidget)
{
    DesktopSession desk;
    // Clear of the dashboard.
    ProfileWindowPlace("fclc_IDX", {1000, 500});
    ASSERT_TRUE(ProgramStartedWith(desk, {}));
    const XWindowInfo dashboard = *desk.window("mdb_IDX");
    // Between the toolbar's boxes, right of the share box; the middle of the Calculator row.
    const QPoint strip = dashboard.client.topLeft() + QPoint(420, 30);
    const QPoint row = dashboard.client.topLeft() + QPoint(0, 167);

    struct Round {
        const char* what;
        QPoint at;
        bool quick;
    };
    const Round rounds[] = {
        {"the caption", row + QPoint(60, 0), false},
        {"the row right of the caption", row + QPoint(110, 0), false},
        {"the caption, quickly", row + QPoint(60, 0), true},
        {"the row, quickly", row + QPoint(110, 0), true},
    };
    bool open = false;
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.what);
        if (round.quick)
            desk.input().tap(strip);
        else
            ASSERT_NO_FATAL_FAILURE(clickWithAWobble(desk, strip));
        ASSERT_TRUE(desk.waitForActive("mdb_IDX"));
        if (round.quick)
            desk.input().quickDoubleClick(round.at);
        else
            desk.input().doubleClick(round.at);
        open = !open;
        ASSERT_TRUE(open ? desk.waitForMapped("fclc_IDX") : desk.waitForUnmapped("fclc_IDX"));
        EXPECT_EQ(desk.window("mdb_IDX")->frame, dashboard.frame);
    }
}
