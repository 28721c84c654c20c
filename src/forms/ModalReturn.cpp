#include "forms/ModalReturn.h"

#include "platform/WindowSystemActivation.h"

#include <QApplication>
#include <QEvent>
#include <QInputEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace tess {
namespace {

// A window that belongs to another, and the window the user was at when it opened; once
// it closed, the time of the user's input that closed it, and whether the window system
// has reported it unmapped.
struct Belonging {
    QPointer<QWidget> window;
    QPointer<QWidget> returnTo;
    uint32_t closedAt = 0;
    bool unmapped = false;
};

bool isPopup(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen;
}

// The widget window of a platform window of ours.
QWidget* widgetOf(const QWindow* handle)
{
    if (!handle)
        return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == handle)
            return top;
    return nullptr;
}

bool canTakeActivation(const QWidget* window)
{
    return window && window->isVisible() && !window->isMinimized();
}

class ModalWatch : public QObject {
public:
    ModalWatch()
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ModalWatch::focusMoved);
        WindowSystemActivationChanges(this, [this](QWindow* window, uint32_t time) { windowManagerChose(window, time); });
    }

    QWidget* opener() const
    {
        if (canTakeActivation(m_handBack.returnTo))
            return m_handBack.returnTo;
        if (QWidget* pressed = widgetOf(m_pressed); canTakeActivation(pressed) && !isPopup(pressed))
            return pressed;
        return QApplication::activeWindow();
    }

    uint32_t inputAt() const { return m_inputAt; }

    void activateWhenMapped(QWidget* window, uint32_t time)
    {
        m_mapWaiter = nullptr;
        QWindow* handle = window->windowHandle();
        if (handle && handle->isExposed())
            activate(window, time);
        else
            m_mapWaiter = window;
        m_mapWaiterStamp = time;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() && !event->spontaneous()) {
                auto* window = static_cast<QWidget*>(watched);
                if (event->type() == QEvent::Show)
                    opened(window);
                else
                    closed(window);
            }
            break;
        case QEvent::Expose:
            // The window is mapped: the activation asked for at its show can go out now.
            if (m_mapWaiter && watched == m_mapWaiter->windowHandle() && static_cast<QWindow*>(watched)->isExposed())
                activate(std::exchange(m_mapWaiter, nullptr), m_mapWaiterStamp);
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // The user's own input, seen once, at the window it came to.
            if (event->spontaneous() && watched->isWindowType())
                userInput(static_cast<QWindow*>(watched), static_cast<QInputEvent*>(event));
            break;
        default:
            break;
        }
        return false;
    }

private:
    void userInput(QWindow* at, QInputEvent* event)
    {
        m_inputAt = uint32_t(event->timestamp());
        if (event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease)
            return;
        if (m_mapWaiter && at != m_mapWaiter->windowHandle())
            m_mapWaiter = nullptr;  // the user is at another window: it keeps the activation
        if (event->type() == QEvent::KeyPress)
            return;
        // A press is the user's choice of window: no hand-back overrules it. If the program
        // asked for another window just before, the window manager may grant that request
        // after the press: the pressed window is asked for again, to come last.
        m_handBack = {};
        m_pressed = at;
        const QPointer<QWindow> asked = std::exchange(m_asked, nullptr);
        if (QWidget* pressed = widgetOf(at); asked && asked != at && pressed && !isPopup(pressed)
                                             && !QApplication::activePopupWidget())
            WindowSystemActivate(pressed, m_inputAt);
    }

    void opened(QWidget* window)
    {
        if (isPopup(window))
            return;
        QWidget* returnTo = opener();
        // A window shown now (the program's answer to the dialog, or the next dialog) takes
        // the place of a hand-back still under way; a dialog then returns where it would.
        m_handBack = {};
        const QWindow* owner = window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
        if (window->windowModality() == Qt::NonModal && !owner)
            return;
        if (returnTo && returnTo != window)
            m_belonging.append(Belonging{window, returnTo});
    }

    void closed(QWidget* window)
    {
        if (m_mapWaiter == window)
            m_mapWaiter = nullptr;
        for (qsizetype i = m_belonging.size() - 1; i >= 0; --i) {
            if (m_belonging[i].window != window)
                continue;
            const Belonging record = m_belonging.takeAt(i);
            // A window opened from this one (the alarm editor from the pop-up) returns where
            // this one would have: the window the user was at before either came.
            for (Belonging& later : m_belonging)
                if (later.returnTo == window)
                    later.returnTo = record.returnTo;
            // Closed while the user was at another window: they stay there. A window the
            // program has just shown in its place (the alarm editor opened from the pop-up)
            // takes the activation asked for it, the place of the window to return to.
            const QWidget* active = QApplication::activeWindow();
            if (active && active != window)
                return;
            QWidget* asked = m_mapWaiter ? m_mapWaiter.data() : widgetOf(m_asked);
            m_handBack = record;
            if (asked && asked != window)
                m_handBack.returnTo = asked;
            if (!canTakeActivation(m_handBack.returnTo)) {
                m_handBack = {};
                return;
            }
            m_handBack.closedAt = m_inputAt;
            const int handBack = ++m_handBacks;
            WindowSystemUnmapFollow(window->windowHandle(), this, [this, handBack] {
                if (handBack == m_handBacks)
                    m_handBack.unmapped = true;
            });
            return;
        }
    }

    void focusMoved(QWindow* now)
    {
        if (!now) {
            // The focus left the closed window for none of ours, and the window manager
            // made no window of ours active instead: openbox gives the activation back to
            // no window off the taskbar, and with the dashboard hidden it picks none, so
            // the keys would go nowhere. The window to return to is asked for, stamped with
            // the key or click that closed the window; the hand-back waits on for the
            // window manager's choice, should it come later.
            if (m_handBack.unmapped && canTakeActivation(m_handBack.returnTo))
                activate(m_handBack.returnTo, m_handBack.closedAt);
            return;
        }
        m_pressed = nullptr;
        // A request granted is on its way no more: a press after it asks for nothing again.
        if (now == m_asked)
            m_asked = nullptr;
    }

    // The window manager's first choice of a window of ours after a window closed is its
    // own; when it is not the window to return to, that one is asked for, stamped with the
    // time of that choice: a window the user picks after it outranks the request. Any later
    // change is the user's, and so is a change made while the closed window was still
    // mapped (a window picked in the moment before the program read the closing key).
    void windowManagerChose(QWindow* now, uint32_t time)
    {
        if (!m_handBack.returnTo)
            return;
        const bool toClosed = m_handBack.window && now == m_handBack.window->windowHandle();
        if (!m_handBack.unmapped) {
            if (!toClosed)
                m_handBack = {};
            return;
        }
        if (!now || toClosed)
            return;
        const Belonging record = std::exchange(m_handBack, {});
        if (now != record.returnTo->windowHandle() && canTakeActivation(record.returnTo))
            activate(record.returnTo, std::max(time, record.closedAt));
    }

    void activate(QWidget* window, uint32_t time)
    {
        if (!window->isActiveWindow())
            m_asked = window->windowHandle();
        WindowSystemActivate(window, time);
    }

    QList<Belonging> m_belonging;
    // A window closed and where it returns, until the window manager's first choice.
    Belonging m_handBack;
    // The window the program asked for last, until its activation arrives or the user's
    // next press.
    QPointer<QWindow> m_asked;
    // The window pressed last, until an activation arrives.
    QPointer<QWindow> m_pressed;
    // A window shown whose activation waits for its map, and its request's stamp.
    QPointer<QWidget> m_mapWaiter;
    uint32_t m_mapWaiterStamp = 0;
    // The hand-backs begun so far: the unmap reported is the latest one's.
    int m_handBacks = 0;
    // The X server's time of the user's last key or button event read (0 before the first).
    uint32_t m_inputAt = 0;
};

ModalWatch* g_watch = nullptr;

}  // namespace

void ModalReturnWatch()
{
    if (!g_watch) {
        g_watch = new ModalWatch;
        qApp->installEventFilter(g_watch);
        WindowSystemActivationWatch();
    }
}

QWidget* ModalOpener()
{
    ModalReturnWatch();
    return g_watch->opener();
}

void ActivateWhenMapped(QWidget* window, bool answersInput)
{
    ModalReturnWatch();
    g_watch->activateWhenMapped(window, answersInput ? g_watch->inputAt() : 0);
}

}  // namespace tess
