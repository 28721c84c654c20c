#include "platform/WindowSystemActivation.h"

#include "platform/DisplayConnect.h"
#include "platform/WindowSystemIds.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace tess {
namespace {

// The start of an XInput 2 device event (a key or button): its fields up to the window it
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
constexpr uint16_t kXiKeyPress = 2;
constexpr uint16_t kXiButtonRelease = 5;
constexpr uint16_t kXiButtonPress = 4;

// The start of an event about a window's structure (map, unmap, configure and the like):
// the window it was reported on and the window it is about.
struct StructureEventStart {
    uint8_t responseType;
    uint8_t pad;
    uint16_t sequence;
    uint32_t event;
    uint32_t window;
};

bool isWheel(uint32_t button) { return button >= 4 && button <= 7; }

// The later of two X server times.
uint32_t later(uint32_t one, uint32_t other) { return XTimeNotBefore(one, other) ? one : other; }

bool isStructureEvent(uint8_t type)
{
    switch (type) {
    case XCB_CREATE_NOTIFY:
    case XCB_DESTROY_NOTIFY:
    case XCB_UNMAP_NOTIFY:
    case XCB_MAP_NOTIFY:
    case XCB_REPARENT_NOTIFY:
    case XCB_CONFIGURE_NOTIFY:
    case XCB_GRAVITY_NOTIFY:
    case XCB_CIRCULATE_NOTIFY:
        return true;
    default:
        return false;
    }
}

uint8_t extensionOpcode(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(connection, xcb_query_extension(connection, uint16_t(std::strlen(name)), name),
                                  nullptr),
        &std::free);
    return reply && reply->present ? reply->major_opcode : 0;
}

WindowSystemActivationListener* g_listener = nullptr;

class ActivationWatch : public QAbstractNativeEventFilter {
public:
    explicit ActivationWatch(xcb_connection_t* connection)
        : m_connection(connection),
          m_xinput(extensionOpcode(connection, "XInputExtension")),
          m_activeWindow(DisplayAtom(connection, "_NET_ACTIVE_WINDOW")),
          m_protocols(DisplayAtom(connection, "WM_PROTOCOLS")),
          m_takeFocus(DisplayAtom(connection, "WM_TAKE_FOCUS")),
          m_root(DisplayRoot(connection))
    {
        for (const char* name : {"WM_CHANGE_STATE", "_KDE_WM_CHANGE_STATE", "_NET_WM_STATE", "_NET_CLOSE_WINDOW",
                                 "_NET_MOVERESIZE_WINDOW", "_NET_WM_MOVERESIZE", "_NET_RESTACK_WINDOW",
                                 "_NET_REQUEST_FRAME_EXTENTS", "_NET_WM_DESKTOP"})
            m_managerRequests.insert(DisplayAtom(connection, name));
        // The window manager's changes of _NET_ACTIVE_WINDOW are property changes of the
        // root window. A taskbar or pager sends its request to the root window with the
        // substructure masks; selecting the notify one brings it to the program too. The
        // root's other substructure events that then come are not the toolkit's, and are
        // held back.
        const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, m_root), nullptr),
            &std::free);
        const uint32_t wanted = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        if (attributes && (attributes->your_event_mask & wanted) != wanted) {
            m_rootStructureOurs = !(attributes->your_event_mask & XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
            const uint32_t mask = attributes->your_event_mask | wanted;
            xcb_change_window_attributes(connection, m_root, XCB_CW_EVENT_MASK, &mask);
        }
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

    // The window may have been hidden before the program began to follow it, and its
    // unmap read already.
    void unmapFollow(xcb_window_t window)
    {
        m_unmapFollowed = XCB_NONE;
        if (!m_unmapped.contains(window))
            m_unmapFollowed = window;
        else if (g_listener)
            g_listener->unmapped();
    }

    void activate(xcb_window_t window, uint32_t time)
    {
        const QWindow* focus = QGuiApplication::focusWindow();
        DisplayWindowManagerAsk(m_connection, window, m_activeWindow,
                                {kFromApplication, time, focus ? uint32_t(focus->winId()) : uint32_t(XCB_NONE), 0, 0});
        xcb_flush(m_connection);
    }

    // The X server refuses a focus change stamped before the last one: where the window
    // manager gave the window of ours with the focus the focus after `time` (a dialog
    // shown after the key that closes it was typed, or asked for again meanwhile), the
    // change is stamped with the time of that grant.
    void focus(xcb_window_t window, uint32_t time)
    {
        if (m_focused != XCB_NONE && m_focused == m_focusGiven)
            time = later(time, m_focusGivenAt);
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, window, time);
        xcb_flush(m_connection);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        // The toolkit sends its request while it handles the press, before it reads the
        // next event.
        m_dropFor = XCB_NONE;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & 0x7f;
        if (m_rootStructureOurs && isStructureEvent(kind)) {
            const auto* structure = reinterpret_cast<const StructureEventStart*>(event);
            if (structure->event == m_root && structure->window != m_root)
                return true;
        }
        switch (kind) {
        case XCB_CLIENT_MESSAGE: {
            // The toolkit's own activation request, come back to the program: the toolkit
            // takes it for the window's focus-in, and would count the window active and give
            // it the keys even where the window manager refuses the request, while the X
            // focus stays with another window. Dropped: the active window follows the focus
            // the X server reports. A taskbar's or pager's request is the user's pick.
            // Any program's other requests to the window manager come with the root's
            // substructure events the watch selected; they are not the toolkit's either.
            const auto* request = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (m_rootStructureOurs && m_managerRequests.contains(request->type))
                return true;
            // The window manager gives a window of ours the focus, stamped with the time it
            // does so.
            if (request->type == m_protocols && request->format == 32 && request->data.data32[0] == m_takeFocus) {
                m_focusGiven = request->window;
                m_focusGivenAt = request->data.data32[1];
            }
            if (request->type != m_activeWindow)
                return false;
            if (request->format == 32 && request->data.data32[0] == kFromPager && g_listener)
                g_listener->picked(WindowOfId(request->window, true), m_inputRead);
            return true;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (change->window == m_root && change->atom == m_activeWindow && g_listener) {
                const xcb_window_t active = activeRead();
                g_listener->activeChanged(WindowOfId(active, true), change->time, WindowOfId(m_focused, true), active == XCB_NONE);
            }
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            // The X server's own report (the toolkit also sends a copy to the root window).
            const auto* unmap = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
            if (!(event->response_type & 0x80) && unmap->event == unmap->window) {
                m_unmapped.insert(unmap->window);
                if (unmap->window == m_unmapFollowed && g_listener) {
                    m_unmapFollowed = XCB_NONE;
                    g_listener->unmapped();
                }
            }
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto* destroy = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
            if (destroy->event == destroy->window)
                m_unmapped.remove(destroy->window);
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (map->event == map->window)
                m_unmapped.remove(map->window);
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
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE: {
            auto* key = static_cast<xcb_key_press_event_t*>(message);
            m_inputRead = key->time;
            if (!WindowOfId(key->event, false) && g_listener)
                if (const QWindow* target = g_listener->goneWindowKeyTarget(WId(key->event)); target && target->handle())
                    key->event = xcb_window_t(target->winId());
            break;
        }
        case XCB_BUTTON_RELEASE:
            m_inputRead = reinterpret_cast<const xcb_key_press_event_t*>(event)->time;
            break;
        case XCB_BUTTON_PRESS: {
            const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(event);
            m_inputRead = press->time;
            pressRead(press->event, press->detail);
            break;
        }
        case XCB_GE_GENERIC: {
            const auto* device = reinterpret_cast<const XiDeviceEventStart*>(event);
            if (!m_xinput || device->extension != m_xinput || device->eventType < kXiKeyPress
                || device->eventType > kXiButtonRelease)
                break;
            m_inputRead = device->time;
            if (device->eventType == kXiButtonPress)
                pressRead(device->event, device->detail);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    // _NET_ACTIVE_WINDOW's source indication for a request from an application, and for
    // one from a taskbar or pager.
    static constexpr uint32_t kFromApplication = 1;
    static constexpr uint32_t kFromPager = 2;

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
    xcb_atom_t m_protocols;
    xcb_atom_t m_takeFocus;
    xcb_window_t m_root;
    // Whether the watch selected the root's substructure events (the toolkit does not),
    // and the requests to the window manager besides the activation that then come.
    bool m_rootStructureOurs = false;
    QSet<xcb_atom_t> m_managerRequests;
    // The window of ours the focus went to last, by the events read so far, and the window
    // the window manager gave the focus to last and the time it did so.
    xcb_window_t m_focused = XCB_NONE;
    xcb_window_t m_focusGiven = XCB_NONE;
    uint32_t m_focusGivenAt = 0;
    // The window whose press is being read, when the toolkit's request for it is dropped.
    xcb_window_t m_dropFor = XCB_NONE;
    // The X server's time of the last key or button event read; 0 before the first.
    uint32_t m_inputRead = 0;
    // The windows of ours the X server has unmapped, by the events read so far, and the
    // window whose unmap the listener waits for.
    QSet<xcb_window_t> m_unmapped;
    xcb_window_t m_unmapFollowed = XCB_NONE;
};

ActivationWatch* g_watch = nullptr;

// Installs the watch once; nothing happens without X11.
void activationWatch()
{
    if (g_watch)
        return;
    xcb_connection_t* connection = DisplayConnection();
    if (!connection)
        return;
    g_watch = new ActivationWatch(connection);
    QCoreApplication::instance()->installNativeEventFilter(g_watch);
}

}  // namespace

void WindowSystemActivationListen(WindowSystemActivationListener* listener)
{
    activationWatch();
    g_listener = listener;
    static bool toolkitFollowed = false;
    if (!g_watch && !std::exchange(toolkitFollowed, true))
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* window) {
            if (g_listener)
                g_listener->activeChanged(window, 0, window, false);
        });
}

void WindowSystemUnmapFollow(const QWindow* window)
{
    if (!window)
        return;
    if (g_watch && window->handle())
        g_watch->unmapFollow(xcb_window_t(window->winId()));
    else if (g_listener)
        g_listener->unmapped();
}

void WindowSystemActivate(QWidget* window, uint32_t time)
{
    if (g_watch && time != 0 && window->windowHandle() && window->windowHandle()->handle())
        g_watch->activate(xcb_window_t(window->winId()), time);
    else
        window->activateWindow();
}

void WindowSystemFocus(QWidget* window, uint32_t time)
{
    if (g_watch && window->windowHandle() && window->windowHandle()->handle())
        g_watch->focus(xcb_window_t(window->winId()), time);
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
    if (tess::g_watch && (message->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->format == 32
        && tess::g_watch->dropsRequest(*message))
        return xcb_void_cookie_t{0};
    return send(connection, propagate, destination, eventMask, event);
}
