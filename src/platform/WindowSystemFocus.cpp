/*
 * Remembers which X window had the keyboard focus when each recent press was read in a window
 * other than the toolkit's focus window. One PressWatch, made by WindowSystemPressWatch and
 * installed as a native event filter, sees core and XInput 2 button presses before the toolkit
 * handles them. It asks the X server for the focus and keeps the answer in a four-slot ring that
 * WindowSystemFocusAtPress searches by the press's time.
 */
#include "platform/WindowSystemFocus.h"

#include "platform/DisplayConnect.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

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
    // The press is read by casting the raw event bytes, so every field up to this one must keep
    // the protocol's size and order.
    uint32_t event;
};
constexpr uint16_t XiButtonPress = 4;

// By X convention buttons 4 to 7 are wheel steps; they are passed over and never take a slot.
bool isWheel(uint32_t button) { return button >= 4 && button <= 7; }

std::optional<WId> inputFocus(xcb_connection_t* connection)
{
    // This is a blocking round trip, so the answer is the focus as the press is read, not at the
    // press's time.
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    // A focus of None or PointerRoot gives none, and so does a failed reply.
    if (!reply || reply->focus == XCB_NONE || reply->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return std::nullopt;
    return WId(reply->focus);
}

class PressWatch : public QAbstractNativeEventFilter {
public:
    explicit PressWatch(xcb_connection_t* connection)
        : m_connection(connection)
    {
        static const char name[] = "XInputExtension";
        const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
            xcb_query_extension_reply(connection, xcb_query_extension(connection, std::strlen(name), name), nullptr),
            &std::free);
        // Without the XInput extension m_xinput stays 0, and only core presses are noted.
        if (reply && reply->present)
            m_xinput = reply->major_opcode;
    }

    std::optional<WId> focusAt(quint64 time) const
    {
        for (const Press& press : m_presses)
            if (press.noted && press.time == uint32_t(time))
                return press.focus;
        return std::nullopt;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & 0x7f;
        if (kind == XCB_BUTTON_PRESS) {
            const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(event);
            if (!isWheel(press->detail))
                pressRead(press->event, press->time);
        } else if (kind == XCB_GE_GENERIC && m_xinput) {
            const auto* press = reinterpret_cast<const XiDeviceEventStart*>(event);
            // The major opcode shows that this generic event is XInput's; generic events of other
            // extensions are left alone.
            if (press->extension == m_xinput && press->eventType == XiButtonPress && !isWheel(press->detail))
                pressRead(press->event, press->time);
        }
        // The event is never swallowed, so the toolkit handles the press only after the focus has
        // been asked.
        return false;
    }

private:
    struct Press {
        bool noted = false;
        uint32_t time = 0;
        std::optional<WId> focus;
    };

    void pressRead(xcb_window_t window, uint32_t time)
    {
        const QWindow* focusWindow = QGuiApplication::focusWindow();
        if (focusWindow && focusWindow->winId() == window)
            return;
        m_presses[m_next] = Press{true, time, inputFocus(m_connection)};
        // The oldest slot is overwritten: after slot 3 comes slot 0, so a fifth press drops the
        // first.
        m_next = (m_next + 1) % m_presses.size();
    }

    xcb_connection_t* m_connection;
    uint8_t m_xinput = 0;
    // The last few presses noted: a double-click's two are read before either is handled.
    std::array<Press, 4> m_presses;
    size_t m_next = 0;
};

PressWatch* g_pressWatch = nullptr;

}  // namespace

void WindowSystemPressWatch()
{
    if (g_pressWatch)
        return;
    xcb_connection_t* connection = DisplayConnection();
    if (!connection)
        return;
    g_pressWatch = new PressWatch(connection);
    QCoreApplication::instance()->installNativeEventFilter(g_pressWatch);
}

std::optional<WId> WindowSystemFocusAtPress(quint64 time)
{
    return g_pressWatch ? g_pressWatch->focusAt(time) : std::nullopt;
}

}  // namespace tess
