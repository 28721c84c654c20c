#include "forms/SubWindowButtons.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <gtest/gtest.h>

using namespace tess;

namespace {

// Where a part of the window's title bar is drawn.
QPoint titleBarPoint(QMdiSubWindow* window, QStyle::SubControl part)
{
    const QStyleOptionTitleBar bar = SubWindowTitleBar(window);
    return window->style()->subControlRect(QStyle::CC_TitleBar, &bar, part, window).center();
}

void mouse(QMdiSubWindow* window, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

}  // namespace

// The pointer rests on a window's title, where a press would move the window, and jumps onto
// one of its buttons in a single motion: the click there acts on that button.
TEST(SubWindowButtons, AClickOnAButtonReachedInOneMotionFromTheTitleActs)
{
    struct Case {
        QStyle::SubControl button;
        Qt::WindowState after;
    };
    for (const Case c : {Case{QStyle::SC_TitleBarMaxButton, Qt::WindowMaximized}, Case{QStyle::SC_TitleBarMinButton, Qt::WindowMinimized}}) {
        QMdiArea area;
        area.resize(600, 400);
        QMdiSubWindow* window = area.addSubWindow(new QWidget);
        SubWindowButtonsClickable(window);
        area.show();
        window->setGeometry(20, 20, 300, 200);
        window->show();
        QApplication::processEvents();

        const QPoint title = titleBarPoint(window, QStyle::SC_TitleBarLabel);
        const QPoint button = titleBarPoint(window, c.button);
        mouse(window, QEvent::MouseMove, title, Qt::NoButton);
        mouse(window, QEvent::MouseMove, button, Qt::NoButton);
        mouse(window, QEvent::MouseButtonPress, button, Qt::LeftButton);
        mouse(window, QEvent::MouseButtonRelease, button, Qt::NoButton);
        QApplication::processEvents();
        EXPECT_TRUE(window->windowState() & c.after) << "button " << int(c.button);
    }
}
