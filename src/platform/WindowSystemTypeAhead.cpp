#include "platform/WindowSystemTypeAhead.h"

#include "platform/DisplayConnect.h"
#include "platform/WindowSystemEventsRead.h"
#include "platform/WindowSystemIds.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputEvent>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace tess {
namespace {

// The window the toolkit gives a key sent to the X window: the one it counts as having the
// focus, else that window.
QWindow* keyTarget(xcb_window_t window)
{
    QWindow* focus = QGuiApplication::focusWindow();
    return focus ? focus : WindowOfId(window, false);
}

bool isPress(const xcb_key_press_event_t& key) { return (key.response_type & 0x7f) == XCB_KEY_PRESS; }

class TypeAheadWatch : public QObject, public QAbstractNativeEventFilter {
public:
    TypeAheadWatch(xcb_connection_t* connection, std::function<QWindow*(const QWindow*)> keysMeantFor)
        : m_connection(connection), m_keysMeantFor(std::move(keysMeantFor))
    {
        m_postBox.create();
        m_holdLimit.setSingleShot(true);
        m_holdLimit.setInterval(kHoldLimitMs);
        connect(&m_holdLimit, &QTimer::timeout, this, [this] {
            // The keys go on; a key whose trip the X server never confirms is not waited for,
            // nor is the window the first key waits for once it has had its time.
            if (!m_kept.isEmpty())
                m_waitedInVain = meantFor(keyTarget(m_kept.first().event));
            m_forced = true;
            m_onItsWay = false;
            handOn();
        });
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] {
            m_waitedInVain = nullptr;
            handOn();
        });
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto* key = static_cast<xcb_key_press_event_t*>(message);
        const uint8_t kind = key->response_type & 0x7f;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        if ((key->response_type & 0x80) && key->pad0 == kHandedOn) {
            // A key kept and handed on: the toolkit takes it as typed.
            key->pad0 = 0;
            return false;
        }
        if (m_onItsWay || !m_kept.isEmpty()) {
            // Typed after keys kept: it waits behind them.
            if (!isPress(*key))
                m_pressesKept.remove(key->detail);
            keep(*key);
            return true;
        }
        QWindow* target = keyTarget(key->event);
        if (keptForModal(*key, isBlocked(target)) || keptForAnother(*key, target)) {
            keep(*key);
            return true;
        }
        m_read.append({*key, target});
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if ((event->spontaneous() || event->type() == QEvent::ShortcutOverride)
                && keptAsHandedOn(watched, static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            [[fallthrough]];
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // A key press reaches a shortcut's owner as its override alone.
            if ((event->spontaneous() || event->type() == QEvent::ShortcutOverride)
                && static_cast<QInputEvent*>(event)->timestamp() != 0)
                inputHandedOn(static_cast<QInputEvent*>(event));
            break;
        case QEvent::WindowBlocked:
            if (watched->isWindowType())
                blocked(static_cast<QWindow*>(watched));
            break;
        case QEvent::WindowUnblocked:
            if (watched->isWindowType()) {
                m_blocked.removeIf([watched](const QPointer<QWindow>& window) { return window == watched || !window; });
                QMetaObject::invokeMethod(this, &TypeAheadWatch::handOn, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The mark in the unused byte of a key the watch hands on through the X server.
    static constexpr uint8_t kHandedOn = 0x7a;
    // How long keys are kept at most for a modal window that does not get the keys.
    static constexpr int kHoldLimitMs = 3000;

    // A key the toolkit has read and not handed on yet, and the window it goes to.
    struct Read {
        xcb_key_press_event_t key;
        QPointer<QWindow> target;
    };

    bool isBlocked(const QWindow* window) const
    {
        return window && std::any_of(m_blocked.cbegin(), m_blocked.cend(),
                                     [window](const QPointer<QWindow>& blocked) { return blocked == window; });
    }

    void keep(const xcb_key_press_event_t& key)
    {
        if (m_kept.isEmpty() && !m_onItsWay && !m_forced)
            m_holdLimit.start();
        m_kept.append(key);
    }

    // Whether a key read for a window kept from the keys by a modal window waits for the
    // modal window: a press typed after the input that opened it, and the release of a
    // press kept.
    bool keptForModal(const xcb_key_press_event_t& key, bool blocked)
    {
        if (!isPress(key))
            return m_pressesKept.remove(key.detail) && blocked;
        if (!blocked || XTimeNotBefore(m_openedAt, key.time))
            return false;
        m_pressesKept.insert(key.detail);
        return true;
    }

    // Whether a press read for a window waits for the window it is meant for instead.
    bool keptForAnother(const xcb_key_press_event_t& key, const QWindow* target)
    {
        if (!isPress(key) || !meantFor(target))
            return false;
        m_pressesKept.insert(key.detail);
        return true;
    }

    // The window of ours a key the toolkit gives `target` is meant for instead; none when it
    // is meant for `target`, or when that window had its time and did not take the keys.
    QWindow* meantFor(const QWindow* target) const
    {
        QWindow* meant = m_keysMeantFor ? m_keysMeantFor(target) : nullptr;
        return meant == m_waitedInVain ? nullptr : meant;
    }

    // Where the key the toolkit hands on is among the keys read; -1 where it is not there.
    qsizetype readIndexOf(const QKeyEvent* key) const
    {
        const bool press = key->type() != QEvent::KeyRelease;
        for (qsizetype i = 0; i < m_read.size(); ++i)
            if (m_read[i].key.time == uint32_t(key->timestamp()) && m_read[i].key.detail == key->nativeScanCode()
                && isPress(m_read[i].key) == press)
                return i;
        return -1;
    }

    // A key read while it went to the window it was typed at, which the toolkit hands on
    // once the runtime means keys given to that window for another (a dialog closed by a key
    // read before it): it is kept, in front of the keys kept as read after it, and handed on
    // once that window has the keys; the toolkit's copy is dropped, its shortcut override
    // first, and the press's release follows it.
    bool keptAsHandedOn(QObject* watched, const QKeyEvent* key)
    {
        if (key->type() == QEvent::KeyPress
            && std::exchange(m_overrideKept, {}) == std::pair(uint32_t(key->timestamp()), key->nativeScanCode()))
            return true;
        const qsizetype at = readIndexOf(key);
        if (at < 0)
            return false;
        const xcb_key_press_event_t read = m_read[at].key;
        if (isPress(read)) {
            auto* widget = qobject_cast<QWidget*>(watched);
            const QWindow* window = widget ? widget->window()->windowHandle() : qobject_cast<QWindow*>(watched);
            if (!window || !meantFor(window))
                return false;
            m_pressesKept.insert(read.detail);
        } else if (!m_pressesKept.remove(read.detail)) {
            return false;
        }
        m_read.removeAt(at);
        m_overrideKept = {};
        if (key->type() == QEvent::ShortcutOverride)
            m_overrideKept = {read.time, read.detail};
        keepRead(read);
        QMetaObject::invokeMethod(this, &TypeAheadWatch::handOn, Qt::QueuedConnection);
        return true;
    }

    // Keeps a key the toolkit has read, in front of the keys kept as read after it.
    void keepRead(const xcb_key_press_event_t& key)
    {
        if (m_kept.isEmpty() && !m_onItsWay)
            m_holdLimit.start();
        m_kept.insert(m_readKept++, key);
    }

    // The user's input handed on: the keys read before it are on their way no more, and a
    // key among them itself; a key read in the same millisecond after it is still to come.
    // A press or click is what a modal window shown now is opened by.
    void inputHandedOn(const QInputEvent* input)
    {
        const auto time = uint32_t(input->timestamp());
        const bool key = input->type() == QEvent::KeyPress || input->type() == QEvent::KeyRelease
                         || input->type() == QEvent::ShortcutOverride;
        if (const qsizetype at = key ? readIndexOf(static_cast<const QKeyEvent*>(input)) : -1; at >= 0)
            m_read.remove(0, at + 1);
        while (!m_read.isEmpty() && XTimeNotBefore(time, m_read.first().key.time)
               && (!key || m_read.first().key.time != time))
            m_read.removeFirst();
        if (input->type() != QEvent::KeyRelease && input->type() != QEvent::MouseButtonRelease)
            m_inputAt = time;
    }

    // A modal window shown blocks the window: the keys read after the input that opened the
    // modal window and not handed to that window yet are kept, in front of any kept since
    // (the toolkit would drop them as it hands them on).
    void blocked(QWindow* window)
    {
        // A window let go while blocked is blocked no more.
        m_blocked.removeIf([](const QPointer<QWindow>& blocked) { return !blocked; });
        if (m_blocked.isEmpty()) {
            m_openedAt = m_inputAt;
            // A new modal window: its keys are kept for it, for as long as the limit allows.
            m_forced = false;
            if (!m_kept.isEmpty() || m_onItsWay)
                m_holdLimit.start();
        }
        if (!isBlocked(window))
            m_blocked.append(window);
        for (qsizetype i = 0; i < m_read.size();) {
            if (m_read[i].target != window) {
                ++i;
                continue;
            }
            const xcb_key_press_event_t key = m_read.takeAt(i).key;
            if (keptForModal(key, true))
                keepRead(key);
        }
    }

    // Hands the first key kept back to the toolkit once the window it goes to takes keys
    // (the modal window has the focus, or none blocks the window, a window of ours has the
    // focus and the key is meant for that one), or once the keys have been kept for as long
    // as they may be. The toolkit makes a key of a key code only as it reads it from the X
    // server, so the key goes there and back, by way of a window of the watch's own that
    // lasts (the X server drops an event sent to a window let go meanwhile). The next goes
    // once the toolkit has handed this one on.
    void handOn()
    {
        if (m_onItsWay || m_kept.isEmpty())
            return;
        xcb_key_press_event_t key = m_kept.first();
        // Between a modal window's close and the window below taking the focus, no window of
        // ours has the keys: a shortcut typed then would find no window to act in.
        QWindow* target = keyTarget(key.event);
        if (!m_forced && (!QGuiApplication::focusWindow() || isBlocked(target) || meantFor(target)))
            return;
        m_kept.removeFirst();
        m_readKept = std::max<qsizetype>(m_readKept - 1, 0);
        // Still the window it was typed at while the toolkit has it, else the one with the
        // focus: the toolkit gives a key to the window with the focus either way.
        if (!WindowOfId(key.event, false) && target)
            key.event = xcb_window_t(target->winId());
        key.response_type &= 0x7f;
        key.pad0 = kHandedOn;
        xcb_send_event(m_connection, false, xcb_window_t(m_postBox.winId()), XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&key));
        m_onItsWay = true;
        const quint64 sent = ++m_sent;
        WindowSystemAfterEventsRead(&m_postBox, this, [this, sent] {
            if (sent != m_sent)
                return;
            m_onItsWay = false;
            if (m_kept.isEmpty()) {
                m_holdLimit.stop();
                m_forced = false;
            }
            handOn();
        });
    }

    xcb_connection_t* m_connection;
    // The window of ours a key given to a window is meant for instead, by the runtime's rule.
    std::function<QWindow*(const QWindow*)> m_keysMeantFor;
    // The window keys last waited for until the limit ran out, until the focus moves.
    QPointer<QWindow> m_waitedInVain;
    // A window of the program's that is never shown, which the keys handed on are sent to.
    QWindow m_postBox;
    // The keys kept, in the order typed, and whether one is on its way back.
    QList<xcb_key_press_event_t> m_kept;
    bool m_onItsWay = false;
    // How many keys have been handed on; the X server's word on an earlier one is old.
    quint64 m_sent = 0;
    // The key codes whose presses were kept: their releases follow them.
    QSet<uint8_t> m_pressesKept;
    // The keys the toolkit has read and not handed on yet; how many of the keys kept, at
    // their front, were kept from those; and the press whose shortcut override was kept,
    // whose key press the toolkit still hands on.
    QList<Read> m_read;
    qsizetype m_readKept = 0;
    std::pair<uint32_t, quint32> m_overrideKept;
    // The X server's time of the user's last press or click handed on (0 before the
    // first), and that time as the first window was blocked: the input that opened the
    // modal window.
    uint32_t m_inputAt = 0;
    uint32_t m_openedAt = 0;
    // The windows a modal window blocks: the toolkit drops their keys.
    QList<QPointer<QWindow>> m_blocked;
    // Started as keys are first kept; once it runs out, they go on whether the window they
    // go to takes keys or not.
    QTimer m_holdLimit;
    bool m_forced = false;
};

}  // namespace

void WindowSystemTypeAheadWatch(std::function<QWindow*(const QWindow* window)> meantFor)
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    xcb_connection_t* connection = DisplayConnection();
    if (!connection)
        return;
    auto* watch = new TypeAheadWatch(connection, std::move(meantFor));
    QCoreApplication::instance()->installNativeEventFilter(watch);
    QCoreApplication::instance()->installEventFilter(watch);
}

}  // namespace tess
