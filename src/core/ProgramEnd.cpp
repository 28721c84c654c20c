#include "core/ProgramEnd.h"

#include "core/FormsUnload.h"
#include "core/StartProblemsShow.h"
#include "forms/Form.h"
#include "platform/DisplayConnect.h"
#include "platform/RegistryStore.h"

#include <QApplication>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace tess {

namespace {

constexpr int kLoadWaitMs = 50;

bool g_ended = false;
bool g_exiting = false;   // an exit runs: its questions are open or its windows unload
bool g_running = false;   // the start is over and the event loop runs
bool g_endAsked = false;  // a signal waits for the start or a window's load to end
int g_signalPipe[2] = {-1, -1};
// Set by the handler when a signal comes, and by every exit while it runs; cleared when an
// exit has stopped at a refusal. While it is set, a signal ends the process at once.
volatile std::sig_atomic_t g_signalEnds = 0;

// Only what is safe in a signal handler. The first signal goes down a pipe and the event
// loop takes it from there; a signal that comes while that exit (or any other) still asks
// ends the process at once, as the default action does. The handler stays installed: once
// an exit has stopped at a Cancel, the next signal asks again.
void onSignal(int number)
{
    if (g_signalEnds) {
        std::signal(number, SIG_DFL);
        std::raise(number);  // taken when the handler returns: the signal is held until then
        return;
    }
    g_signalEnds = 1;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

QList<QPointer<Form>> loadedWindows()
{
    QList<QPointer<Form>> windows;
    for (Form* window : Form::loadedForms())
        windows.append(window);
    return windows;
}

// Stops at the first window that refuses: the others stay as they are.
bool unloadEveryWindow(int mode)
{
    if (!FormsUnloadAll(mode))
        return false;
    // Windows outside the closing order (dialogs, windows added later) close too.
    for (const QPointer<Form>& window : loadedWindows())
        if (window && !window->Unload(mode))
            return false;
    return true;
}

void answersForget(const QList<QPointer<Form>>& windows)
{
    for (const QPointer<Form>& asked : windows)
        if (asked)
            asked->clearQuery();
}

// The program's own work asked about after the windows (ProgramExitCheckSet).
std::function<bool()> g_exitCheck;

// Every loaded window is asked, once, whether it may close, then the program's own work
// that no window holds; one refusal and none closes.
bool everyWindowAgrees(int mode, QList<QPointer<Form>>& asked)
{
    asked = loadedWindows();
    for (const QPointer<Form>& window : asked)
        if (window && !window->QueryUnload(mode))
            return false;
    // A copy: the check may run for long (its question is modal).
    const std::function<bool()> check = g_exitCheck;
    return !check || check();
}

// Modal windows open during the start run their own event loops, which the start waits
// for; hidden, they end them.
void modalWindowsHide()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isModal())
            window->hide();
}

void signalArrived()
{
    if (!g_running) {
        g_endAsked = true;
        modalWindowsHide();
        return;
    }
    // A window in the middle of its load is not unloaded under it.
    if (Form::loadingAny()) {
        g_endAsked = true;
        QTimer::singleShot(kLoadWaitMs, qApp, signalArrived);
        return;
    }
    g_endAsked = false;
    if (ProgramEndForSignal())
        QCoreApplication::exit(0);
}

void flushAndTell()
{
    RegistryStore::instance().flush();
    // Settings that could not be written at the end are told now: there is no later.
    StartProblemsShowNow();
}

}  // namespace

bool ProgramEnded() { return g_ended; }
void ProgramEndReset()
{
    g_ended = false;
    g_signalEnds = 0;
}
bool ProgramEndAsked() { return g_endAsked; }
bool ProgramRunning() { return g_running; }

void ProgramEndNow(int mode)
{
    if (g_ended)
        return;
    g_ended = true;
    g_signalEnds = 1;
    unloadEveryWindow(mode);
    flushAndTell();
}

bool ProgramExit(int mode)
{
    // Asked again while its questions are open (the tray's Exit, the session ending): the
    // exit that runs answers for both; nothing is asked twice.
    if (g_exiting)
        return false;
    g_exiting = true;
    g_signalEnds = 1;
    QList<QPointer<Form>> asked;
    const bool ended = everyWindowAgrees(mode, asked) && unloadEveryWindow(mode);
    g_exiting = false;
    if (!ended) {
        // Stopped: every window that is still open stays, and the next exit asks anew.
        answersForget(asked);
        g_signalEnds = 0;
        return false;
    }
    g_ended = true;
    flushAndTell();
    return true;
}

bool ProgramEndForSession(QSessionManager* manager)
{
    if (ProgramExit(Form::BySession))
        return true;
    if (manager)
        manager->cancel();
    return false;
}

bool ProgramEndForSignal() { return ProgramExit(Form::ByCode); }

std::function<bool()> ProgramExitCheckSet(std::function<bool()> check)
{
    return std::exchange(g_exitCheck, std::move(check));
}

int ProgramRun()
{
    g_running = true;
    if (g_endAsked) {
        g_endAsked = false;
        if (ProgramEndForSignal())
            return 0;
    }
    return QCoreApplication::exec();
}

void ProgramSignalsCatch()
{
    // Under a file-size limit a write past it would end the process (SIGXFSZ) with every
    // window's work unsaved; ignored, the write fails (EFBIG) and the save says so.
    std::signal(SIGXFSZ, SIG_IGN);
    if (g_signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}

void ProgramEndWatch()
{
    auto* app = QCoreApplication::instance();
    ProgramSignalsCatch();
    static QPointer<QSocketNotifier> notifier;
    if (!notifier && g_signalPipe[0] >= 0) {
        notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, app);
        QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
            char byte = 0;
            [[maybe_unused]] const ssize_t got = ::read(g_signalPipe[0], &byte, 1);
            signalArrived();
        });
    }
    if (auto* gui = qobject_cast<QGuiApplication*>(app)) {
        QObject::connect(gui, &QGuiApplication::commitDataRequest, gui,
                         [](QSessionManager& manager) { ProgramEndForSession(&manager); },
                         Qt::DirectConnection);
    }
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { ProgramEndNow(Form::ByCode); });

    // When the X server goes away, the toolkit ends the process itself, from inside the
    // event loop; it says so first, and that is when the exit runs.
    DisplayLossWatch([] { ProgramEndNow(Form::ByTaskManager); });
}

}  // namespace tess
