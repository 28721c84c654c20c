// What a widget draws on a real desktop after its window changed size under the window
// manager.
#include "DesktopSession.h"
#include "ProgramStart.h"

#include <gtest/gtest.h>

using namespace tess::test;

// The stopwatch running, its bar double-clicked to fill the screen and double-clicked back,
// then paused: its body shows the paused time alone, pixel for pixel as the body drawn anew
// (the stopwatch activated again) shows it; nothing of a time printed before the stretch
// stays beneath it.
TEST(Drawing, AStopwatchStretchedAndBackShowsOnlyItsTime)
{
    DesktopSession desk;
    ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Stopwatch", "fstw_IDX", QPoint(20, 500)}}));
    const QRect normal = desk.window("fstw_IDX")->client;
    // The bar is the window's top fifth; the start button ends 20 pixels left of the middle
    // whatever its caption's width, the stop button sits to the right of the middle.
    const auto at = [&](QPoint offset) { return desk.window("fstw_IDX")->client.topLeft() + offset; };
    const QPoint start(normal.width() / 2 - 26, normal.height() / 10);
    const QPoint barEnd(6, normal.height() / 10);
    const auto body = [&] {
        const QRect client = desk.window("fstw_IDX")->client;
        return QRect(client.left(), client.top() + client.height() / 5 + 2, client.width(),
                     client.height() - client.height() / 5 - 4);
    };

    const QImage ready = desk.windows().screenshot(body());
    desk.input().click(at(start));
    ASSERT_TRUE(desk.waitFor([&] { return desk.windows().screenshot(body()) != ready; }));
    desk.input().doubleClick(at(barEnd));
    ASSERT_TRUE(desk.waitFor([&] { return desk.window("fstw_IDX")->client.width() > normal.width() * 2; }));
    // A time printed at the full size, then back to the normal size.
    const QImage stretched = desk.windows().screenshot(body());
    ASSERT_TRUE(desk.waitFor([&] { return desk.windows().screenshot(body()) != stretched; }));
    desk.input().doubleClick(at(barEnd));
    ASSERT_TRUE(desk.waitFor([&] { return desk.window("fstw_IDX")->client.size() == normal.size(); }));
    const QImage back = desk.windows().screenshot(body());
    ASSERT_TRUE(desk.waitFor([&] { return desk.windows().screenshot(body()) != back; }));

    desk.input().click(at(start));   // Pause
    // Drawn once the program has handled the click: a running time can look the same twice.
    const QImage paused = desk.screenSettled(body());
    // Drawn anew: another window active, then the stopwatch again.
    desk.input().click(desk.window("mdb_IDX")->client.topLeft() + QPoint(420, 30));
    ASSERT_TRUE(desk.waitForActive("mdb_IDX"));
    desk.input().click(at(barEnd));
    ASSERT_TRUE(desk.waitForActive("fstw_IDX"));
    EXPECT_EQ(paused, desk.screenSettled(body()));
}
