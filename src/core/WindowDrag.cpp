#include "core/WindowDrag.h"

#include "platform/WindowSystemEventsRead.h"
#include "platform/WindowSystemMove.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace tess {
namespace {

constexpr int kButtonWatchMs = 20;

bool g_dragRunning = false;
// Where the left button went down last, and where the pointer was at the mouse event
// handled last, in screen pixels, with that event's time.
QPoint g_pressPosition;
QPoint g_pointerPosition;
quint64 g_pointerTime = 0;

// Notes the pointer's positions from mouse events before their handlers run: a handler
// that starts a drag knows where the press was.
class PointerWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove)
            return false;
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        g_pointerPosition = mouse->globalPosition().toPoint();
        g_pointerTime = mouse->timestamp();
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            g_pressPosition = g_pointerPosition;
        return false;
    }
};

// Only a program with windows is watched (the command-line tools run this too); the watch
// goes with the application.
void pointerWatchInstall()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        app->installEventFilter(new PointerWatch(app));
}
Q_COREAPP_STARTUP_FUNCTION(pointerWatchInstall)

// One drag: watches the application's mouse events until the drag is over. A press alone
// moves nothing: the drag begins once the pointer has travelled the desktop's drag
// distance from the press with the button held, and a release before that ends it
// unmoved. Then the window system runs the move where it offers to; that drag is over
// when the button is up or our windows get the mouse back (a release, a press, a move
// without the button, or the pointer entering one of them). A drag we run ourselves
// follows the pointer's travel since the press and ends with the release. A drag that a
// busy program reads only once the button is up puts the window where the release was.
class DragSession : public QObject {
public:
    DragSession(QWidget* window, WindowDragKind kind)
        : m_window(window), m_kind(kind), m_startPos(window->pos()), m_startSize(window->size())
    {
        // While the window manager runs the drag, the program sees no mouse event; the
        // release is found by asking for the button. Before that, the program judges the
        // drag by the events as it reads them: with the button up on the server, the
        // release and the travel before it may still be on their way to a busy program,
        // so the drag waits until it has read everything the server sent so far, and ends
        // then if no release reached it (a tap's release the toolkit never reported).
        m_buttonWatch.setInterval(kButtonWatchMs);
        connect(&m_buttonWatch, &QTimer::timeout, this, [this] {
            const std::optional<bool> down = WindowSystemLeftButtonDown();
            if (m_stage == Stage::BySystem) {
                if (!down.value_or(false))
                    finish();
            } else if (down == false) {
                m_buttonWatch.stop();
                WindowSystemAfterEventsRead(m_window ? m_window->windowHandle() : nullptr, this, [this] { finish(); });
            }
        });
    }

    void run()
    {
        connect(m_window, &QObject::destroyed, &m_loop, &QEventLoop::quit);
        qApp->installEventFilter(this);
        // A drag started from a move handler may have travelled far enough already.
        if (pastDragDistance(g_pointerPosition))
            begin(g_pointerPosition, g_pointerTime);
        if (!m_over) {
            m_buttonWatch.start();
            m_loop.exec();
        }
        qApp->removeEventFilter(this);
        placeSettle();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Mouse events reach a window first and then its widgets; only the widgets' copy
        // is taken, so the window keeps its own record of the buttons.
        if (!watched->isWidgetType() || m_over)
            return false;
        switch (event->type()) {
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!(mouse->buttons() & Qt::LeftButton))
                finish();
            else if (m_stage == Stage::Waiting && pastDragDistance(mouse->globalPosition().toPoint()))
                begin(mouse->globalPosition().toPoint(), mouse->timestamp());
            else if (m_stage == Stage::Following)
                follow(mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                return true;
            if (m_stage == Stage::ReadLate && mouse->timestamp() != m_lateTravelTime) {
                m_stage = Stage::Following;
                follow(mouse->globalPosition().toPoint());
            }
            finish();
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            finish();  // the release was missed; the new press goes on to its control
            return false;
        case QEvent::Enter:
            if (m_stage == Stage::BySystem)
                finish();
            return false;
        case QEvent::Hide:
            if (watched == m_window)
                finish();
            return false;
        default:
            return false;
        }
    }

private:
    // ReadLate: the travel was read when the button was up already; the release decides.
    enum class Stage { Waiting, BySystem, Following, ReadLate };

    bool pastDragDistance(QPoint global) const
    {
        return (global - g_pressPosition).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance();
    }

    // With the button still down, the window manager runs the drag. A busy program reads
    // the travel when the button is up already, with the release behind it in what it
    // reads; the window goes where the release was. Except when the travel bears the
    // release's own time: the X server let the release through only with the travel that
    // came after it, and reported that travel first, with the button held (a tap on a
    // widget the window manager focuses on a click, read by a busy program); a person's
    // drag takes time between its travel and its release.
    void begin(QPoint pointer, quint64 time)
    {
        QWindow* handle = m_window ? m_window->windowHandle() : nullptr;
        if (handle && WindowSystemLeftButtonDown() == false) {
            m_stage = Stage::ReadLate;
            m_lateTravelTime = time;
            return;
        }
        const bool bySystem =
            handle
            && WindowSystemDragStart(handle,
                                     m_kind == WindowDragKind::Move ? WindowSystemDrag::Move
                                                                    : WindowSystemDrag::ResizeBottomRight,
                                     g_pressPosition);
        m_stage = bySystem ? Stage::BySystem : Stage::Following;
        if (bySystem)
            m_buttonWatch.start();
        else
            follow(pointer);
    }

    // The toolkit may learn where the window manager left the window only after the drag:
    // the window's place is taken from the window system, for what runs next (the snap).
    void placeSettle()
    {
        QWindow* handle = m_window ? m_window->windowHandle() : nullptr;
        if (m_stage != Stage::BySystem || m_kind != WindowDragKind::Move || !handle)
            return;
        if (const std::optional<QPoint> place = WindowSystemFramePosition(handle); place && *place != m_window->pos())
            m_window->move(*place);
    }

    void follow(QPoint global)
    {
        if (!m_window)
            return;
        const QPoint travel = global - g_pressPosition;
        if (m_kind == WindowDragKind::Move)
            m_window->move(m_startPos + travel);
        else
            m_window->resize(std::max(1, m_startSize.width() + travel.x()), std::max(1, m_startSize.height() + travel.y()));
    }

    void finish()
    {
        if (std::exchange(m_over, true))
            return;
        m_buttonWatch.stop();
        // A release that came before the window manager took the pointer would leave the
        // window following a pointer whose button is up.
        if (m_stage == Stage::BySystem && m_window && m_window->windowHandle())
            WindowSystemDragCancel(m_window->windowHandle());
        m_loop.quit();
    }

    QPointer<QWidget> m_window;
    WindowDragKind m_kind;
    QPoint m_startPos;
    QSize m_startSize;
    Stage m_stage = Stage::Waiting;
    quint64 m_lateTravelTime = 0;
    bool m_over = false;
    QTimer m_buttonWatch;
    QEventLoop m_loop;
};

}  // namespace

bool WindowDragRun(QWidget* window, WindowDragKind kind)
{
    if (!window || g_dragRunning || !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return false;
    window = window->window();
    if (!window->isVisible())
        return false;
    g_dragRunning = true;
    DragSession session(window, kind);
    session.run();
    g_dragRunning = false;
    return true;
}

}  // namespace tess
