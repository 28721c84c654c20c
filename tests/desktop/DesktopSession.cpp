#include "DesktopSession.h"

#include "ProgramProfile.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <utility>
#include <sys/prctl.h>

namespace tess::test {
namespace {

constexpr int kPollMs = 20;
// A ping sent to a window that went away meanwhile is never answered: the wait for the
// program to catch up asks again, of a window mapped then, this often.
constexpr int kPingAgainMs = 1000;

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

QStringList DesktopWindowManagers()
{
    const QString chosen = qEnvironmentVariable("TESSARINE_TEST_WM");
    return chosen.isEmpty() ? QStringList{"openbox", "xfwm4", "metacity"} : QStringList{chosen};
}

DesktopSession::DesktopSession(const QString& windowManager)
    : m_windowManagerName(!windowManager.isEmpty()                         ? windowManager
                          : qEnvironmentVariableIsEmpty("TESSARINE_TEST_WM") ? QStringLiteral("openbox")
                                                                             : qEnvironmentVariable("TESSARINE_TEST_WM"))
{
    m_ready = serverStart() && windowManagerStart();
    EXPECT_TRUE(m_ready) << "the desktop did not come up: " << m_notReady.toStdString();
}

DesktopSession::~DesktopSession()
{
    // A display that was never opened has nothing to show.
    if (::testing::Test::HasFailure() && m_windows && m_windows->isOpen()) {
        const QString shot = screenshotSave(currentTestName());
        std::fprintf(stderr, "---- desktop at the failure\n%s\nscreenshot: %s\n---- end\n", qPrintable(report()),
                     qPrintable(shot));
    }
    processEnd(m_program);
    m_input.reset();
    m_windows.reset();
    // The display goes first: the window manager ends with it, and a manager started under
    // dbus-run-session then takes its session bus with it (dbus-run-session ended by a signal
    // leaves its bus daemon running).
    processEnd(m_server);
    m_windowManager.waitForFinished(5000);
    processEnd(m_windowManager);
}

bool DesktopSession::serverStart()
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty())
        return notReady(QStringLiteral("there is no Xvfb"));
    endWithParent(m_server);
    // The server picks a free display number and writes it to the descriptor named. It
    // repeats no key (-r): a server held up on a busy machine past its auto-repeat delay
    // between a key's press and its release repeats the key before it reads the release,
    // and the journey types "/tmpp" for "/tmp".
    m_server.start(server, {"-displayfd", "1", "-nolisten", "tcp", "-r", "-screen", "0", "1280x800x24"});
    if (!m_server.waitForStarted(10000))
        return notReady(QStringLiteral("Xvfb did not start"));
    if (!waitFor([this] { return m_server.canReadLine() || m_server.state() == QProcess::NotRunning; }))
        return notReady(QStringLiteral("Xvfb named no display"), m_server);
    const QString number = QString::fromLatin1(m_server.readLine()).trimmed();
    if (number.isEmpty())
        return notReady(QStringLiteral("Xvfb named no display"), m_server);
    m_display = u':' + number;
    m_windows = std::make_unique<XWindows>(m_display);
    m_input = std::make_unique<XInput>(m_display);
    if (!m_windows->isOpen() || !m_input->isOpen())
        return notReady(QStringLiteral("display %1, named by Xvfb, cannot be opened").arg(m_display), m_server);
    return true;
}

bool DesktopSession::windowManagerStart()
{
    const QString& name = m_windowManagerName;
    const QString manager = QStandardPaths::findExecutable(name);
    if (manager.isEmpty())
        return notReady(QStringLiteral("there is no %1").arg(name));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    env.insert("HOME", QFileInfo(folders().config).absolutePath());
    env.insert("XDG_CONFIG_HOME", folders().config);
    // No accessibility bridge: xfwm4's toolkit would start an accessibility bus on its session
    // bus, which outlives the session (two processes left behind by every test).
    env.insert("NO_AT_BRIDGE", "1");
    m_windowManager.setProcessEnvironment(env);
    m_windowManager.setProcessChannelMode(QProcess::MergedChannels);
    endWithParent(m_windowManager);
    if (name == QLatin1String("xfwm4"))
        // xfwm4 reads its settings over a session bus: it gets one of its own, and ends with
        // the display when the session ends.
        m_windowManager.start(QStringLiteral("dbus-run-session"), {"--", manager, "--compositor=off"});
    else if (name == QLatin1String("metacity"))
        // So does metacity; it composites nothing on the virtual server.
        m_windowManager.start(QStringLiteral("dbus-run-session"), {"--", manager, "--replace", "--no-composite"});
    else
        m_windowManager.start(manager, {"--sm-disable"});
    if (!m_windowManager.waitForStarted(10000))
        return notReady(QStringLiteral("%1 did not start").arg(name));
    if (!waitFor([this] { return m_windows->windowManagerRunning(); }))
        return notReady(QStringLiteral("%1 did not take display %2").arg(name, m_display), m_windowManager);
    return true;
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
    // The program's default printer is the tests' PDF queue, whatever queues and default
    // the machine has: CUPS takes the user's default destination from these first.
    env.remove("LPDEST");
    env.insert("PRINTER", "Tessarine_PDF");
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
    // TESSARINE_TEST_PROGRAM runs the journeys against another build of the program (to
    // compare one with another).
    m_program.start(qEnvironmentVariable("TESSARINE_TEST_PROGRAM", QStringLiteral(TESSARINE_PROGRAM)), arguments);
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
    if (!shown || !programRunning())
        return false;
    // Before the test's first input.
    const ::testing::AssertionResult caughtUp = waitForProgramCaughtUp();
    EXPECT_TRUE(caughtUp);
    return caughtUp;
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

void DesktopSession::windowManagerSignal(int number)
{
    // Some window managers run inside a session bus of their own (dbus-run-session): the
    // signal goes to the window manager, the session's child of that name.
    const QString started = QString::number(m_windowManager.processId());
    const auto read = [](const QString& pid, const char* file) {
        QFile proc(QStringLiteral("/proc/%1/%2").arg(pid, QLatin1String(file)));
        return proc.open(QIODevice::ReadOnly) ? QString::fromUtf8(proc.readAll()) : QString();
    };
    // The parent's id is the second field after the name in its parentheses.
    const auto parentOf = [&](const QString& pid) {
        const QString stat = read(pid, "stat");
        return stat.mid(stat.lastIndexOf(')') + 2).section(' ', 1, 1);
    };
    const QStringList candidates = QStringList{started} + QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : candidates)
        if ((pid == started || parentOf(pid) == started) && read(pid, "comm").trimmed() == m_windowManagerName) {
            ::kill(pid_t(pid.toLongLong()), number);
            return;
        }
}

bool DesktopSession::waitForProgramExit(int timeoutMs)
{
    // waitForFinished says false of a program that has already ended.
    const bool ended = m_program.state() == QProcess::NotRunning || m_program.waitForFinished(timeoutMs);
    return ended && m_program.exitStatus() == QProcess::NormalExit && m_program.exitCode() == 0;
}

QString DesktopSession::programOutput()
{
    m_output += QString::fromLocal8Bit(m_program.readAll());
    return m_output;
}

bool DesktopSession::notReady(const QString& why)
{
    m_notReady = why;
    return false;
}

bool DesktopSession::notReady(const QString& why, QProcess& process)
{
    const QString said = QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError()).trimmed();
    const QString state = process.state() == QProcess::NotRunning
                              ? QStringLiteral("it ended with status %1").arg(process.exitCode())
                              : QStringLiteral("it runs");
    return notReady(QStringLiteral("%1 (%2; it said: %3)").arg(why, state, said.isEmpty() ? QStringLiteral("nothing") : said));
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

::testing::AssertionResult DesktopSession::expired(const QString& what, int timeoutMs, const QString& found)
{
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "waited " << timeoutMs / 1000.0 << " s for " << what.toStdString();
    if (!found.isEmpty())
        failure << "; " << found.toStdString();
    return failure;
}

::testing::AssertionResult DesktopSession::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    return waitFor(QStringLiteral("the condition"), condition, timeoutMs);
}

::testing::AssertionResult DesktopSession::waitFor(const QString& what, const std::function<bool()>& condition,
                                                   int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (condition())
            return ::testing::AssertionSuccess();
        if (deadline.hasExpired())
            return expired(what, timeoutMs);
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMs);
        QTest::qSleep(kPollMs);
    }
}

::testing::AssertionResult DesktopSession::caughtUpAfter(const QString& what, int timeoutMs) const
{
    // Nothing to catch up with once the program has ended or shows no window.
    if (m_program.state() == QProcess::NotRunning)
        return ::testing::AssertionSuccess();
    bool shows = false;
    for (const XWindowInfo& w : m_windows->windows())
        shows = shows || (w.mapped && !w.role.isEmpty());
    if (!shows)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult caughtUp = waitForProgramCaughtUp(timeoutMs);
    if (!caughtUp)
        caughtUp << " (after " << what.toStdString() << ")";
    return caughtUp;
}

::testing::AssertionResult DesktopSession::waitForActive(const QString& role, int timeoutMs) const
{
    const QString what = role + QStringLiteral(" to be the active window");
    if (!waitFor([&] { return activeRole() == role; }, timeoutMs)) {
        const auto active = m_windows->active();
        return expired(what, timeoutMs,
                       active ? QStringLiteral("the active window is %1 \"%2\"").arg(active->role, active->title)
                              : QStringLiteral("no window is active"));
    }
    return caughtUpAfter(what, timeoutMs);
}

::testing::AssertionResult DesktopSession::waitForMapped(const QString& role, int timeoutMs) const
{
    const QString what = role + QStringLiteral(" to be mapped");
    if (!waitFor([&] { return isMapped(role); }, timeoutMs))
        return expired(what, timeoutMs, window(role) ? QStringLiteral("it is there, unmapped") : QStringLiteral("there is none"));
    return caughtUpAfter(what, timeoutMs);
}

::testing::AssertionResult DesktopSession::waitForUnmapped(const QString& role, int timeoutMs) const
{
    const QString what = role + QStringLiteral(" to be unmapped");
    if (!waitFor([&] { return !isMapped(role); }, timeoutMs))
        return expired(what, timeoutMs, QStringLiteral("it is still mapped"));
    return caughtUpAfter(what, timeoutMs);
}

::testing::AssertionResult DesktopSession::waitForProgramCaughtUp(int timeoutMs) const
{
    // The program's windows share one connection and one event queue: any of them answers.
    unsigned long first = 0;
    QDeadlineTimer again(0);
    const bool answered = waitFor(
        [&] {
            // A program that has ended has nothing left to catch up with (an answer that
            // ends it, read before its windows answered the ping).
            if (m_program.state() == QProcess::NotRunning)
                return true;
            if (again.hasExpired()) {
                for (const XWindowInfo& w : m_windows->windows())
                    if (w.mapped && !w.role.isEmpty()) {
                        const unsigned long stamp = m_windows->ping(w.id);
                        first = first ? first : stamp;
                        break;
                    }
                again.setRemainingTime(kPingAgainMs);
            }
            return first && m_windows->pingAnsweredSince(first);
        },
        timeoutMs);
    if (answered)
        return ::testing::AssertionSuccess();
    return expired(QStringLiteral("the program to answer a ping"), timeoutMs,
                   first ? QStringLiteral("it did not answer")
                         : QStringLiteral("no window of the program is mapped to ask"));
}

QImage DesktopSession::screenSettled(const QRect& part) const
{
    // The second answer comes after the program has also handled what the first round of
    // events asked it to do later, as the repaint a change asked for.
    caughtUpAfter(QStringLiteral("a look at the screen"), kTimeoutMs);
    caughtUpAfter(QStringLiteral("a look at the screen"), kTimeoutMs);
    QImage last = m_windows->screenshot(part);
    waitFor([&] {
        const QImage now = m_windows->screenshot(part);
        return std::exchange(last, now) == now;
    });
    return last;
}

::testing::AssertionResult DesktopSession::waitForScreen(const QString& what, const QRect& part,
                                                         const std::function<bool(const QImage&)>& check,
                                                         int timeoutMs) const
{
    return waitFor(what, [&] { return check(screenSettled(part)); }, timeoutMs);
}

::testing::AssertionResult DesktopSession::clickSeen(const QString& what, QPoint at, const QRect& part)
{
    m_input->move(at);
    const QImage before = screenSettled(part);
    m_input->click(at);
    return waitForScreen(what, part, [&](const QImage& now) { return now != before; });
}

bool DesktopSession::imageShows(const QImage& image, const std::function<bool(const QColor&)>& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (colour(image.pixelColor(x, y)))
                return true;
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
