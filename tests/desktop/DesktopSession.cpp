#include "DesktopSession.h"

#include "ProgramProfile.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>

namespace tess::test {
namespace {

constexpr int kPollMs = 20;

// A child that outlives the test process (a crash, a time-out's kill) would hold its
// display or its files: each child ends with the process that started it.
void endWithParent(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

QString currentTestName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? QStringLiteral("%1.%2").arg(info->test_suite_name(), info->name()).replace(u'/', u'_')
                : QStringLiteral("desktop");
}

}  // namespace

DesktopSession::DesktopSession()
{
    m_ready = serverStart() && windowManagerStart();
    EXPECT_TRUE(m_ready) << "the desktop did not come up";
}

DesktopSession::~DesktopSession()
{
    if (::testing::Test::HasFailure() && m_windows) {
        const QString shot = screenshotSave(currentTestName());
        std::fprintf(stderr, "---- desktop at the failure\n%s\nscreenshot: %s\n---- end\n", qPrintable(report()),
                     qPrintable(shot));
    }
    processEnd(m_program);
    m_input.reset();
    m_windows.reset();
    processEnd(m_windowManager);
    processEnd(m_server);
}

bool DesktopSession::serverStart()
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty())
        return false;
    endWithParent(m_server);
    // The server picks a free display number and writes it to the descriptor named.
    m_server.start(server, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x800x24"});
    if (!m_server.waitForStarted(10000))
        return false;
    if (!waitFor([this] { return m_server.canReadLine() || m_server.state() == QProcess::NotRunning; }))
        return false;
    const QString number = QString::fromLatin1(m_server.readLine()).trimmed();
    if (number.isEmpty())
        return false;
    m_display = u':' + number;
    m_windows = std::make_unique<XWindows>(m_display);
    m_input = std::make_unique<XInput>(m_display);
    return m_windows->isOpen() && m_input->isOpen();
}

bool DesktopSession::windowManagerStart()
{
    const QString manager = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (manager.isEmpty())
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    env.insert("HOME", QFileInfo(folders().config).absolutePath());
    env.insert("XDG_CONFIG_HOME", folders().config);
    m_windowManager.setProcessEnvironment(env);
    m_windowManager.setProcessChannelMode(QProcess::MergedChannels);
    endWithParent(m_windowManager);
    m_windowManager.start(manager, {"--sm-disable"});
    if (!m_windowManager.waitForStarted(10000))
        return false;
    return waitFor([this] { return m_windows->windowManagerRunning(); });
}

QProcessEnvironment DesktopSession::programEnvironment() const
{
    const Folders& f = folders();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", m_display);
    env.remove("WAYLAND_DISPLAY");
    env.insert("TESSARINE_CONFIG", f.config);
    env.insert("XDG_CONFIG_HOME", f.config);
    env.insert("TESSARINE_HOME", f.home);
    env.insert("XDG_DATA_HOME", f.data);
    env.insert("HOME", QFileInfo(f.config).absolutePath());
    // No session bus: the program finds no notification area or portal of the machine's
    // own desktop, and no bus daemon is started on its behalf.
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    env.insert(m_programEnvironment);
    return env;
}

bool DesktopSession::programStart(const QStringList& arguments)
{
    if (!m_ready)
        return false;
    m_program.setProcessEnvironment(programEnvironment());
    m_program.setProcessChannelMode(QProcess::MergedChannels);
    endWithParent(m_program);
    // Written again by the start-up, at its end.
    ProfileForget(QStringLiteral("mdb_SET\\Details"), QStringLiteral("Start-Show or Hide"));
    m_program.start(TESSARINE_PROGRAM, arguments);
    if (!m_program.waitForStarted(10000))
        return false;
    // Started: a window is up and the start-up has saved what it writes at its end (the
    // settings are saved half a second after a change), so no window the start shows or
    // activates comes after the test's first step.
    const bool shown = waitFor([this] {
        if (m_program.state() == QProcess::NotRunning)
            return true;
        bool mapped = false;
        for (const XWindowInfo& w : m_windows->windows())
            mapped = mapped || (w.mapped && !w.role.isEmpty());
        return mapped && ProfileValue(QStringLiteral("mdb_SET\\Details"), QStringLiteral("Start-Show or Hide"));
    });
    EXPECT_TRUE(shown && programRunning()) << "the program did not start";
    return shown && programRunning();
}

bool DesktopSession::programRunning() const { return m_program.state() == QProcess::Running; }

bool DesktopSession::programEnd()
{
    if (m_program.state() == QProcess::NotRunning)
        return true;
    ::kill(pid_t(m_program.processId()), SIGTERM);
    return m_program.waitForFinished(kTimeoutMs);
}

void DesktopSession::programSignal(int number)
{
    if (m_program.state() != QProcess::NotRunning)
        ::kill(pid_t(m_program.processId()), number);
}

bool DesktopSession::waitForProgramExit(int timeoutMs)
{
    return m_program.waitForFinished(timeoutMs) && m_program.exitStatus() == QProcess::NormalExit
           && m_program.exitCode() == 0;
}

QString DesktopSession::programOutput()
{
    m_output += QString::fromLocal8Bit(m_program.readAll());
    return m_output;
}

void DesktopSession::processEnd(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

bool DesktopSession::isMapped(const QString& role) const
{
    const auto w = m_windows->window(role);
    return w && w->mapped;
}

bool DesktopSession::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMs);
        QTest::qSleep(kPollMs);
    }
}

bool DesktopSession::waitForActive(const QString& role, int timeoutMs) const
{
    return waitFor([&] { return activeRole() == role; }, timeoutMs);
}

bool DesktopSession::waitForMapped(const QString& role, int timeoutMs) const
{
    return waitFor([&] { return isMapped(role); }, timeoutMs);
}

bool DesktopSession::waitForUnmapped(const QString& role, int timeoutMs) const
{
    return waitFor([&] { return !isMapped(role); }, timeoutMs);
}

bool DesktopSession::waitForProgramCaughtUp(int timeoutMs)
{
    // The program's windows share one connection and one event queue: any of them answers.
    for (const XWindowInfo& w : m_windows->windows())
        if (w.mapped && !w.role.isEmpty()) {
            m_windows->ping(w.id);
            return waitFor([this] { return m_windows->pingAnswered(); }, timeoutMs);
        }
    return false;
}

QString DesktopSession::screenshotSave(const QString& name) const
{
    const QString folder = QStringLiteral(TESSARINE_DESKTOP_FAILURES);
    QDir().mkpath(folder);
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    if (!m_windows || !m_windows->screenshot().save(path))
        return QStringLiteral("(no screenshot)");
    return path;
}

QString DesktopSession::report()
{
    QString text = m_windows ? m_windows->describe() : QStringLiteral("no display");
    const QString output = programOutput().trimmed();
    if (!output.isEmpty())
        text += QStringLiteral("\nprogram output:\n") + output.right(4000);
    if (m_program.state() == QProcess::NotRunning && m_program.exitStatus() == QProcess::CrashExit)
        text += QStringLiteral("\nthe program crashed");
    return text;
}

}  // namespace tess::test
