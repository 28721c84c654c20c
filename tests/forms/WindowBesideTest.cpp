// Where a window about another stands: beside it where the screen has room, so the other's
// text stays in sight; over it only where the screen has no room beside it.

#include "forms/WindowPlace.h"

#include <gtest/gtest.h>

using namespace tess;

namespace {

const QRect kScreen(0, 0, 1920, 1050);   // free of a 30-pixel panel
const QSize kBox(494, 288);              // the message box

qint64 covered(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

}  // namespace

TEST(WindowBeside, TakesTheFirstSideWithRoom)
{
    const struct {
        const char* what;
        QRect over;
        QPoint at;
    } cases[] = {
        {"a small note", {100, 100, 400, 267}, {500, 100}},
        {"a note at the right edge", {1500, 100, 400, 267}, {1006, 100}},
        {"a note at the bottom right", {1500, 900, 400, 150}, {1006, 762}},
        {"a board as wide as the screen", {0, 100, 1920, 300}, {0, 400}},
        {"a board as wide as the screen, at its bottom", {0, 700, 1920, 350}, {0, 412}},
        // No room on any side: over the window, as little as the screen allows.
        {"a note as large as the screen", kScreen, {1426, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WindowBeside(kBox, c.over, kScreen), QRect(c.at, kBox));
    }
    // No screen known: right of the window.
    EXPECT_EQ(WindowBeside(kBox, {1800, 10, 400, 267}, QRect()), QRect(QPoint(2200, 10), kBox));
}

// Every place and size of the window on the screen: the box is whole on the screen, and
// covers none of the window whenever one of the four sides has room for it.
TEST(WindowBeside, WholeOnTheScreenAndClearOfTheWindowWhereThereIsRoom)
{
    for (const QSize size : {QSize(400, 267), QSize(900, 600), QSize(1600, 300), QSize(300, 1000)}) {
        for (int x = -200; x <= 1920; x += 120) {
            for (int y = -100; y <= 1050; y += 90) {
                const QRect over(QPoint(x, y), size);
                const QRect placed = WindowBeside(kBox, over, kScreen);
                SCOPED_TRACE(QStringLiteral("window %1,%2 %3x%4").arg(x).arg(y).arg(size.width()).arg(size.height()).toStdString());
                EXPECT_TRUE(kScreen.contains(placed));
                const QRect visible = over.intersected(kScreen);
                const bool room = kScreen.right() - visible.right() >= kBox.width()
                                  || visible.left() - kScreen.left() >= kBox.width()
                                  || kScreen.bottom() - visible.bottom() >= kBox.height()
                                  || visible.top() - kScreen.top() >= kBox.height();
                if (room)
                    EXPECT_EQ(covered(placed, over), 0);
            }
        }
    }
}
