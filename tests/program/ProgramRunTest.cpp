// The program itself, run as a child process: ending on a termination signal as on Exit,
// the X server going away, and starting without a display.
#include "support/TestEnvironment.h"

#include "platform/RegistryStore.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <csignal>

using namespace tess;

namespace {

const QString kBase = QStringLiteral("SOFTWARE\\Tessarine\\");

QProcessEnvironment programEnvironment()
{
    const test::Folders& f = test::folders();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TESSARINE_CONFIG", f.config);
    env.insert("XDG_CONFIG_HOME", f.config);
    env.insert("TESSARINE_HOME", f.home);
    env.insert("XDG_DATA_HOME", f.data);
    return env;
}

void settingSet(RegistryStore& store, const QString& key, const QString& name, const QString& value)
{
    store.createKey(Hive::CurrentUser, kBase + key);
    store.setValue(Hive::CurrentUser, kBase + key, name, RegistryValue::fromString(value));
}

std::optional<QString> settingOnDisk(const QString& key, const QString& name)
{
    RegistryStore store(test::folders().config);
    const std::optional<RegistryValue> value = store.value(Hive::CurrentUser, kBase + key, name);
    return value ? std::optional(value->toString()) : std::nullopt;
}

// Settings of a calculator open at the last exit, at a placement of its own.
void calculatorOpenAtLastExit()
{
    RegistryStore store(test::folders().config);
    settingSet(store, "msg_WIZ\\Details", "Program-Choice", "8");
    settingSet(store, "mdb_SET\\Details", "Start-Load-Calc", "True");
    settingSet(store, "fclc_IDX\\Window", "Left", "1500");
    settingSet(store, "fclc_IDX\\Window", "Top", "1800");
    store.deleteValue(Hive::CurrentUser, kBase + "mdb_SET\\Details", "Start-Show or Hide");
}

// Waits until the program has started (it has saved what its start-up writes), then
// takes the calculator's placement out of the file: only the program's exit puts it back.
bool startedWithPlacementForgotten()
{
    if (!QTest::qWaitFor([] { return settingOnDisk("mdb_SET\\Details", "Start-Show or Hide").has_value(); }, 20000))
        return false;
    RegistryStore store(test::folders().config);
    store.deleteValue(Hive::CurrentUser, kBase + "fclc_IDX\\Window", "Left");
    store.deleteValue(Hive::CurrentUser, kBase + "fclc_IDX\\Window", "Top");
    return true;
}

void placementSavedExpect()
{
    EXPECT_EQ(settingOnDisk("fclc_IDX\\Window", "Left"), "1500");
    EXPECT_EQ(settingOnDisk("fclc_IDX\\Window", "Top"), "1800");
    // The widget was open at the end, so it opens again next time.
    EXPECT_EQ(settingOnDisk("mdb_SET\\Details", "Start-Load-Calc"), "True");
}

}  // namespace

// A widget's placement is saved by its unload; a termination signal runs the same exit as
// the Exit command, so the placement is back in the file after the program was told to
// end, though the test took it out while the program ran.
TEST(ProgramRun, ATerminationSignalEndsTheProgramAsExitDoes)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        calculatorOpenAtLastExit();
        QProcess program;
        program.setProcessEnvironment(programEnvironment());
        program.start(TESSARINE_PROGRAM, QStringList());
        ASSERT_TRUE(program.waitForStarted(10000));
        ASSERT_TRUE(startedWithPlacementForgotten());
        ::kill(pid_t(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        placementSavedExpect();
    }
}

TEST(ProgramRun, WithoutADisplayItSaysSoInOneLineAndEnds)
{
    QProcessEnvironment env = programEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(name);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(TESSARINE_PROGRAM, QStringList());
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError()).trimmed();
    EXPECT_FALSE(errors.contains(u'\n')) << errors.toStdString();
    EXPECT_TRUE(errors.contains("X11 or Wayland display")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("xvfb-run")) << errors.toStdString();
}

// The X server going away ends the program from inside the toolkit; the exit still runs,
// so the open widget's placement is saved.
TEST(ProgramRun, TheXServerGoingAwayEndsTheProgramAsExitDoes)
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty())
        GTEST_SKIP() << "no Xvfb";
    QProcess display;
    display.start(server, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
    ASSERT_TRUE(display.waitForStarted(10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return display.canReadLine(); }, 20000));
    const QString number = QString::fromLatin1(display.readLine()).trimmed();
    calculatorOpenAtLastExit();
    QProcessEnvironment env = programEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", u':' + number);
    env.remove("WAYLAND_DISPLAY");
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(TESSARINE_PROGRAM, QStringList());
    ASSERT_TRUE(program.waitForStarted(10000));
    ASSERT_TRUE(startedWithPlacementForgotten());
    display.kill();
    display.waitForFinished(10000);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    placementSavedExpect();
}
