// Window sizes on a real desktop: the print window and a widget opened and closed again
// and again under the window manager.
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
