#include "platform/WindowSystemPressActivation.h"

#include "platform/DisplayConnect.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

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

class PressActivationWatch : public QAbstractNativeEventFilter {
public:
    explicit PressActivationWatch(xcb_connection_t* connection)
        : m_xinput(extensionOpcode(connection, "XInputExtension")),
          m_activeWindow(DisplayAtom(connection, "_NET_ACTIVE_WINDOW"))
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
            // The toolkit's own activation request, come back to the program: the toolkit
            // takes it for the window's focus-in, and would count the window active and give
            // it the keys even where the window manager refuses the request, while the X
            // focus stays with another window. Dropped: the active window follows the focus
            // the X server reports.
            return reinterpret_cast<const xcb_client_message_event_t*>(event)->type == m_activeWindow;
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

    uint8_t m_xinput;
    xcb_atom_t m_activeWindow;
    // The window of ours the focus went to last, by the events read so far.
    xcb_window_t m_focused = XCB_NONE;
    // The window whose press is being read, when the toolkit's request for it is dropped.
    xcb_window_t m_dropFor = XCB_NONE;
};

PressActivationWatch* g_watch = nullptr;
// Set while the program asks for an activation stamped with the server's time.
bool g_stampNow = false;

}  // namespace

void WindowSystemPressActivationWatch()
{
    if (g_watch)
        return;
    xcb_connection_t* connection = DisplayConnection();
    if (!connection)
        return;
    g_watch = new PressActivationWatch(connection);
    QCoreApplication::instance()->installNativeEventFilter(g_watch);
}

void WindowSystemActivateNow(QWidget* window)
{
    g_stampNow = true;
    window->activateWindow();
    g_stampNow = false;
}

}  // namespace tess

// The toolkit's X11 layer sends its activation request from inside its handling of the
// press and offers no way to hold it back; the program therefore exports its own
// xcb_send_event (see CMakeLists.txt), which the toolkit's calls reach first. It passes
// every event on to the library's, except the request the watch drops.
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
    // The program's own request, stamped with the server's time now (WindowSystemActivateNow).
    if (tess::g_stampNow && tess::g_watch->isActivationRequest(*message))
        if (const std::optional<uint32_t> now = tess::DisplayServerTime()) {
            xcb_client_message_event_t stamped = *message;
            stamped.data.data32[1] = *now;
            return send(connection, propagate, destination, eventMask, reinterpret_cast<const char*>(&stamped));
        }
    return send(connection, propagate, destination, eventMask, event);
}
