// The program itself, run as a child process: ending on a termination signal as on Exit,
// the X server going away, and starting without a display.
#include "support/TestEnvironment.h"

#include "platform/RegistryStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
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

// A private X server (Xvfb) with a window manager (openbox, when there is one), for as
// long as the object lives; the program's environment on it.
class PrivateDisplay {
public:
    PrivateDisplay()
    {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (server.isEmpty())
            return;
        m_server.start(server, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
        if (!m_server.waitForStarted(10000) || !QTest::qWaitFor([&] { return m_server.canReadLine(); }, 20000))
            return;
        m_name = u':' + QString::fromLatin1(m_server.readLine()).trimmed();
        const QString manager = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (!manager.isEmpty()) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("DISPLAY", m_name);
            m_manager.setProcessEnvironment(env);
            m_manager.start(manager, {});
            m_manager.waitForStarted(10000);
        }
    }
    ~PrivateDisplay()
    {
        for (QProcess* p : {&m_manager, &m_server}) {
            p->kill();
            p->waitForFinished(10000);
        }
    }
    bool running() const { return !m_name.isEmpty(); }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = programEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", m_name);
        env.remove("WAYLAND_DISPLAY");
        return env;
    }
    // Whether a visible window of that title is on the display.
    bool windowShown(const QString& title) const
    {
        QProcess search;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_name);
        search.setProcessEnvironment(env);
        search.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", title});
        return search.waitForFinished(10000) && search.exitCode() == 0;
    }

private:
    QProcess m_server;
    QProcess m_manager;
    QString m_name;
};

// Whether the process catches SIGTERM yet (it does from before its `main`; before that the
// system is still loading its libraries).
bool catchesTermination(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16) & (1ULL << (SIGTERM - 1));
    return false;
}

// Every widget was open at the last exit, and the calculator has a placement of its own.
void everyWidgetOpenAtLastExit()
{
    calculatorOpenAtLastExit();
    RegistryStore store(test::folders().config);
    for (const char* widget : {"Clock", "Calc", "Calendar", "Notes", "Stopwatch", "Timer", "Whiteboard", "Weather"})
        settingSet(store, "mdb_SET\\Details", QStringLiteral("Start-Load-") + widget, "True");
}

}  // namespace

// A signal that comes while the windows load (eight widgets reopened, under a window
// manager) waits for the start to reach a step where it may end: the program ends with
// status 0 after its normal exit, whatever the moment, and the settings file is whole.
// (While the system still loads the program's libraries, before any of its code runs, a
// signal ends it as any process; the moments count from when it catches them, at the
// earliest.)
TEST(ProgramRun, ASignalAtAnyMomentOfTheStartEndsItNormally)
{
    const PrivateDisplay display;
    if (!display.running())
        GTEST_FAIL() << "Xvfb would not start (scripts/deps installs xvfb)";
    for (int moment : {50, 100, 150, 200, 300, 400, 500, 700, 1000}) {
        SCOPED_TRACE(moment);
        everyWidgetOpenAtLastExit();
        QProcess program;
        program.setProcessEnvironment(display.environment());
        QElapsedTimer clock;
        clock.start();
        program.start(TESSARINE_PROGRAM, QStringList());
        ASSERT_TRUE(program.waitForStarted(10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return catchesTermination(program.processId()); }, 20000));
        // The moment of the signal, counted from the start (not a wait for something).
        QThread::msleep(std::max<qint64>(0, moment - clock.elapsed()));
        ::kill(pid_t(program.processId()), SIGTERM);
        ASSERT_TRUE(program.waitForFinished(30000)) << "still running";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        EXPECT_EQ(settingOnDisk("msg_WIZ\\Details", "Program-Choice"), "8");
        placementSavedExpect();
    }
}

// The first-run wizard shows while the program starts (no start choice is stored): a
// termination signal then ends the program, with status 0, without an answer to the wizard.
TEST(ProgramRun, ASignalWhileTheFirstRunWizardShowsEndsTheProgram)
{
    const PrivateDisplay display;
    if (!display.running())
        GTEST_FAIL() << "Xvfb would not start (scripts/deps installs xvfb)";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_FAIL() << "xdotool is not installed (scripts/deps installs it)";
    QProcess program;
    program.setProcessEnvironment(display.environment());
    program.start(TESSARINE_PROGRAM, QStringList());
    ASSERT_TRUE(program.waitForStarted(10000));
    // As long as the desktop tests give a start: a start on two busy cores can take half a
    // minute.
    ASSERT_TRUE(QTest::qWaitFor([&] { return display.windowShown(QStringLiteral("Setup - Tessarine")); }, 60000))
        << "waited 60 s for the first-run wizard";
    // Nothing answers the wizard: the signal alone ends the program.
    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(20000)) << "still running";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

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

// One program per profile: a second start on the running program's profile hands over to
// it and ends with status 0, making nothing in the profile's folders. Once the running
// program was killed, its locks are stale: the next start runs as usual.
TEST(ProgramRun, ASecondStartHandsOverAndAKilledProgramNeverBlocks)
{
    calculatorOpenAtLastExit();
    QProcess first;
    first.setProcessEnvironment(programEnvironment());
    first.start(TESSARINE_PROGRAM, QStringList());
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(startedWithPlacementForgotten()) << "the first start did not end";
    // The first program keeps its captions' measures in a file of its own once its windows
    // have shown; a slow one writes it only now.
    ASSERT_TRUE(QTest::qWaitFor([] { return QFileInfo::exists(test::folders().config + "/caption-measures"); }, 60000))
        << "the first program kept no captions' measures";
    const auto made = [] {
        QStringList names;
        for (const QString& folder : {test::folders().config, test::folders().home})
            for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                names << entry.absoluteFilePath();
        return names;
    };
    const QStringList before = made();

    QProcess second;
    second.setProcessEnvironment(programEnvironment());
    second.start(TESSARINE_PROGRAM, QStringList());
    ASSERT_TRUE(second.waitForFinished(60000)) << "the second start runs beside the first";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(made(), before);

    first.kill();
    ASSERT_TRUE(first.waitForFinished(20000));
    calculatorOpenAtLastExit();
    QProcess third;
    third.setProcessEnvironment(programEnvironment());
    third.start(TESSARINE_PROGRAM, QStringList());
    ASSERT_TRUE(third.waitForStarted(10000));
    ASSERT_TRUE(startedWithPlacementForgotten()) << "the start after the kill did not run";
    EXPECT_EQ(third.state(), QProcess::Running);
    ::kill(pid_t(third.processId()), SIGTERM);
    ASSERT_TRUE(third.waitForFinished(20000));
    EXPECT_EQ(third.exitCode(), 0);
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
        GTEST_FAIL() << "Xvfb is not installed (scripts/deps installs xvfb)";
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
