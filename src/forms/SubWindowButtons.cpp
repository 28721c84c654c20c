#include "forms/SubWindowButtons.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>

namespace tess {
namespace {

void hoverResync(QMdiSubWindow* window)
{
    // A state changed while a button is held (a double-click on the title) is followed by
    // the release and the moves of that press itself.
    if (QGuiApplication::mouseButtons() != Qt::NoButton || !window->isVisible())
        return;
    const QPoint global = QCursor::pos();
    const QPoint local = window->mapFromGlobal(global);
    if (window->rect().contains(local)) {
        QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton,
                         QGuiApplication::keyboardModifiers());
        QCoreApplication::sendEvent(window, &move);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(window, &leave);
    }
}

// The part of the window's title bar at the point.
QStyle::SubControl titleBarPart(const QMdiSubWindow* window, QPoint at)
{
    const QStyleOptionTitleBar bar = SubWindowTitleBar(window);
    return window->style()->hitTestComplexControl(QStyle::CC_TitleBar, &bar, at, window);
}

bool isButton(QStyle::SubControl part)
{
    switch (part) {
    case QStyle::SC_TitleBarMinButton:
    case QStyle::SC_TitleBarMaxButton:
    case QStyle::SC_TitleBarNormalButton:
    case QStyle::SC_TitleBarCloseButton:
    case QStyle::SC_TitleBarShadeButton:
    case QStyle::SC_TitleBarUnshadeButton:
    case QStyle::SC_TitleBarContextHelpButton: return true;
    default: return false;
    }
}

// A press on a title-bar button acts on that button. Qt's window updates the button it
// sees the pointer over only on a move that does not start from a move of the window: a
// pointer resting on the title (where a press would move the window) that jumps onto a
// button in one motion is still seen over the title, and the press would start a move.
// Before such a press the window is told twice where the pointer is: the first move ends
// the move it expected, the second sees the button. A second click at the same spot, which
// comes as a double-click that the window ignores on a button, is a press there too.
// The window measures where its title and edges are only a moment after a resize: a window
// made smaller has its buttons where its title was, and a press that comes sooner (a quick
// hand, a busy machine) would move the window. Told that its layout direction changed, it
// measures them at once: it is told so before the moves.
class ButtonPresses : public QObject {
public:
    explicit ButtonPresses(QMdiSubWindow* window) : QObject(window), m_window(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched != m_window || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick))
            return false;
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() != Qt::LeftButton || !isButton(titleBarPart(m_window, click->position().toPoint())))
            return false;
        QEvent measure(QEvent::LayoutDirectionChange);
        QCoreApplication::sendEvent(m_window, &measure);
        for (int i = 0; i < 2; ++i) {
            QMouseEvent move(QEvent::MouseMove, click->position(), click->globalPosition(), Qt::NoButton, Qt::NoButton,
                             click->modifiers(), click->pointingDevice());
            QCoreApplication::sendEvent(m_window, &move);
        }
        if (type == QEvent::MouseButtonPress)
            return false;
        QMouseEvent press(QEvent::MouseButtonPress, click->position(), click->globalPosition(), click->button(),
                          click->buttons(), click->modifiers(), click->pointingDevice());
        QCoreApplication::sendEvent(m_window, &press);
        return true;
    }

private:
    QMdiSubWindow* m_window;
};

}  // namespace

QStyleOptionTitleBar SubWindowTitleBar(const QMdiSubWindow* window)
{
    QStyleOptionTitleBar bar;
    bar.initFrom(window);
    bar.subControls = QStyle::SC_All;
    bar.titleBarFlags = window->windowFlags();
    bar.titleBarState = window->windowState();
    QStyle* style = window->style();
    const int border = style->styleHint(QStyle::SH_TitleBar_NoBorder, &bar, window) ? 0 : 4;
    bar.rect = QRect(border, border, window->width() - 2 * border,
                     style->pixelMetric(QStyle::PM_TitleBarHeight, &bar, window));
    return bar;
}

void SubWindowButtonsClickable(QMdiSubWindow* window)
{
    window->installEventFilter(new ButtonPresses(window));
    QObject::connect(window, &QMdiSubWindow::windowStateChanged, window, [window] { hoverResync(window); });
}

}  // namespace tess
