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
