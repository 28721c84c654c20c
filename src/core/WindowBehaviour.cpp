#include "core/WindowBehaviour.h"

#include "core/EdgeSnap.h"
#include "core/ProgramValues.h"
#include "core/ScreenTwips.h"
#include "core/WindowDrag.h"
#include "forms/Form.h"
#include "platform/Twips.h"
#include "platform/WindowSystemTaskbar.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace tess {
namespace {

// The hidden store form holds the shared context menu; it belongs to a higher layer and
// is reached by name only.
const QString kStoreForm = QStringLiteral("mdb_STR");
const QString kContextMenu = QStringLiteral("mnuKWTOP");
const QString kWidgetSettingsItem = QStringLiteral("mnuRCWIDGETSET");

// Lowest opacity level: a window never becomes (nearly) invisible.
constexpr int kOpacityMin = 20;
// The close button keeps this many pixels from the window's right edge.
constexpr int kCloseButtonGapPixels = 10;

void contextMenuShow()
{
    if (Form* store = Form::byName(kStoreForm))
        store->PopupMenu(kContextMenu);
}

// Changes a window's flags without hiding it: a visible window keeps showing (and a
// modal one keeps its modal loop) while the window system takes the new hints.
void windowFlagsReplace(QWidget* window, Qt::WindowFlags flags)
{
    if (window->windowFlags() == flags)
        return;
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(flags);
}

// The hand pointer set over one widget, and what that widget showed before.
struct HandPointer {
    QPointer<QWidget> widget;
    bool hadCursor = false;
    QCursor previous;
};

class HandPointerKeeper : public QObject {
public:
    static HandPointerKeeper& instance()
    {
        static auto* keeper = new HandPointerKeeper(qApp);
        return *keeper;
    }

    void show(QWidget* widget)
    {
        if (m_hand.widget == widget)
            return;
        restore();
        m_hand = {widget, widget->testAttribute(Qt::WA_SetCursor), widget->cursor()};
        widget->setCursor(Qt::PointingHandCursor);
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_hand.widget && event->type() == QEvent::Leave)
            restore();
        return false;
    }

private:
    using QObject::QObject;

    void restore()
    {
        if (QWidget* widget = m_hand.widget) {
            widget->removeEventFilter(this);
            if (m_hand.hadCursor)
                widget->setCursor(m_hand.previous);
            else
                widget->unsetCursor();
        }
        m_hand = {};
    }

    HandPointer m_hand;
};

}  // namespace

void FormDragStart(Form* window, int button)
{
    if (!window)
        return;
    if (button == 1)
        WindowDragRun(window, WindowDragKind::Move);
    FormEdgeSnap(window);
}

void FormEdgeSnap(Form* window)
{
    if (!window || window->WindowState() != 0)
        return;
    const QSizeF screen = PrimaryScreenTwips();
    if (screen.isEmpty())
        return;
    const QRectF now(window->Left(), window->Top(), window->Width(), window->Height());
    const QRectF snapped = EdgeSnapped(now, screen);
    if (snapped.topLeft() != now.topLeft())
        window->Move(snapped.left(), snapped.top());
}

void FormResizeStart(Form* window)
{
    if (window)
        WindowDragRun(window, WindowDragKind::ResizeBottomRight);
}

void WidgetMouseDown(int button, Form* window)
{
    if (button == 1) {
        if (window && window->WindowState() == 0)
            FormDragStart(window, 1);
    } else if (button == 2) {
        ContextMenuPrepare();
        contextMenuShow();
    }
}

void MdiFormMouseDown(Form* frame, int button)
{
    if (button == 1) {
        if (frame && frame->WindowState() == 0)
            WindowDragRun(frame, WindowDragKind::Move);
    } else if (button == 2) {
        ContextMenuPrepare();
        contextMenuShow();
    }
}

void ContextMenuPrepare()
{
    Form* store = Form::byName(kStoreForm);
    Menu* item = store ? store->findControl<Menu>(kWidgetSettingsItem) : nullptr;
    if (!item)
        return;
    // The widgets that have a settings dialog: clock, notes, whiteboard, weather.
    static const QStringList withSettings = {QStringLiteral("falc_IDX"), QStringLiteral("fnte_IDX"),
                                             QStringLiteral("fwbd_IDX"), QStringLiteral("fwth_IDX")};
    item->setEnabled(withSettings.contains(ActiveWidgetName));
}

void FormOnTopSet(QWidget* window, bool onTop)
{
    if (!window || !window->isVisible())
        return;
    window = window->window();
    const bool wasOnTop = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    windowFlagsReplace(window, onTop ? window->windowFlags() | Qt::WindowStaysOnTopHint
                                     : window->windowFlags() & ~Qt::WindowStaysOnTopHint);
    // A window put on top comes forward; one on top already stays where it is among the
    // windows on top (the theme applied again to every widget must not lift them over a
    // dialog of the program).
    if (onTop && !wasOnTop)
        window->raise();
}

void FormOpacitySet(QWidget* window, int level)
{
    if (!window)
        return;
    window->window()->setWindowOpacity(std::clamp(level, kOpacityMin, 255) / 255.0);
}

void CloseButtonPlace(Form* window)
{
    Control* button = window ? window->findControl<Control>(QStringLiteral("picCLOSE")) : nullptr;
    if (!button)
        return;
    callByName(button, "CloseRefresh");
    button->setLeft(window->Width() - button->Width() - kCloseButtonGapPixels * Twips::perPixelX());
    button->setTop(0);
}

void FormBorderRemove(QWidget* frame)
{
    if (!frame)
        return;
    frame = frame->window();
    windowFlagsReplace(frame, frame->windowFlags() | Qt::FramelessWindowHint);
    TaskbarButtonHide(frame);
}

void TaskbarButtonHide(QWidget* frame)
{
    if (!frame)
        return;
    WindowSystemTaskbarSkip(frame->window());
}

bool MouseOverWindow(const QWidget* window)
{
    if (!window)
        return false;
    const QRect r = window->isWindow() ? window->frameGeometry()
                                       : QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QPoint p = QCursor::pos();
    return p.x() >= r.left() && p.x() <= r.left() + r.width() && p.y() >= r.top() && p.y() <= r.top() + r.height();
}

void HandCursorSet()
{
    if (QWidget* under = QApplication::widgetAt(QCursor::pos()))
        HandPointerKeeper::instance().show(under);
}

}  // namespace tess
