#pragma once

#include "XInput.h"
#include "XWindows.h"
#include "support/QtPrinters.h"

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tess::test {

// A desktop of the test's own: a virtual X server, a window manager on it, and the built
// program started on it with the test's fresh profile (the settings and program folders
// of tests/support). Everything it starts it also ends, and nothing else. When the test
// has failed by the time the session ends, the session prints the window list, the active
// window, the program's output and the path of a screenshot of the screen.
//
//   DesktopSession desk;
//   ProfileWidgetsOpen({"Start-Load-Clock"});
//   ASSERT_TRUE(desk.programStart());
//   ASSERT_TRUE(desk.waitForActive("falc_IDX"));
//   desk.input().click(desk.window("falc_IDX")->client.center());
//
// Every wait is generous (a loaded machine still passes; a passing test never waits that
// long) and, when it expires, says what it waited for and what it found instead. The
// waits for a window (programStart, waitForMapped, waitForActive, waitForUnmapped) return
// once the program has also caught up with every event sent to it until then, so the
// test's next input comes after what the window's arrival made the program do.
// The window managers a journey that depends on the window manager's focus rules runs
// under, one session each: openbox, xfwm4 and metacity, or only the one TESSARINE_TEST_WM
// names.
QStringList DesktopWindowManagers();

class DesktopSession {
public:
    // How long a wait for the program's state lasts by default: a minute, stretched as the
    // tests' own limits are where the program runs under the sanitizers.
    static constexpr int kTimeoutMs = 60000 * TESSARINE_WAIT_SCALE;

    // Under the window manager named (openbox, xfwm4, metacity), else the one
    // TESSARINE_TEST_WM names, else openbox.
    explicit DesktopSession(const QString& windowManager = {});
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // False (with a failure) when the X server or the window manager did not come up.
    bool isReady() const { return m_ready; }
    QString windowManager() const { return m_windowManagerName; }
    QString display() const { return m_display; }

    // An environment variable the program gets on its next start (a time zone, say).
    void programEnvironmentSet(const QString& name, const QString& value) { m_programEnvironment.insert(name, value); }
    // The environment the program starts with: this display and the test's fresh profile
    // (for a start of the test's own, a second one beside the program).
    QProcessEnvironment programEnvironment() const;
    // Starts the program and waits until one of its windows is mapped and its start-up
    // is over.
    bool programStart(const QStringList& arguments = {});
    bool programRunning() const;
    qint64 programId() const { return m_program.processId(); }
    // Ends the program as the desktop session would (a termination signal) and waits.
    bool programEnd();
    // Sends the program a signal without waiting for anything.
    void programSignal(int number);
    // Sends the window manager a signal without waiting for anything (SIGSTOP holds it, as
    // a busy machine may, while the program goes on).
    void windowManagerSignal(int number);
    // Waits until the program has ended: whether it ended with status 0 of its own.
    bool waitForProgramExit(int timeoutMs = kTimeoutMs);
    // What the program wrote to its standard output and error so far.
    QString programOutput();

    XInput& input() { return *m_input; }
    const XWindows& windows() const { return *m_windows; }

    // Shorthands over windows().
    std::optional<XWindowInfo> window(const QString& role) const { return m_windows->window(role); }
    QString activeRole() const { return m_windows->activeRole(); }
    bool isMapped(const QString& role) const;

    // Polls every 20 ms until the condition holds, handling the test's own events
    // meanwhile; a failure after the time-out, which says what was awaited.
    static ::testing::AssertionResult waitFor(const std::function<bool()>& condition, int timeoutMs = kTimeoutMs);
    static ::testing::AssertionResult waitFor(const QString& what, const std::function<bool()>& condition,
                                              int timeoutMs = kTimeoutMs);
    // A window of the program by its role, then the program caught up (see above).
    ::testing::AssertionResult waitForActive(const QString& role, int timeoutMs = kTimeoutMs) const;
    ::testing::AssertionResult waitForMapped(const QString& role, int timeoutMs = kTimeoutMs) const;
    ::testing::AssertionResult waitForUnmapped(const QString& role, int timeoutMs = kTimeoutMs) const;

    // Waits until the program has handled every event the X server sent it so far: what
    // a window asks for once it is mapped (the activation a show asked for before) has
    // then been asked of the window manager, and what an input changed has been drawn
    // or asked to be.
    ::testing::AssertionResult waitForProgramCaughtUp(int timeoutMs = kTimeoutMs) const;

    // The part of the screen once the program has caught up and has drawn it: two looks
    // in a row show the same. Read pixels through this, not right after an input.
    QImage screenSettled(const QRect& part) const;
    // Waits until the part of the screen, drawn (as screenSettled), satisfies the check.
    ::testing::AssertionResult waitForScreen(const QString& what, const QRect& part,
                                             const std::function<bool(const QImage&)>& check,
                                             int timeoutMs = kTimeoutMs) const;
    // Clicks at the point and waits until the part of the screen, drawn, shows what the
    // click did: it differs from its look with the pointer already resting on the point,
    // so a hover look is not taken for the click. A click the program lost fails here,
    // saying what was awaited, and not in a later step.
    ::testing::AssertionResult clickSeen(const QString& what, QPoint at, const QRect& part);
    // Whether any pixel of the image has a colour the check accepts: the red of a word
    // marked, the green of a picture, a stroke on a plain page.
    static bool imageShows(const QImage& image, const std::function<bool(const QColor&)>& colour);

    // The screenshot saved under the build folder's desktop-failures/ as <name>.png.
    QString screenshotSave(const QString& name) const;
    // Window list, active window and the program's output, for a failure message.
    QString report();

private:
    bool serverStart();
    bool windowManagerStart();
    // Why the desktop did not come up, with what the process named said and whether it runs:
    // always false.
    bool notReady(const QString& why);
    bool notReady(const QString& why, QProcess& process);
    static void processEnd(QProcess& process);
    // A failure that says what was awaited for how long, and what was found instead.
    static ::testing::AssertionResult expired(const QString& what, int timeoutMs, const QString& found = {});
    // The window's wait passed: the program caught up with it too.
    ::testing::AssertionResult caughtUpAfter(const QString& what, int timeoutMs) const;

    QString m_windowManagerName;
    QProcess m_server;
    QProcess m_windowManager;
    QProcess m_program;
    QProcessEnvironment m_programEnvironment;
    QString m_display;
    QString m_output;
    std::unique_ptr<XWindows> m_windows;
    std::unique_ptr<XInput> m_input;
    bool m_ready = false;
    QString m_notReady;
};

}  // namespace tess::test
