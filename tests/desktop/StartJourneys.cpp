// The program's start on a real desktop: which window ends up active, and how the
// dashboard comes up.
#include "DesktopSession.h"
#include "ProgramProfile.h"
#include "ProgramStart.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace tess::test;

// A click on the countdown as soon as it shows, while the start is still on its way (the
// notes editor and the dashboard still to come), and a digit typed at once: the countdown
// stays the active window, in front of the dashboard (the dashboard's own activation at the
// end of the start does not take it), and the digit goes into its minutes, not into the
// note. The widget is off the taskbar and the pager, the dashboard on them. Under each
// window manager.
TEST(Start, AWidgetClickedDuringTheStartStaysActiveAndTakesTheKeys)
{
    for (const QString& manager : DesktopWindowManagers()) {
        SCOPED_TRACE(manager.toStdString());
        DesktopSession desk(manager);
        ProfileStartWith({"Start-Load-Timer", "Start-Load-Notes"});
        ProfileWindowPlace("ftim_IDX", {100, 60});
        ProfileWindowPlace("fnte_IDX", {700, 300});
        ASSERT_TRUE(desk.programStart());
        ASSERT_TRUE(desk.waitForMapped("ftim_IDX"));
        desk.input().click(desk.window("ftim_IDX")->client.center());
        // Typed once the window manager has made the countdown active: the keys go where the
        // window shown active is.
        ASSERT_TRUE(desk.waitForActive("ftim_IDX"));
        desk.input().type("8");
        desk.input().key("Tab");
        ASSERT_TRUE(desk.waitForMapped("mdb_IDX"));
        ASSERT_TRUE(desk.waitForProgramCaughtUp());
        EXPECT_EQ(desk.activeRole(), "ftim_IDX");
        const QList<unsigned long> order = desk.windows().stacking();
        EXPECT_GT(order.indexOf(desk.window("ftim_IDX")->id), order.indexOf(desk.window("mdb_IDX")->id));
        EXPECT_TRUE(desk.windows().isOffTaskbar(desk.window("ftim_IDX")->id));
        EXPECT_FALSE(desk.windows().isOffTaskbar(desk.window("mdb_IDX")->id));
        const auto minutes = [] { return ProfileValue("ftim_IDX\\Details", "Timer-Interval-mins").value_or("(none)"); };
        EXPECT_TRUE(desk.waitFor([&] { return minutes().toInt() == 8; })) << minutes().toStdString();
        EXPECT_EQ(desk.activeRole(), "ftim_IDX");
    }
}

// "When program is started" ticked: the dashboard starts minimised, never shown in its
// normal state; with "When minimizing the window" ticked too it is not shown at all. Picked
// on the taskbar, the minimised one comes back where it was left.
TEST(Start, TheDashboardStartsMinimisedWhenAsked)
{
    struct Case {
        const char* hideWhenMinimised;
        bool minimised;
    };
    for (const Case& c : {Case{"0", true}, Case{"1", false}}) {
        SCOPED_TRACE(c.hideWhenMinimised);
        DesktopSession desk;
        ProfileSet("mdb_SET\\Details", "Program Minimize on Start", "1");
        ProfileSet("mdb_SET\\Details", "Window Minimize", c.hideWhenMinimised);
        const QPoint place(200, 150);
        ProfileWindowPlace("mdb_IDX", place);
        ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Clock", "falc_IDX"}}, DashboardAtStart::NotShown));
        // The minimised dashboard may reach the window manager after the clock has shown.
        if (c.minimised)
            ASSERT_TRUE(desk.waitFor("the dashboard's window", [&] { return desk.window("mdb_IDX").has_value(); }));
        const auto dashboard = desk.window("mdb_IDX");
        if (c.minimised)
            EXPECT_TRUE(desk.waitFor([&] { return desk.windows().isMinimized(dashboard->id); }));
        EXPECT_FALSE(desk.isMapped("mdb_IDX"));
        EXPECT_NE(desk.activeRole(), "mdb_IDX");
        if (!c.minimised)
            continue;
        desk.windows().activate(dashboard->id);
        ASSERT_TRUE(desk.waitForActive("mdb_IDX"));
        EXPECT_TRUE(desk.waitFor("the dashboard at its place",
                                 [&] { return desk.window("mdb_IDX")->frame.topLeft() == place; }));
        // It stays there once the program has seen it restored.
        ASSERT_TRUE(desk.waitForProgramCaughtUp());
        EXPECT_EQ(desk.window("mdb_IDX")->frame.topLeft(), place);
    }
}

// A settings file damaged through and through (no line of it can be read): the first-run
// wizard comes, and after it the message that the file was kept aside shows in a window,
// not only on the terminal; the damaged file is kept beside the new one.
TEST(Start, AWhollyDamagedSettingsFileIsToldInAWindow)
{
    DesktopSession desk;
    const QString settings = folders().config + "/HKEY_CURRENT_USER.txt";
    // Written here, not through the profile: a settings store of the test's own would set
    // the damaged file aside itself.
    writeFile(settings, QByteArray(3000, '\xb7'));
    QProcess program;
    program.setProcessEnvironment(desk.programEnvironment());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(TESSARINE_PROGRAM, QStringList());
    ASSERT_TRUE(program.waitForStarted(10000));
    const auto programEnd = qScopeGuard([&] {
        program.terminate();
        if (!program.waitForFinished(DesktopSession::kTimeoutMs))
            program.kill();
        program.waitForFinished();
    });
    ASSERT_TRUE(desk.waitForActive("msg_WIZ")) << program.readAll().toStdString();
    // "Let's Start", at the wizard's bottom right.
    desk.input().click(desk.window("msg_WIZ")->client.bottomRight() - QPoint(76, 28));
    ASSERT_TRUE(desk.waitForActive("msg_INF")) << program.readAll().toStdString();
    const QStringList aside = QDir(folders().config).entryList({"HKEY_CURRENT_USER.txt.corrupt-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readFile(folders().config + "/" + aside.first()), QByteArray(3000, '\xb7'));
    desk.input().key("Return");
    EXPECT_TRUE(desk.waitForUnmapped("msg_INF"));
    EXPECT_TRUE(desk.waitForActive("mdb_IDX"));
}

// Started with a widget, under each window manager: the program's output holds no complaint
// about a message it does not know. It listens to the requests other programs send the
// window manager (to read a window picked on a taskbar); none of them is its own to answer.
TEST(Start, TheWindowManagersRequestsAreNotTheProgramsToAnswer)
{
    for (const QString& manager : DesktopWindowManagers()) {
        SCOPED_TRACE(manager.toStdString());
        DesktopSession desk(manager);
        ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Clock", "falc_IDX"}}));
        ASSERT_TRUE(desk.waitForProgramCaughtUp());
        const QString output = desk.programOutput();
        EXPECT_FALSE(output.contains("Unhandled client message")) << output.toStdString();
    }
}
