/*
 * Wraps the display side of startup and X11: the QApplication is built with Qt's messages held
 * back, so a failed connection prints one line; a second handler watches messages for a broken X
 * connection; small xcb helpers intern atoms, find the root window, send window-manager client
 * messages and flush. Both handlers chain to the handler installed before them.
 */
#include "platform/DisplayConnect.h"

#include <QGuiApplication>
#include <QList>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace tess {

namespace {

// The context's char pointers are stored as they are; only the text is held as a QString.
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
    // std::_Exit ends the process at once, without exit handlers or destructors, so Qt's own fatal
    // handling never follows.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", NoDisplayMessage());
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_held->append({type, context.file, context.line, context.function, context.category, text});
}

void watchForLoss(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // std::exchange clears g_lost before the call, so the callback runs at most once even if the
    // warning repeats.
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
    // Installing only on the first call keeps the handler from chaining to itself; later calls
    // just replace the callback.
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
    // Messages emitted while the application connects land in held; a fatal one exits inside
    // holdMessage.
    auto app = std::make_unique<QApplication>(argc, argv);
    // The previous handler is back before the replay, so held messages reach it in the order they
    // came.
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

uint32_t DisplayAtom(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    // The reply is freed with std::free; a missing reply gives XCB_NONE.
    return reply ? reply->atom : XCB_NONE;
}

uint32_t DisplayRoot(xcb_connection_t* connection)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : XCB_NONE;
}

void DisplayWindowManagerAsk(xcb_connection_t* connection, uint32_t window, uint32_t type,
                             const std::array<uint32_t, 5>& data)
{
    const xcb_window_t root = DisplayRoot(connection);
    if (root == XCB_NONE)
        return;
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    // Format 32 makes the data five 32-bit words, which the array fills.
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.cbegin(), data.cend(), message.data.data32);
    // Sent to the root with the substructure masks; nothing is flushed here, DisplayRequestsSend
    // or the event loop does that.
    xcb_send_event(connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

void DisplayRequestsSend()
{
    if (xcb_connection_t* connection = DisplayConnection())
        xcb_flush(connection);
}

}  // namespace tess
