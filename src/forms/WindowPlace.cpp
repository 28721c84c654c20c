#include "forms/WindowPlace.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tess {
namespace {

QMargins marginsBetween(const QRect& outer, const QRect& inner)
{
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

bool framed(const QWidget* window)
{
    return window->frameGeometry() != window->geometry();
}

// The frame the window manager gives the window: its own once it has one, else that of
// another shown window of the program that has one; none for a window without a frame.
QMargins frameOf(const QWidget* window)
{
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (framed(window))
        return marginsBetween(window->frameGeometry(), window->geometry());
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && framed(other)
            && !other->windowFlags().testFlag(Qt::FramelessWindowHint))
            return marginsBetween(other->frameGeometry(), other->geometry());
    return {};
}

// Moved the least that puts it whole inside the area where it fits; a frame larger than
// the area starts at its top-left. An empty area keeps nothing.
QRect keptInside(QRect placed, const QRect& area)
{
    if (area.isEmpty())
        return placed;
    placed.moveLeft(std::max(area.left(), std::min(placed.left(), area.right() + 1 - placed.width())));
    placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() + 1 - placed.height())));
    return placed;
}

// Gives the window's frame (its known or assumed margins around it) the place `placed`.
void framePlace(QWidget* window, const QMargins& frame, const QRect& placed)
{
    window->setGeometry(QRect(placed.topLeft() + QPoint(frame.left(), frame.top()), window->size()));
}

QSize frameSize(const QWidget* window, const QMargins& frame)
{
    return QRect(QPoint(), window->size()).marginsAdded(frame).size();
}

// Places a dialog of Qt's as it shows, before it is mapped.
class PlaceOnShow : public QObject {
public:
    explicit PlaceOnShow(QDialog* dialog) : QObject(dialog) { dialog->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = static_cast<QWidget*>(parent());
        if (watched == dialog && event->type() == QEvent::Show && !event->spontaneous() && dialog->parentWidget())
            WindowPlaceOver(dialog, dialog->parentWidget());
        return false;
    }
};

}  // namespace

QRect WindowCentredOver(QSize frame, const QRect& over, const QRect& area)
{
    QRect placed(QPoint(), frame);
    placed.moveCenter(over.center());
    return keptInside(placed, area);
}

void WindowPlaceOver(QWidget* window, const QWidget* over)
{
    const QWidget* opener = over->window();
    const QMargins frame = frameOf(window);
    const QScreen* screen = opener->screen();
    framePlace(window, frame,
               WindowCentredOver(frameSize(window, frame), opener->frameGeometry(),
                                 screen ? screen->availableGeometry() : QRect()));
}

void WindowPlaceOnScreen(QWidget* window, const QWidget* over)
{
    const QScreen* screen = over ? over->window()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = frameOf(window);
    const QRect area = screen->availableGeometry();
    framePlace(window, frame, WindowCentredOver(frameSize(window, frame), area, area));
}

QRect WindowBeside(QSize frame, const QRect& over, const QRect& area)
{
    // Right, left, below, above: level with the window's top or left edge.
    const QRect sides[] = {
        QRect(QPoint(over.right() + 1, over.top()), frame),
        QRect(QPoint(over.left() - frame.width(), over.top()), frame),
        QRect(QPoint(over.left(), over.bottom() + 1), frame),
        QRect(QPoint(over.left(), over.top() - frame.height()), frame),
    };
    QRect best;
    qint64 bestCovered = -1;
    for (const QRect& side : sides) {
        const QRect placed = keptInside(side, area);
        const QRect covered = placed.intersected(over);
        const qint64 coveredArea = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
        if (bestCovered < 0 || coveredArea < bestCovered) {
            best = placed;
            bestCovered = coveredArea;
        }
        if (coveredArea == 0)
            break;
    }
    return best;
}

void WindowPlaceBeside(QWidget* window, const QWidget* over)
{
    const QWidget* opener = over->window();
    const QMargins frame = frameOf(window);
    const QScreen* screen = opener->screen();
    framePlace(window, frame,
               WindowBeside(frameSize(window, frame), opener->frameGeometry(),
                            screen ? screen->availableGeometry() : QRect()));
}

void DialogPlaceOverParent(QDialog* dialog) { new PlaceOnShow(dialog); }

}  // namespace tess
