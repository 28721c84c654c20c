#pragma once

// Keys and mouse clicks as the user gives them, offscreen: a key goes to whatever holds the
// keyboard focus, a click to the window at a point, and Qt delivers both to the widget
// there, as it does with the window system's events. A handler that the real event never
// reaches therefore stays silent here too.

#include <QApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace tess::test {

// Makes the widget's window the active one, as a click on it does, and waits until it is;
// false when it never becomes active.
inline bool activate(QWidget* widget)
{
    QWidget* window = widget->window();
    if (!window->isVisible())
        window->show();
    if (QGuiApplication::focusWindow() == window->windowHandle() && QApplication::activeWindow() != window) {
        // The offscreen platform leaves the focus on a window that was hidden and shown
        // again, where a window system takes it away at the hiding; the window would never
        // count as activated again. Another window takes the focus for a moment.
        QWindow elsewhere;
        elsewhere.resize(1, 1);
        elsewhere.show();
        elsewhere.requestActivate();
        (void)QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == &elsewhere; }, 10000);
    }
    window->activateWindow();
    // Keys go to the window the window system gives the focus to.
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window->windowHandle()
                                        && QApplication::activeWindow() == window; }, 10000);
}

// Types one key (press and release) into the widget holding the keyboard focus.
inline void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (!QApplication::focusWidget()) {
        QWidget* active = QApplication::activeWindow();
        ADD_FAILURE() << "no widget has the keyboard focus; active window "
                      << (active ? active->objectName().toStdString() + " " + active->metaObject()->className() : "none");
        return;
    }
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

// Types the text, key by key, into the widget holding the keyboard focus.
inline void typeText(const QString& text)
{
    if (!QApplication::focusWidget()) {
        ADD_FAILURE() << "no widget has the keyboard focus";
        return;
    }
    QTest::keyClicks(static_cast<QWidget*>(nullptr), text);
}

// The widget's point in its window's coordinates; the centre when none is given.
inline QPoint windowPoint(QWidget* widget, QPoint at = {-1, -1})
{
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    return widget->mapTo(widget->window(), at);
}

// Clicks the window at the widget's point (its centre when none is given): the press and
// release reach whatever widget lies there. A press that runs an event loop of its own
// until the button is let go (a window drag) gets its release from inside that loop, as
// the window system would deliver it.
inline void clickOn(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = {-1, -1})
{
    QPointer<QWindow> window = widget->window()->windowHandle();
    if (!window || !widget->isVisible()) {
        ADD_FAILURE() << "the widget to click is not on the screen";
        return;
    }
    const QPoint point = windowPoint(widget, at);
    bool released = false;
    QTimer release;
    release.setSingleShot(true);
    QObject::connect(&release, &QTimer::timeout, [&] {
        released = true;
        if (window)
            QTest::mouseRelease(window, button, Qt::NoModifier, point);
    });
    release.start(0);
    QTest::mousePress(window, button, Qt::NoModifier, point);
    release.stop();
    if (!released && window)
        QTest::mouseRelease(window, button, Qt::NoModifier, point);
}

// Double-clicks the window at the widget's point, as clickOn does.
inline void doubleClickOn(QWidget* widget, QPoint at = {-1, -1})
{
    QWindow* window = widget->window()->windowHandle();
    if (!window || !widget->isVisible()) {
        ADD_FAILURE() << "the widget to double-click is not on the screen";
        return;
    }
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, windowPoint(widget, at));
}

// Double-clicks the window at the widget's point where a press runs an event loop of its own
// until the button is let go (a window drag): each release comes from inside that loop, as
// clickOn gives it, and the second press follows the first closely enough to count as the
// double click.
inline void doubleClickOnHeld(QWidget* widget, QPoint at = {-1, -1})
{
    QPointer<QWindow> window = widget->window()->windowHandle();
    if (!window || !widget->isVisible()) {
        ADD_FAILURE() << "the widget to double-click is not on the screen";
        return;
    }
    const QPoint point = windowPoint(widget, at);
    for (int press = 1; press <= 2 && window; ++press) {
        bool released = false;
        int releasedAt = 0;
        QTimer release;
        release.setSingleShot(true);
        QObject::connect(&release, &QTimer::timeout, [&] {
            released = true;
            releasedAt = QTest::lastMouseTimestamp + 1;
            if (window)
                QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point);
        });
        release.start(0);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, point);
        release.stop();
        if (!released && window) {
            releasedAt = QTest::lastMouseTimestamp + 1;
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point);
        }
        // QTest sets the next press a double-click interval later; the second one of a
        // double click follows at once.
        if (press == 1)
            QTest::lastMouseTimestamp = releasedAt;
    }
}

}  // namespace tess::test
