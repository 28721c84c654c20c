#include "forms/SubWindowButtons.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <functional>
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

namespace {

// The window measures where its edges and buttons are, as it does by itself a moment after
// each resize.
void measured(QMdiSubWindow* window)
{
    QEvent measure(QEvent::LayoutDirectionChange);
    QApplication::sendEvent(window, &measure);
}

void click(QMdiSubWindow* window, QPoint at)
{
    mouse(window, QEvent::MouseMove, at, Qt::NoButton);
    mouse(window, QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(window, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

}  // namespace

// A window made smaller has its buttons where its title was: a click on its maximise button
// at once, before any pause, maximises it. It was made smaller by a resize (its size grip,
// the program), or restored by its button and then fitted into a smaller room, as the notes
// editor fits a restored note into its area.
TEST(SubWindowButtons, AClickOnAButtonRightAfterTheWindowShrankActs)
{
    struct Case {
        const char* shrink;
        std::function<void(QMdiSubWindow*)> shrunk;
    };
    const QRect large(0, 0, 560, 360);
    const QRect small(20, 20, 300, 200);
    const Case cases[] = {
        {"resized",
         [&](QMdiSubWindow* window) {
             window->setGeometry(large);
             measured(window);
             window->setGeometry(small);
         }},
        {"restored by its button, then fitted",
         [&](QMdiSubWindow* window) {
             window->setGeometry(large);
             window->showMaximized();
             measured(window);
             click(window, titleBarPoint(window, QStyle::SC_TitleBarNormalButton));
             ASSERT_EQ(window->geometry(), large);
             window->setGeometry(small);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shrink);
        QMdiArea area;
        area.resize(600, 400);
        QMdiSubWindow* window = area.addSubWindow(new QWidget);
        SubWindowButtonsClickable(window);
        area.show();
        window->show();
        QApplication::processEvents();

        ASSERT_NO_FATAL_FAILURE(c.shrunk(window));
        ASSERT_EQ(window->geometry(), small);
        click(window, titleBarPoint(window, QStyle::SC_TitleBarMaxButton));
        EXPECT_TRUE(window->isMaximized());
    }
}
