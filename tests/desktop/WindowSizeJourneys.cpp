// Window sizes on a real desktop: the print window and a widget opened and closed again
// and again under the window manager, and widgets dragged by their size grip.
#include "DesktopSession.h"
#include "NotesDesk.h"
#include "ProgramStart.h"

#include <gtest/gtest.h>

using namespace tess::test;

// A widget keeps its size exactly, closed with the program and opened with it again five
// times under the window manager.
TEST(WindowSize, AWidgetsSizeHoldsAcrossReopening)
{
    DesktopSession desk;
    const StartWidget clock{"Start-Load-Clock", "falc_IDX"};
    ASSERT_TRUE(ProgramStartedWith(desk, {clock}));
    QList<QSize> sizes{desk.window("falc_IDX")->client.size()};
    for (int round = 1; round <= 5; ++round) {
        ASSERT_TRUE(desk.programEnd()) << round;
        ASSERT_TRUE(ProgramStartedWith(desk, {clock})) << round;
        sizes << desk.window("falc_IDX")->client.size();
    }
    EXPECT_EQ(sizes, QList<QSize>(6, sizes.first()));
}

// The print window opens at its design size (8715 x 7140 twips at 96 DPI) and, opened and
// closed five times under the window manager, keeps it exactly.
TEST(WindowSize, ThePrintWindowsSizeHoldsAcrossReopening)
{
    if (const QString why = NotesPrintUnavailable(); !why.isEmpty())
        GTEST_FAIL() << why.toStdString();
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    QList<QSize> sizes;
    for (int round = 1; round <= 5; ++round) {
        NotesPrintGlyphClick(desk);
        ASSERT_TRUE(desk.waitForActive("fnte_PRN")) << round;
        sizes << desk.window("fnte_PRN")->client.size();
        desk.input().key("Escape");
        ASSERT_TRUE(desk.waitForUnmapped("fnte_PRN")) << round;
        ASSERT_TRUE(desk.waitForActive("fnte_IDX")) << round;
    }
    EXPECT_EQ(sizes, QList<QSize>(5, QSize(581, 476)));
}

// The notes editor and the whiteboard keep a least size: the size grip dragged onto the
// window's top-left corner stops the window where its bars, its page or board (2400 x 1500
// twips of it, 160 x 100 pixels at 96 DPI) and the grip still show, and the grip, still in
// its corner, makes the window larger again by the pointer's travel.
struct LeastSizeWidget {
    const char* form;
    const char* startLoad;
    QSize least;  // the client size below which the bars and the page or board cannot show
};

void PrintTo(const LeastSizeWidget& widget, std::ostream* out) { *out << widget.form; }

class GripDraggedToNothing : public ::testing::TestWithParam<LeastSizeWidget> {};

TEST_P(GripDraggedToNothing, StopsAtTheLeastSizeWithTheGripInItsCorner)
{
    const LeastSizeWidget& widget = GetParam();
    DesktopSession desk;
    ASSERT_TRUE(ProgramStartedWith(desk, {{widget.startLoad, widget.form, QPoint(100, 100)}}));
    // The widget brought in front of the dashboard by a click on its bar's middle.
    const QRect shown = desk.window(widget.form)->client;
    desk.input().click(QPoint(shown.center().x(), shown.top() + 8));
    ASSERT_TRUE(desk.waitForActive(widget.form));
    // The grip's glyph stands in the client area's bottom-right corner.
    const auto gripPoint = [&] { return desk.window(widget.form)->client.bottomRight() - QPoint(6, 6); };
    const auto gripDrag = [&](QPoint to) {
        desk.input().move(gripPoint());
        desk.input().press();
        ASSERT_TRUE(desk.waitForProgramCaughtUp());
        const QPoint from = gripPoint();
        // Each step seen through: the window manager follows the pointer from the press on.
        for (int step = 1; step <= 12; ++step) {
            desk.input().move(from + (to - from) * step / 12);
            ASSERT_TRUE(desk.waitForProgramCaughtUp());
        }
        desk.input().release();
        ASSERT_TRUE(desk.waitForProgramCaughtUp());
    };

    const QRect before = desk.window(widget.form)->client;
    gripDrag(before.topLeft() + QPoint(1, 1));
    ASSERT_TRUE(desk.waitFor("the window smaller than before",
                             [&] { return desk.window(widget.form)->client.size() != before.size(); }));
    const QRect least = desk.window(widget.form)->client;
    EXPECT_EQ(least.topLeft(), before.topLeft()) << "the drag moved the window";
    EXPECT_GE(least.width(), widget.least.width());
    EXPECT_GE(least.height(), widget.least.height());

    gripDrag(gripPoint() + QPoint(120, 90));
    EXPECT_TRUE(desk.waitFor("the window larger by the pointer's travel",
                             [&] { return desk.window(widget.form)->client == least.adjusted(0, 0, 120, 90); }))
        << "at its least size: " << ::testing::PrintToString(least);
}

// The least sizes: the page's or board's least room with the bars above and below it (33
// and 39 pixels, the strip under them 2); the whiteboard's board stands right of its list
// of boards (150 pixels with its edges).
INSTANTIATE_TEST_SUITE_P(WindowSize, GripDraggedToNothing,
                         ::testing::Values(LeastSizeWidget{"fnte_IDX", "Start-Load-Notes", QSize(160, 174)},
                                           LeastSizeWidget{"fwbd_IDX", "Start-Load-Whiteboard", QSize(312, 174)}),
                         [](const auto& info) { return std::string(info.param.form); });
