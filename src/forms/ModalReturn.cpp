#include "forms/ModalReturn.h"

#include <QApplication>
#include <QEvent>
#include <QInputEvent>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace tess {
namespace {

// How long after a modal window closed the window manager's own choice of the active
// window is overruled.
constexpr int kHandBackMs = 1000;

// One open modal window and where the user was when it opened.
struct ModalOpened {
    QPointer<QWidget> modal;
    QPointer<QWidget> opener;
    QPointer<QWidget> focus;
};

class ModalWatch : public QObject {
public:
    ModalWatch()
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ModalWatch::focusMoved);
        m_handBackEnd.setSingleShot(true);
        m_handBackEnd.setInterval(kHandBackMs);
        connect(&m_handBackEnd, &QTimer::timeout, this, [this] {
            m_handBack = {};
            m_keysFor = nullptr;
        });
        m_overruledEnd.setSingleShot(true);
        m_overruledEnd.setInterval(kHandBackMs);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
                auto* window = static_cast<QWidget*>(watched);
                if (event->type() == QEvent::Show)
                    opened(window);
                else
                    closed(window);
            }
            break;
        case QEvent::ShortcutOverride:
            // A key on its way to the window handed back is no shortcut of the window the
            // window manager put in between: it comes as a key press, moved on below.
            if (m_keysFor && watched->isWidgetType() && keysMovedFrom(static_cast<QWidget*>(watched)->window()->windowHandle())) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyRelease:
            if (event->spontaneous() && watched->isWindowType()
                && m_keysMoved.remove(static_cast<QKeyEvent*>(event)->key()) && m_keysFor) {
                keyToOpener(static_cast<QKeyEvent*>(event));
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress: {
            // What the user does next decides; the hand-back is over. The input that
            // closed the modal window (passed on to its parents too) is no next step, nor
            // is input the program passes on itself: a key whose handling ran the modal
            // window (Ctrl+S and its file dialog) is handed to the editor after the window
            // closed. Keys typed on in the window handed back keep it: the user goes on
            // there, and the window manager's late choice must not take their next keys.
            if (!event->spontaneous())
                break;
            const quint64 time = static_cast<QInputEvent*>(event)->timestamp();
            // Keys typed while the activation asked for the opener is on its way, that reach
            // another window of ours the window manager activated meanwhile, were meant for
            // the opener: they go there.
            if (event->type() == QEvent::KeyPress && time != m_closingInput && watched->isWindowType()
                && keysMovedFrom(static_cast<QWindow*>(watched))) {
                auto* key = static_cast<QKeyEvent*>(event);
                m_keysMoved.insert(key->key());
                m_lastInput = time;
                keyToOpener(key);
                return true;
            }
            if (time != m_closingInput) {
                if (event->type() == QEvent::MouseButtonPress) {
                    m_handBack = {};
                    m_keysFor = nullptr;
                    pressedWindowKeep(watched);
                } else if (!typedIntoOpener()) {
                    m_handBack = {};
                }
            }
            m_lastInput = time;
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    void opened(QWidget* window)
    {
        if (window->windowModality() == Qt::NonModal) {
            // A window the program opens meanwhile (in answer to keys typed on) keeps the
            // activation it takes.
            if (m_handBack.opener && window != m_handBack.opener && !isPopup(window)) {
                m_handBack = {};
                m_keysFor = nullptr;
            }
            return;
        }
        // A modal window the program opens while a hand-back is still under way (the print
        // dialog after the print window) returns, when it closes, to where that one would:
        // the window manager's focus has not settled, and a hand-back now would take the
        // new window's place.
        if (m_handBack.opener && m_handBack.opener != window) {
            m_open.append({window, m_handBack.opener, focusNow(m_handBack)});
            m_handBack = {};
            m_keysFor = nullptr;
            return;
        }
        QWidget* opener = ownerOf(window);
        if (opener == window)
            return;
        m_open.append({window, opener, opener ? opener->focusWidget() : nullptr});
    }

    void closed(QWidget* window)
    {
        for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
            if (m_open[i].modal != window)
                continue;
            const ModalOpened record = m_open.takeAt(i);
            if (!record.opener || !record.opener->isVisible() || record.opener->isMinimized())
                return;
            // The window manager moves the focus when the modal window goes, to a window of
            // its choice, and may do so after a request of ours: the opener is asked for
            // now and again if the window manager's choice arrives later, until the user
            // does something or a moment has passed.
            m_handBack = record;
            m_closingInput = m_lastInput;
            m_handBackEnd.start();
            handBack();
            return;
        }
    }

    void focusMoved(QWindow* now)
    {
        if (m_keysFor && now == m_keysFor->windowHandle())
            m_keysFor = nullptr;
        if (!m_handBack.opener || !now || now == m_handBack.opener->windowHandle())
            return;
        if (m_handBack.modal && now == m_handBack.modal->windowHandle())
            return;  // still the closing window's: the change comes next
        m_handBack.focus = focusNow(m_handBack);
        handBack();
        m_handBack = {};
        m_overruled = now;
        m_overruledEnd.start();
    }

    // A click on another window of ours reaches the program after the window manager has
    // activated that window for it; if that activation was just taken for a hand-back,
    // the window the user pressed in is asked for again.
    void pressedWindowKeep(QObject* watched)
    {
        if (!m_overruled || !m_overruledEnd.isActive() || !watched->isWindowType())
            return;
        auto* pressed = static_cast<QWindow*>(watched);
        // Our request for the opener is on its way to the window manager: this one follows it.
        if (pressed == m_overruled)
            pressed->requestActivate();
        m_overruled = nullptr;
    }

    // The window a modal window belongs to: its parent's window, or the window it was
    // made transient for; else the active one. The owner is known at once, while the
    // active window may still be the one before the click that opened the modal window,
    // as the window manager's focus for that click can arrive later.
    static QWidget* ownerOf(QWidget* window)
    {
        if (QWidget* parent = window->parentWidget(); parent && parent->window()->isVisible())
            return parent->window();
        if (QWindow* handle = window->windowHandle(); handle && handle->transientParent())
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->windowHandle() == handle->transientParent() && top->isVisible())
                    return top;
        return QApplication::activeWindow();
    }

    bool keysMovedFrom(const QWindow* window) const
    {
        return m_keysFor && m_keysFor->isVisible() && window != m_keysFor->windowHandle()
               && !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
    }

    void keyToOpener(const QKeyEvent* key)
    {
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                       key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(m_keysFor->windowHandle(), &copy);
    }

    bool typedIntoOpener() const
    {
        return m_handBack.opener && QGuiApplication::focusWindow() == m_handBack.opener->windowHandle();
    }

    static bool isPopup(const QWidget* window)
    {
        const Qt::WindowType type = window->windowType();
        return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen;
    }

    // The opener's focused control now: the program may have moved it since the modal
    // window closed, in its answer to it (a file opened in a note of its own).
    static QWidget* focusNow(const ModalOpened& record)
    {
        QWidget* focus = record.opener->focusWidget();
        return focus ? focus : record.focus.data();
    }

    void handBack()
    {
        const ModalOpened& record = m_handBack;
        if (!record.opener || !record.opener->isVisible())
            return;
        if (!record.opener->isActiveWindow()) {
            record.opener->activateWindow();
            m_keysFor = record.opener;
        }
        if (record.focus && record.focus->window() == record.opener && record.focus->isVisible())
            record.focus->setFocus(Qt::ActiveWindowFocusReason);
    }

    QList<ModalOpened> m_open;
    ModalOpened m_handBack;
    QTimer m_handBackEnd;
    // The window whose activation a hand-back overruled last, for a moment.
    QPointer<QWindow> m_overruled;
    QTimer m_overruledEnd;
    // The opener while the activation asked for it is on its way, and the keys moved there
    // whose releases follow them.
    QPointer<QWidget> m_keysFor;
    QSet<int> m_keysMoved;
    quint64 m_lastInput = 0;
    quint64 m_closingInput = 0;
};

}  // namespace

void ModalReturnWatch()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        qApp->installEventFilter(new ModalWatch);
}

}  // namespace tess
