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

// The part of the window's title bar at the point, laid out as the window lays it out: the
// bar's height of the style, inside the window's border where the style draws one.
QStyle::SubControl titleBarPart(const QMdiSubWindow* window, QPoint at)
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
    return style->hitTestComplexControl(QStyle::CC_TitleBar, &bar, at, window);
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

class DoubleClickAsPress : public QObject {
public:
    explicit DoubleClickAsPress(QMdiSubWindow* window) : QObject(window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || event->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() != Qt::LeftButton || !isButton(titleBarPart(m_window, click->position().toPoint())))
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

void SubWindowButtonsClickable(QMdiSubWindow* window)
{
    window->installEventFilter(new DoubleClickAsPress(window));
    QObject::connect(window, &QMdiSubWindow::windowStateChanged, window, [window] { hoverResync(window); });
}

}  // namespace tess
