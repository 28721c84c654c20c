#include "platform/WindowSystemTaskbar.h"

#include "platform/DisplayConnect.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace tess {
namespace {

constexpr const char* kSkipProperty = "tessTaskbarSkip";
constexpr const char* kAttentionProperty = "tessAttention";

// The states a window off the taskbar carries.
std::array<xcb_atom_t, 2> skipStates(xcb_connection_t* connection)
{
    return {DisplayAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"), DisplayAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
}

// An unmapped window: the states join those its _NET_WM_STATE holds (the toolkit adds its
// own to them as it maps the window, and keeps ours).
void statesWrite(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t state = DisplayAtom(connection, "_NET_WM_STATE");
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, false, window, state, XCB_ATOM_ATOM, 0, 1024),
                               nullptr),
        &std::free);
    std::vector<xcb_atom_t> states;
    if (reply && reply->format == 32) {
        const auto* held = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        states.assign(held, held + xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t)));
    }
    for (xcb_atom_t skip : skipStates(connection))
        if (std::find(states.cbegin(), states.cend(), skip) == states.cend())
            states.push_back(skip);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                        states.data());
}

// A mapped window: the window manager is asked to add the states (_NET_WM_STATE).
void statesAsk(xcb_connection_t* connection, xcb_window_t window)
{
    const std::array<xcb_atom_t, 2> skip = skipStates(connection);
    DisplayWindowManagerAsk(connection, window, DisplayAtom(connection, "_NET_WM_STATE"),
                            {1 /* add */, skip[0], skip[1], 1 /* asked for by an application */, 0});
}

void statesApply(QWidget* window)
{
    xcb_connection_t* connection = DisplayConnection();
    QWindow* handle = window->windowHandle();
    if (!connection || !handle || !window->testAttribute(Qt::WA_WState_Created))
        return;
    if (handle->isVisible())
        statesAsk(connection, xcb_window_t(handle->winId()));
    else
        statesWrite(connection, xcb_window_t(handle->winId()));
}

// Writes the states before each map: a widget window's show event comes after its
// platform window is made (anew, when its flags changed while hidden) and before the map.
class TaskbarSkipKeeper : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            if (auto* window = static_cast<QWidget*>(watched); window->isWindow())
                statesApply(window);
        return false;
    }
};

}  // namespace

void WindowSystemTaskbarSkip(QWidget* window)
{
    if (!window || WindowSystemTaskbarSkipped(window))
        return;
    static TaskbarSkipKeeper keeper;
    window->setProperty(kSkipProperty, true);
    window->installEventFilter(&keeper);
    statesApply(window);
}

bool WindowSystemTaskbarSkipped(const QWidget* window)
{
    return window && window->property(kSkipProperty).toBool();
}

void WindowSystemAttentionSet(QWidget* window, bool asking)
{
    // WM_HINTS: nine words, the first the flags; bit 8 the urgency hint.
    constexpr uint32_t kUrgency = 1u << 8;
    constexpr uint32_t kWords = 9;
    xcb_connection_t* connection = DisplayConnection();
    if (!connection || !window || !window->windowHandle() || !window->testAttribute(Qt::WA_WState_Created))
        return;
    // Cleared on every activation: the server is asked only about a window that was marked.
    if (!asking && !window->property(kAttentionProperty).toBool())
        return;
    window->setProperty(kAttentionProperty, asking);
    const auto id = xcb_window_t(window->windowHandle()->winId());
    std::array<uint32_t, kWords> hints{};
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, false, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, kWords),
                               nullptr),
        &std::free);
    if (reply && reply->format == 32) {
        const auto* held = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        const int count = std::min(int(kWords), xcb_get_property_value_length(reply.get()) / int(sizeof(uint32_t)));
        std::copy(held, held + count, hints.begin());
    }
    if (((hints[0] & kUrgency) != 0) == asking)
        return;
    hints[0] = asking ? hints[0] | kUrgency : hints[0] & ~kUrgency;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, kWords,
                        hints.data());
    xcb_flush(connection);
}

}  // namespace tess
