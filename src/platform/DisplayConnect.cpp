#include "platform/DisplayConnect.h"

#include <QGuiApplication>
#include <QList>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tess {

namespace {

struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

QtMessageHandler g_previous = nullptr;
QList<HeldMessage>* g_held = nullptr;
QtMessageHandler g_beforeLossWatch = nullptr;
void (*g_lost)() = nullptr;

// While the application connects, messages are held back: on success they are passed on
// as they came; a fatal one means there is no display, and only our own line is printed.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", NoDisplayMessage());
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_held->append({type, context.file, context.line, context.function, context.category, text});
}

void watchForLoss(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (g_lost && type == QtWarningMsg && text.startsWith(QLatin1String("The X11 connection broke")))
        std::exchange(g_lost, nullptr)();
    if (g_beforeLossWatch)
        g_beforeLossWatch(type, context, text);
    else
        qt_message_output(type, context, text);
}

}  // namespace

void DisplayLossWatch(void (*lost)())
{
    g_lost = lost;
    if (!g_beforeLossWatch)
        g_beforeLossWatch = qInstallMessageHandler(watchForLoss);
}

const char* NoDisplayMessage()
{
    return "Tessarine needs an X11 or Wayland display: set DISPLAY (or WAYLAND_DISPLAY), or start it with xvfb-run.";
}

std::unique_ptr<QApplication> ApplicationConnect(int& argc, char** argv)
{
    QList<HeldMessage> held;
    g_held = &held;
    g_previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(g_previous);
    g_held = nullptr;
    for (const HeldMessage& m : held)
        qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
    return app;
}

xcb_connection_t* DisplayConnection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

void DisplayRequestsSend()
{
    if (xcb_connection_t* connection = DisplayConnection())
        xcb_flush(connection);
}

}  // namespace tess
