// Ending the program with a termination signal on a real desktop.
#include "DesktopSession.h"
#include "ProgramProfile.h"

#include <gtest/gtest.h>

#include <csignal>

using namespace tess::test;

// With nothing changed, the signal asks nothing: every window closes and the program ends
// with status 0.
TEST(Termination, ASignalWithNothingChangedEndsTheProgramWithStatusZero)
{
    DesktopSession desk;
    ProfileStartWith({"Start-Load-Notes", "Start-Load-Whiteboard"});
    ASSERT_TRUE(desk.programStart());
    ASSERT_TRUE(desk.waitForMapped("fwbd_IDX"));
    desk.programSignal(SIGTERM);
    EXPECT_TRUE(desk.waitForProgramExit());
}

// A changed note: the signal asks about it, Cancel keeps the program and the note as they
// were, and a second signal ends the program at once.
TEST(Termination, ASignalAsksAboutTheChangedNoteAndASecondOneEndsTheProgram)
{
    DesktopSession desk;
    ProfileStartWith({"Start-Load-Notes"});
    ProfileWindowPlace("fnte_IDX", {40, 40});
    ASSERT_TRUE(desk.programStart());
    ASSERT_TRUE(desk.waitForMapped("fnte_IDX"));
    desk.input().click(desk.window("fnte_IDX")->client.center());
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
    desk.input().type("abc");

    desk.programSignal(SIGTERM);
    ASSERT_TRUE(desk.waitForActive("msg_INF"));
    desk.input().key("Escape");
    ASSERT_TRUE(desk.waitForUnmapped("msg_INF"));
    EXPECT_TRUE(desk.programRunning());
    EXPECT_TRUE(desk.isMapped("fnte_IDX"));
    EXPECT_TRUE(desk.waitForActive("fnte_IDX"));

    desk.programSignal(SIGTERM);
    EXPECT_TRUE(desk.waitFor([&] { return !desk.programRunning(); }));
}
