#include "core/WindowDrag.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tess {
namespace {

bool g_dragRunning = false;

// One drag: watches the application's mouse events until the drag is over. A drag the
// window system runs is over when our windows get the mouse back (a release, a press, a
// move without the button, or the pointer entering one of them). A drag we run ourselves
// follows the pointer's travel since the press and ends with the release.
class DragSession : public QObject {
public:
    DragSession(QWidget* window, WindowDragKind kind)
        : m_window(window), m_kind(kind), m_startPos(window->pos()), m_startSize(window->size())
    {
    }

    void run()
    {
        QWindow* handle = m_window->windowHandle();
        const bool bySystem =
            handle && (m_kind == WindowDragKind::Move ? handle->startSystemMove()
                                                      : handle->startSystemResize(Qt::RightEdge | Qt::BottomEdge));
        m_manual = !bySystem;
        connect(m_window, &QObject::destroyed, &m_loop, &QEventLoop::quit);
        qApp->installEventFilter(this);
        m_loop.exec();
        qApp->removeEventFilter(this);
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
            else if (m_manual)
                follow(mouse);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                finish();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            finish();  // the release was missed; the new press goes on to its control
            return false;
        case QEvent::Enter:
            if (!m_manual)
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
    void follow(const QMouseEvent* mouse)
    {
        if (!m_window)
            return;
        const QPoint travel = (mouse->globalPosition() - mouse->points().first().globalPressPosition()).toPoint();
        if (m_kind == WindowDragKind::Move)
            m_window->move(m_startPos + travel);
        else
            m_window->resize(std::max(1, m_startSize.width() + travel.x()), std::max(1, m_startSize.height() + travel.y()));
    }

    void finish() { m_loop.quit(); }

    QPointer<QWidget> m_window;
    WindowDragKind m_kind;
    QPoint m_startPos;
    QSize m_startSize;
    bool m_manual = true;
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
