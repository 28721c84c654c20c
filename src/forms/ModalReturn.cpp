#include "forms/ModalReturn.h"

#include "platform/WindowSystemActivation.h"
#include "platform/WindowSystemTypeAhead.h"

#include <QApplication>
#include <QEvent>
#include <QInputEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace tess {
namespace {

// A window that belongs to another, and the window the user was at when it opened; once
// it closed, the X server's time of the user's input that closed it, whether the window
// system has reported it unmapped, and its window system id (keys sent to it may be read
// once it is gone: a dialog is let go as soon as it has answered).
struct Belonging {
    QPointer<QWidget> window;
    QPointer<QWidget> returnTo;
    uint32_t closedAt = 0;
    bool unmapped = false;
    WId windowId = 0;
    // The watch on its platform window's hiding, while it is open.
    QMetaObject::Connection hiding;
    // For a modal window: whether the window manager has made it active, and a window of
    // ours the user chose after that while it was open.
    bool activated = false;
    QPointer<QWidget> picked;
    // The X server time the keys were moved to the window returned to with, before the
    // unmap; 0 when they were not.
    uint32_t focusedAt = 0;
};

// Whether the X server time `time` is `since` or later (the times wrap around).
bool notBefore(uint32_t time, uint32_t since) { return int32_t(time - since) >= 0; }

// The later of two X server times.
uint32_t later(uint32_t one, uint32_t other) { return notBefore(one, other) ? one : other; }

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

class ModalWatch : public QObject, public WindowSystemActivationListener {
public:
    ModalWatch()
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ModalWatch::focusMoved);
        WindowSystemActivationListen(this);
    }
    ~ModalWatch() override { WindowSystemActivationListen(nullptr); }

    QWidget* opener() const
    {
        if (canTakeActivation(m_handBack.returnTo))
            return m_handBack.returnTo;
        // A window being brought to the front (its map awaited, or its activation asked
        // for and not yet granted) is where the user is led.
        if (canTakeActivation(m_mapWaiter))
            return m_mapWaiter;
        if (canTakeActivation(m_keysFor))
            return m_keysFor;
        if (QWidget* pressed = widgetOf(m_pressed); canTakeActivation(pressed) && !isPopup(pressed))
            return pressed;
        return QApplication::activeWindow();
    }

    void activateWhenMapped(QWidget* window)
    {
        m_mapWaiter = nullptr;
        QWindow* handle = window->windowHandle();
        if (handle && handle->isExposed())
            activate(window, 0);
        else
            m_mapWaiter = window;
    }

    // The window a key that reaches `window` is meant for in its place; none when it is
    // meant for `window`. Keys typed while the activation asked for is on its way are meant
    // for that window. A key read at a window that has closed since (typed in the same
    // breath as the key that closed a dialog, before the window manager moved the focus) is
    // meant for the window the closed one returns to.
    QWindow* keysTarget(const QWindow* window) const
    {
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
            return nullptr;
        if (m_keysFor && m_keysFor->isVisible() && window != m_keysFor->windowHandle())
            return m_keysFor->windowHandle();
        if (m_closed.window && window == m_closed.window->windowHandle() && !m_closed.window->isVisible())
            return closedKeysTarget();
        return nullptr;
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
                else if (m_mapWaiter == window)
                    m_mapWaiter = nullptr;
            }
            break;
        case QEvent::Expose:
            // The window is mapped: the activation asked for at its show can go out now.
            if (m_mapWaiter && watched == m_mapWaiter->windowHandle() && static_cast<QWindow*>(watched)->isExposed())
                activate(std::exchange(m_mapWaiter, nullptr), 0);
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
            if (event->spontaneous() && watched->isWindowType())
                m_inputAt = uint32_t(static_cast<QInputEvent*>(event)->timestamp());
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            // The user's own input, seen once, at the window it came to.
            if (event->spontaneous() && watched->isWindowType())
                userInput(static_cast<QWindow*>(watched), event);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void userInput(QWindow* at, QEvent* event)
    {
        m_inputAt = uint32_t(static_cast<QInputEvent*>(event)->timestamp());
        if (m_mapWaiter && at != m_mapWaiter->windowHandle())
            m_mapWaiter = nullptr;  // the user is at another window: it keeps the activation
        if (event->type() == QEvent::KeyPress)
            return;
        // A press is the user's choice of window: no hand-back overrules it. If the program
        // asked for another window just before, the window manager may grant that request
        // after the press: the pressed window is asked for again, to come last.
        m_handBack = {};
        m_keysFor = nullptr;
        m_closed = {};
        m_pressed = at;
        const QPointer<QWindow> asked = std::exchange(m_asked, nullptr);
        if (QWidget* pressed = widgetOf(at); asked && asked != at && pressed && !isPopup(pressed)
                                             && !QApplication::activePopupWidget()) {
            m_superseded = asked;
            m_keysFor = pressed;
            WindowSystemActivate(pressed, m_inputAt);
        }
    }

    void opened(QWidget* window)
    {
        if (isPopup(window))
            return;
        QWidget* returnTo = opener();
        // A window shown now (the program's answer to the dialog, or the next dialog) takes
        // the place of a hand-back still under way; a dialog then returns where it would.
        m_handBack = {};
        m_closed = {};
        const QWindow* owner = window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
        if (window->windowModality() == Qt::NonModal && !owner)
            return;
        if (!returnTo || returnTo == window || !window->windowHandle())
            return;
        // Its close is acted on as its platform window is hidden, before the window system
        // unmaps it (the widget's hide event comes after).
        Belonging record;
        record.window = window;
        record.returnTo = returnTo;
        record.hiding = connect(window->windowHandle(), &QWindow::visibleChanged, this, [this, window](bool visible) {
            if (!visible)
                closed(window);
        });
        m_belonging.append(record);
    }

    void closed(QWidget* window)
    {
        if (m_mapWaiter == window)
            m_mapWaiter = nullptr;
        for (qsizetype i = m_belonging.size() - 1; i >= 0; --i) {
            if (m_belonging[i].window != window)
                continue;
            Belonging record = m_belonging.takeAt(i);
            disconnect(record.hiding);
            record.windowId = window->internalWinId();
            // A window the user picked while this one was open is where the user went.
            const bool picked = canTakeActivation(record.picked);
            if (picked)
                record.returnTo = record.picked;
            // A window opened from this one (the alarm editor from the pop-up) returns where
            // this one would have: the window the user was at before either came.
            for (Belonging& later : m_belonging)
                if (later.returnTo == window)
                    later.returnTo = record.returnTo;
            if (!pickedSince(m_inputAt) || picked)
                m_closed = record;
            // Closed while the user was at another window, or after the user picked one on
            // a taskbar (read after the input that closed this one, before or after the
            // window manager made the pick): they stay there. A window the program has just
            // shown in its place (the alarm editor opened from the pop-up) takes the
            // activation asked for it. A window of ours picked while this one was open is
            // returned to all the same, active still or not: the toolkit has asked for this
            // one again, and the window manager's choice after granting that and the unmap
            // is undone. The window manager naming the window this one returns to is no
            // window elsewhere: it names it still when it has given this one the focus and
            // not yet named it as it closes (a dialog closed by a key typed ahead of it).
            const QWidget* active = QApplication::activeWindow();
            const QWindow* managerActive = m_managerActive;
            const bool elsewhere = managerActive && managerActive != window->windowHandle()
                                   && managerActive != record.returnTo->windowHandle();
            if ((active && active != window) || elsewhere || m_mapWaiter || m_keysFor
                || (pickedSince(m_inputAt) && !picked) || !canTakeActivation(record.returnTo))
                return;
            m_handBack = record;
            m_handBack.closedAt = m_inputAt;
            WindowSystemUnmapFollow(window->windowHandle());
            // The keys go to the window returned to before this one is unmapped: a key typed
            // between the unmap and the window manager's next choice would reach no window.
            // Stamped with the input that closed this one, or the window manager's change
            // read last when that came after it, so that a window the user chose since keeps
            // the focus.
            if (QGuiApplication::focusWindow() == window->windowHandle()) {
                m_handBack.focusedAt = later(m_inputAt, m_managerActiveAt);
                WindowSystemFocus(record.returnTo, m_handBack.focusedAt);
            }
            return;
        }
    }

    void focusMoved(QWindow* now)
    {
        if (!now)
            return;
        m_pressed = nullptr;
        // A request granted is on its way no more: a press after it asks for nothing again.
        if (now == m_asked)
            m_asked = nullptr;
        // The key moving ends when the window asked for has come, or when the window
        // manager or the user chose another one; a request the program made before it and
        // granted late is no such choice.
        if (m_keysFor && (now == m_keysFor->windowHandle() || now != m_superseded))
            m_keysFor = nullptr;
    }

    // The window manager's first choice of a window of ours after a window closed is its
    // own; when it is not the window to return to, that one is asked for, stamped with the
    // time of that choice, so a window the user picks after it outranks the request. Any
    // later change is the user's, and so is a change made while the closed window was still
    // mapped (a window picked before the program read the input that closed it). A choice
    // of the window to return to while the X focus went to another window of ours is none
    // yet: the window manager names one window and focuses another (xfwm4 names the opener
    // and then the window it focused, the dashboard), and its next change is its choice; so
    // is a choice of it while the X focus is in no window of ours. No window at all once the
    // closed window is unmapped is the window manager's choice too (xfwm4 leaves none
    // focused where it had granted the toolkit's late request for the closed window): the
    // keys would reach no window.
    void activeChanged(QWindow* now, uint32_t time, QWindow* focus, bool noWindow) override
    {
        m_managerActive = now;
        m_managerActiveAt = time;
        for (Belonging& record : m_belonging)
            if (record.window && now == record.window->windowHandle())
                record.activated = true;
        if (now != m_asked)
            pickedWhileModal(widgetOf(now));
        if (!m_handBack.returnTo || (m_handBack.window && now == m_handBack.window->windowHandle()))
            return;
        if (!now && !(noWindow && m_handBack.unmapped))
            return;
        // After a pick, the changes made while the closed window was still mapped answer the
        // toolkit's request for it and its close, not the user: the unmap decides (below).
        if (m_handBack.picked && !m_handBack.unmapped)
            return;
        if (m_handBack.unmapped && now == m_handBack.returnTo->windowHandle() && focus != now
            && (!m_handBack.window || !focus || focus != m_handBack.window->windowHandle()))
            return;
        const Belonging record = std::exchange(m_handBack, {});
        if (record.unmapped && now != record.returnTo->windowHandle() && canTakeActivation(record.returnTo)) {
            activate(record.returnTo, later(time, record.closedAt));
            // The toolkit's own report of this change, which follows, is no new choice: the
            // keys that reach that window still go to the window asked for.
            m_superseded = now;
        }
    }

    // A window of ours the user chose while a modal window was open, after the window
    // manager made that one active: picked on a taskbar, or made active by the window manager
    // (for a click or its switching key) and not asked for by the program. The toolkit asks
    // for the modal window again at once (some window managers keep it active themselves),
    // so the choice is undone; once the modal window closes, the keys go there. Another
    // window that belongs to one is no such choice.
    void pickedWhileModal(QWidget* window)
    {
        if (!window || isPopup(window)
            || std::any_of(m_belonging.cbegin(), m_belonging.cend(),
                           [window](const Belonging& record) { return record.window == window; }))
            return;
        for (Belonging& record : m_belonging)
            if (record.window && record.window->windowModality() != Qt::NonModal && record.activated)
                record.picked = window;
    }

    // The window closed last, which the hand-back follows, is unmapped. After a pick, the
    // window picked is asked for again, also when the window manager's change read by then
    // names it: the toolkit asked for the modal window as the pick came, and a window
    // manager may grant that request after the close, even once the modal window is unmapped
    // (xfwm4 then leaves no window focused, and the keys typed meanwhile reach none). The
    // request goes out after the unmap, so the window manager takes it after that one. Its
    // next change is undone or ends the hand-back as above (some window managers choose
    // again after the unmap, even with the window picked active).
    void unmapped() override
    {
        m_handBack.unmapped = true;
        if (m_handBack.picked && canTakeActivation(m_handBack.returnTo))
            activate(m_handBack.returnTo, later(m_managerActiveAt, m_handBack.closedAt));
    }

    // A pick on a taskbar is the user's: a window of ours picked while a modal window is
    // open takes the keys once that closes; the pick ends a hand-back under way when read
    // after the input that closed the window, and neither a request of the program's on its
    // way nor the window a closed one returns to takes keys from the window picked. Where
    // the hand-back had moved the keys already, the window picked is asked for again: the
    // window manager may have stamped its focus of the pick with a time no later than the
    // input that closed the window (xfwm4 does), and the X server then took the move.
    void picked(QWindow* window, uint32_t inputBefore) override
    {
        pickedWhileModal(widgetOf(window));
        m_pickedAfter = inputBefore;
        m_keysFor = nullptr;
        m_closed = {};
        if (m_handBack.returnTo && pickedSince(m_handBack.closedAt)) {
            const Belonging record = std::exchange(m_handBack, {});
            if (QWidget* chosen = widgetOf(window); record.focusedAt && chosen && chosen != record.returnTo
                                                     && !isPopup(chosen) && canTakeActivation(chosen))
                activate(chosen, record.focusedAt);
        }
    }

    // A key sent to the window closed last and read once the program has let that window
    // go goes where a key read at it while hidden goes.
    QWindow* goneWindowKeyTarget(WId window) override
    {
        return !m_closed.window && m_closed.windowId && window == m_closed.windowId ? closedKeysTarget() : nullptr;
    }

    bool pickedSince(uint32_t input) const { return m_pickedAfter && notBefore(*m_pickedAfter, input); }

    // Asks for the window, the request stamped with `time` (0: the toolkit's stamp, the
    // last event it read). The request is on its way while the toolkit or the window
    // manager has another window active: the toolkit may still count the window active
    // when the window manager has chosen another, its report of the focus moving read with
    // the window manager's change and not handed on yet.
    void activate(QWidget* window, uint32_t time)
    {
        if (!window->isActiveWindow() || (m_managerActive && m_managerActive != window->windowHandle())) {
            m_superseded = m_keysFor ? m_keysFor->windowHandle() : nullptr;
            m_keysFor = window;
            m_asked = window->windowHandle();
        }
        WindowSystemActivate(window, time);
    }

    // Where a key read at the window closed last goes: the window it returns to, unless a
    // modal window or a popup has the keys now.
    QWindow* closedKeysTarget() const
    {
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()
            || !canTakeActivation(m_closed.returnTo))
            return nullptr;
        return m_closed.returnTo->windowHandle();
    }

    QList<Belonging> m_belonging;
    // A window closed and where it returns, until the window manager's first choice.
    Belonging m_handBack;
    // The window whose activation the program asked for while that request is on its way.
    QPointer<QWidget> m_keysFor;
    // The window that belonged to another closed last and where it returns, until the
    // next press or window shown.
    Belonging m_closed;
    // The window the program asked for last, until its activation arrives or the user's
    // next press, and the one whose activation the window the keys go to replaces (asked
    // for before it, or the window manager's choice it corrects).
    QPointer<QWindow> m_asked;
    QPointer<QWindow> m_superseded;
    // The window pressed last, until an activation arrives.
    QPointer<QWindow> m_pressed;
    // A window shown whose activation waits for its map.
    QPointer<QWidget> m_mapWaiter;
    // The window of ours the window manager made active last, by the changes read so far,
    // and the X server's time of that change.
    QPointer<QWindow> m_managerActive;
    uint32_t m_managerActiveAt = 0;
    // The X server's time of the user's last key or button event read (0 before the first),
    // and of the one read before the last pick on a taskbar.
    uint32_t m_inputAt = 0;
    std::optional<uint32_t> m_pickedAfter;
};

ModalWatch* g_watch = nullptr;

}  // namespace

void ModalReturnWatch()
{
    if (!g_watch) {
        g_watch = new ModalWatch;
        qApp->installEventFilter(g_watch);
        WindowSystemTypeAheadWatch(ModalKeysMeantFor);
    }
}

QWidget* ModalOpener()
{
    ModalReturnWatch();
    return g_watch->opener();
}

void ActivateWhenMapped(QWidget* window)
{
    ModalReturnWatch();
    g_watch->activateWhenMapped(window);
}

QWindow* ModalKeysMeantFor(const QWindow* window)
{
    ModalReturnWatch();
    return g_watch->keysTarget(window);
}

}  // namespace tess
