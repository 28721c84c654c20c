#include "platform/WindowSystemActivation.h"

#include "platform/DisplayConnect.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace tess {
namespace {

// The start of an XInput 2 device event (a button press): its fields up to the window it
// came to, as the protocol lays them out.
struct XiDeviceEventStart {
    uint8_t responseType;
    uint8_t extension;
    uint16_t sequence;
    uint32_t length;
    uint16_t eventType;
    uint16_t deviceId;
    uint32_t time;
    uint32_t detail;
    uint32_t root;
    uint32_t event;
};
constexpr uint16_t kXiButtonPress = 4;

bool isWheel(uint32_t button) { return button >= 4 && button <= 7; }

uint8_t extensionOpcode(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(connection, xcb_query_extension(connection, uint16_t(std::strlen(name)), name),
                                  nullptr),
        &std::free);
    return reply && reply->present ? reply->major_opcode : 0;
}

// Who is told of the window manager's changes of the active window.
struct ChangeListener {
    QPointer<QObject> context;
    std::function<void(QWindow*, uint32_t)> changed;
};
QList<ChangeListener> g_listeners;

// Who waits for the report of a window's unmap.
struct UnmapWaiter {
    xcb_window_t window;
    QPointer<QObject> context;
    std::function<void()> unmapped;
};
QList<UnmapWaiter> g_unmapWaiters;

// The window of ours with the X window id, if any.
QWindow* windowOf(xcb_window_t id)
{
    if (id == XCB_NONE)
        return nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->handle() && xcb_window_t(window->winId()) == id)
            return window;
    return nullptr;
}

void changeReport(xcb_window_t active, uint32_t time)
{
    for (const ChangeListener& listener : std::as_const(g_listeners))
        if (listener.context)
            // After the events read with the change: the toolkit has taken in the focus
            // change that came with it.
            QMetaObject::invokeMethod(
                listener.context, [changed = listener.changed, active, time] { changed(windowOf(active), time); },
                Qt::QueuedConnection);
}

// In the order read, as the changes are (queued the same way).
void unmapReport(xcb_window_t window)
{
    for (qsizetype i = g_unmapWaiters.size() - 1; i >= 0; --i) {
        if (g_unmapWaiters[i].window != window)
            continue;
        const UnmapWaiter waiter = g_unmapWaiters.takeAt(i);
        if (waiter.context)
            QMetaObject::invokeMethod(waiter.context, waiter.unmapped, Qt::QueuedConnection);
    }
}

class ActivationWatch : public QAbstractNativeEventFilter {
public:
    explicit ActivationWatch(xcb_connection_t* connection)
        : m_connection(connection),
          m_xinput(extensionOpcode(connection, "XInputExtension")),
          m_activeWindow(DisplayAtom(connection, "_NET_ACTIVE_WINDOW")),
          m_root(DisplayRoot(connection))
    {
    }

    // True for the toolkit's request to activate the window whose press is being read,
    // when that window has the focus already; the request is then not sent.
    bool dropsRequest(const xcb_client_message_event_t& message)
    {
        if (!m_dropFor || message.type != m_activeWindow || message.window != m_dropFor
            || message.data.data32[0] != kFromApplication)
            return false;
        m_dropFor = XCB_NONE;
        return true;
    }

    // The toolkit's request to activate a window of ours.
    bool isActivationRequest(const xcb_client_message_event_t& message) const
    {
        return message.type == m_activeWindow && message.data.data32[0] == kFromApplication;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        // The toolkit sends its request while it handles the press, before it reads the
        // next event.
        m_dropFor = XCB_NONE;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_CLIENT_MESSAGE:
            // The toolkit's own activation request, come back: it is no focus-in.
            return reinterpret_cast<const xcb_client_message_event_t*>(event)->type == m_activeWindow;
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (change->window == m_root && change->atom == m_activeWindow)
                changeReport(activeRead(), change->time);
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            // The X server's own report (the toolkit also sends a copy to the root window,
            // which the program never reads back).
            const auto* unmap = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
            if (!(event->response_type & 0x80) && unmap->event == unmap->window)
                unmapReport(unmap->window);
            break;
        }
        case XCB_FOCUS_IN: {
            const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
            if (focus->mode != XCB_NOTIFY_MODE_GRAB && focus->detail <= XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL)
                m_focused = focus->event;
            break;
        }
        case XCB_FOCUS_OUT: {
            const auto* focus = reinterpret_cast<const xcb_focus_out_event_t*>(event);
            if (focus->event == m_focused && focus->mode != XCB_NOTIFY_MODE_GRAB
                && focus->detail != XCB_NOTIFY_DETAIL_INFERIOR && focus->detail <= XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL)
                m_focused = XCB_NONE;
            break;
        }
        case XCB_BUTTON_PRESS: {
            const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(event);
            pressRead(press->event, press->detail);
            break;
        }
        case XCB_GE_GENERIC: {
            const auto* press = reinterpret_cast<const XiDeviceEventStart*>(event);
            if (m_xinput && press->extension == m_xinput && press->eventType == kXiButtonPress)
                pressRead(press->event, press->detail);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    // _NET_ACTIVE_WINDOW's source indication for a request from an application.
    static constexpr uint32_t kFromApplication = 1;

    // The toolkit asks for the pressed window when it counts another window as active.
    void pressRead(xcb_window_t window, uint32_t button)
    {
        const QWindow* active = QGuiApplication::focusWindow();
        if (!isWheel(button) && window == m_focused && (!active || active->winId() != window))
            m_dropFor = window;
    }

    // The window the window manager has active now (it may have changed again since the
    // change being read: the change reported then names the later window).
    xcb_window_t activeRead() const
    {
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, false, m_root, m_activeWindow, XCB_ATOM_WINDOW, 0, 1),
                                   nullptr),
            &std::free);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_window_t)))
            return XCB_NONE;
        return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    }

    xcb_connection_t* m_connection;
    uint8_t m_xinput;
    xcb_atom_t m_activeWindow;
    xcb_window_t m_root;
    // The window of ours the focus went to last, by the events read so far.
    xcb_window_t m_focused = XCB_NONE;
    // The window whose press is being read, when the toolkit's request for it is dropped.
    xcb_window_t m_dropFor = XCB_NONE;
};

ActivationWatch* g_watch = nullptr;
// The stamp of the activation request the program is sending; 0 when none.
uint32_t g_stamp = 0;

}  // namespace

void WindowSystemActivationWatch()
{
    if (g_watch)
        return;
    xcb_connection_t* connection = DisplayConnection();
    if (!connection)
        return;
    g_watch = new ActivationWatch(connection);
    QCoreApplication::instance()->installNativeEventFilter(g_watch);
}

void WindowSystemActivationChanges(QObject* context, std::function<void(QWindow*, uint32_t)> changed)
{
    WindowSystemActivationWatch();
    if (!g_watch) {
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, context,
                         [changed = std::move(changed)](QWindow* window) { changed(window, 0); });
        return;
    }
    g_listeners.append({context, std::move(changed)});
}

void WindowSystemUnmapFollow(const QWindow* window, QObject* context, std::function<void()> unmapped)
{
    if (!g_watch || !window || !window->handle()) {
        unmapped();
        return;
    }
    g_unmapWaiters.append({xcb_window_t(window->winId()), context, std::move(unmapped)});
}

void WindowSystemActivate(QWidget* window, uint32_t time)
{
    g_stamp = time;
    window->activateWindow();
    g_stamp = 0;
}

}  // namespace tess

// The toolkit's X11 layer sends its activation request from inside its handling of the
// press and offers no way to hold it back or to stamp it; the program therefore exports its
// own xcb_send_event (see CMakeLists.txt), which the toolkit's calls reach first. It passes
// every event on to the library's, except the request the watch drops, and stamps the
// program's own requests (WindowSystemActivate).
extern "C" xcb_void_cookie_t xcb_send_event(xcb_connection_t* connection, uint8_t propagate,
                                            xcb_window_t destination, uint32_t eventMask, const char* event)
{
    using Send = xcb_void_cookie_t (*)(xcb_connection_t*, uint8_t, xcb_window_t, uint32_t, const char*);
    static const auto send = reinterpret_cast<Send>(dlsym(RTLD_NEXT, "xcb_send_event"));
    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
    if (!tess::g_watch || (message->response_type & 0x7f) != XCB_CLIENT_MESSAGE || message->format != 32)
        return send(connection, propagate, destination, eventMask, event);
    if (tess::g_watch->dropsRequest(*message))
        return xcb_void_cookie_t{0};
    if (tess::g_stamp != 0 && tess::g_watch->isActivationRequest(*message)) {
        xcb_client_message_event_t stamped = *message;
        stamped.data.data32[1] = tess::g_stamp;
        return send(connection, propagate, destination, eventMask, reinterpret_cast<const char*>(&stamped));
    }
    return send(connection, propagate, destination, eventMask, event);
}
