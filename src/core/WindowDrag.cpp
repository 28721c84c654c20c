#include "core/WindowDrag.h"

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
// handled last, in screen pixels.
QPoint g_pressPosition;
QPoint g_pointerPosition;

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
// follows the pointer's travel since the press and ends with the release.
class DragSession : public QObject {
public:
    DragSession(QWidget* window, WindowDragKind kind)
        : m_window(window), m_kind(kind), m_startPos(window->pos()), m_startSize(window->size())
    {
        // While the window manager runs the drag, the program sees no mouse event; the
        // release is found by asking for the button. Before that, a release that never
        // reaches us (a tap's press and release read together under load) is found the
        // same way where the window system can say.
        m_buttonWatch.setInterval(kButtonWatchMs);
        connect(&m_buttonWatch, &QTimer::timeout, this, [this] {
            const std::optional<bool> down = WindowSystemLeftButtonDown();
            if (m_stage == Stage::BySystem ? !down.value_or(false) : down == false)
                finish();
        });
    }

    void run()
    {
        connect(m_window, &QObject::destroyed, &m_loop, &QEventLoop::quit);
        qApp->installEventFilter(this);
        // A drag started from a move handler may have travelled far enough already.
        if (pastDragDistance(g_pointerPosition))
            begin(g_pointerPosition);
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
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!(mouse->buttons() & Qt::LeftButton))
                finish();
            else if (m_stage == Stage::Waiting && pastDragDistance(mouse->globalPosition().toPoint()))
                begin(mouse->globalPosition().toPoint());
            else if (m_stage == Stage::Following)
                follow(mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                return true;
            // A release that reaches us after the window system was asked to run the
            // drag was read late (a busy program): the window manager never held the
            // pointer, so the program puts the window where the drag ended.
            if (m_stage == Stage::BySystem)
                m_releasedLate = mouse->globalPosition().toPoint();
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
    enum class Stage { Waiting, BySystem, Following };

    bool pastDragDistance(QPoint global) const
    {
        return (global - g_pressPosition).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance();
    }

    void begin(QPoint pointer)
    {
        QWindow* handle = m_window ? m_window->windowHandle() : nullptr;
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
        if (m_releasedLate) {
            m_stage = Stage::Following;
            follow(*m_releasedLate);
        }
        m_loop.quit();
    }

    QPointer<QWidget> m_window;
    WindowDragKind m_kind;
    QPoint m_startPos;
    QSize m_startSize;
    Stage m_stage = Stage::Waiting;
    bool m_over = false;
    std::optional<QPoint> m_releasedLate;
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
