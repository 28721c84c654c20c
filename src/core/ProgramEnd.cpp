#include "core/ProgramEnd.h"

#include "core/FormsUnload.h"
#include "forms/Form.h"
#include "platform/DisplayConnect.h"
#include "platform/RegistryStore.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tess {

namespace {

bool g_ended = false;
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

}  // namespace

bool ProgramEnded() { return g_ended; }
void ProgramEndReset() { g_ended = false; }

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
    const QList<Form*> windows = Form::loadedForms();
    bool agreed = true;
    for (Form* window : windows) {
        if (!window->QueryUnload(Form::BySession)) {
            agreed = false;
            break;
        }
    }
    if (!agreed) {
        for (Form* window : windows)
            window->clearQuery();
        if (manager)
            manager->cancel();
        return false;
    }
    ProgramEndNow(Form::BySession);
    return true;
}

void ProgramEndWatch()
{
    auto* app = QCoreApplication::instance();
    if (g_signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, app);
        QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
            char byte = 0;
            [[maybe_unused]] const ssize_t got = ::read(g_signalPipe[0], &byte, 1);
            ProgramEndNow(Form::ByTaskManager);
            QCoreApplication::exit(0);
        });
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int number : {SIGTERM, SIGINT, SIGHUP})
            ::sigaction(number, &action, nullptr);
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
