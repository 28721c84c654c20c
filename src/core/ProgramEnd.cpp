#include "core/ProgramEnd.h"

#include "core/FormsUnload.h"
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

namespace tess {

namespace {

constexpr int kLoadWaitMs = 50;

bool g_ended = false;
bool g_running = false;   // the start is over and the event loop runs
bool g_endAsked = false;  // a signal waits for the start or a window's load to end
int g_signalPipe[2] = {-1, -1};

// Only what is safe in a signal handler: the signal number goes down a pipe and the
// event loop takes it from there. A second signal while the first is handled ends the
// program at once, as the default action does.
void onSignal(int number)
{
    std::signal(number, SIG_DFL);
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

void unloadEveryWindow(int mode)
{
    FormsUnloadAll(mode);
    // Windows outside the closing order (dialogs, windows added later) close too.
    for (Form* window : Form::loadedForms())
        window->Unload(mode);
}

// Every loaded window is asked whether it may close; one refusal and none closes.
bool everyWindowAgrees(int mode)
{
    QList<QPointer<Form>> windows;
    for (Form* window : Form::loadedForms())
        windows.append(window);
    for (const QPointer<Form>& window : windows) {
        if (window && !window->QueryUnload(mode)) {
            for (const QPointer<Form>& asked : windows)
                if (asked)
                    asked->clearQuery();
            return false;
        }
    }
    return true;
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

}  // namespace

bool ProgramEnded() { return g_ended; }
void ProgramEndReset() { g_ended = false; }
bool ProgramEndAsked() { return g_endAsked; }

void ProgramEndNow(int mode)
{
    if (g_ended)
        return;
    g_ended = true;
    unloadEveryWindow(mode);
    RegistryStore::instance().flush();
}

bool ProgramEndForSession(QSessionManager* manager)
{
    if (g_ended)
        return true;
    if (!everyWindowAgrees(Form::BySession)) {
        if (manager)
            manager->cancel();
        return false;
    }
    ProgramEndNow(Form::BySession);
    return true;
}

bool ProgramEndForSignal()
{
    if (g_ended)
        return true;
    if (!everyWindowAgrees(Form::ByCode))
        return false;
    ProgramEndNow(Form::ByCode);
    return true;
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
