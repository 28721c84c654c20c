#include "platform/WindowSystemEventsRead.h"

#include "platform/DisplayConnect.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

#include <xcb/xcb.h>

#include <deque>

namespace tess {
namespace {

// A caller waiting until the events before its mark have been read.
struct MarkWait {
    xcb_window_t window;
    QPointer<QObject> context;
    std::function<void()> then;
};

class EventsRead : public QObject, public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (property->state == XCB_PROPERTY_NEW_VALUE && property->atom == m_markAtom)
            markRead(property->window);
        return false;
    }

    explicit EventsRead(xcb_connection_t* connection)
        : QObject(QCoreApplication::instance()), m_markAtom(DisplayAtom(connection, "TESSARINE_EVENTS_READ"))
    {
    }

    // Changes a property of the window: the server tells the change after every event it
    // sent before.
    void markSend(xcb_connection_t* connection, xcb_window_t window, QObject* context, std::function<void()> then)
    {
        const uint32_t value = ++m_marks;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, m_markAtom, XCB_ATOM_CARDINAL, 32, 1, &value);
        xcb_flush(connection);
        m_waits.push_back({window, context, std::move(then)});
    }

private:
    // The server answers the marks in the order they were asked for; one whose window went
    // before the server changed it is never answered, and is passed over.
    void markRead(xcb_window_t window)
    {
        while (!m_waits.empty()) {
            MarkWait wait = std::move(m_waits.front());
            m_waits.pop_front();
            if (wait.window != window)
                continue;
            // Queued: the toolkit hands on the events read with the mark before it runs.
            if (wait.context)
                QMetaObject::invokeMethod(wait.context, std::move(wait.then), Qt::QueuedConnection);
            return;
        }
    }

    xcb_atom_t m_markAtom;
    uint32_t m_marks = 0;
    std::deque<MarkWait> m_waits;
};

// Made at the first mark; goes with the application.
QPointer<EventsRead> g_read;

}  // namespace

void WindowSystemAfterEventsRead(QWindow* window, QObject* context, std::function<void()> then)
{
    xcb_connection_t* connection = DisplayConnection();
    if (!connection || !window || !window->handle()) {
        QMetaObject::invokeMethod(context, std::move(then), Qt::QueuedConnection);
        return;
    }
    if (!g_read) {
        g_read = new EventsRead(connection);
        QCoreApplication::instance()->installNativeEventFilter(g_read);
    }
    g_read->markSend(connection, xcb_window_t(window->winId()), context, std::move(then));
}

}  // namespace tess
