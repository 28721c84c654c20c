// When a modal window closes, the window that opened it is made active again, also when the
// window manager picks another window a moment later; what the user does next decides.

#include "forms/ModalReturn.h"

#include "support/RealInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <utility>

using namespace tess;
using namespace tess::test;

namespace {

bool isActive(const QWidget& window) { return QApplication::activeWindow() == &window; }

// Lets the activation requests already made take effect, and no more.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

class ModalReturn : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModalReturnWatch();
        editor.setGeometry(20, 20, 300, 200);
        edit->setGeometry(10, 10, 200, 30);
        dashboard.setGeometry(400, 20, 300, 200);
        dashboard.show();
        ASSERT_TRUE(activate(edit));
        edit->setFocus();

        // A modal window opened from the editor, closed by a click on its button.
        auto* modal = new QWidget(&editor, Qt::Dialog);
        modal->setWindowModality(Qt::ApplicationModal);
        modal->setGeometry(100, 100, 200, 100);
        auto* close = new QPushButton("Close", modal);
        close->setGeometry(10, 10, 100, 30);
        QObject::connect(close, &QPushButton::clicked, modal, &QWidget::hide);
        modal->show();
        ASSERT_TRUE(activate(modal));
        clickOn(close);
        ASSERT_FALSE(modal->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return isActive(editor); }, 10000));
        ASSERT_EQ(QApplication::focusWidget(), edit);
    }

    QWidget editor;
    QLineEdit* edit = new QLineEdit(&editor);
    QWidget dashboard;
    QLineEdit* dashboardEdit = new QLineEdit(&dashboard);
};

TEST_F(ModalReturn, TypingOnInTheOpenerKeepsItAgainstTheWindowManagersLateChoice)
{
    typeKey(Qt::Key_A);
    QList<QWindow*> focused;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &dashboard,
                     [&](QWindow* window) { focused.append(window); });
    dashboard.activateWindow();  // the window manager's own choice, arriving late
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused.contains(dashboard.windowHandle()); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return isActive(editor); }, 10000));
    typeKey(Qt::Key_B);
    EXPECT_EQ(edit->text(), "ab");
}

// The window manager activates another window of ours and a key reaches it before the
// activation asked for the opener does: the key goes to the opener.
TEST_F(ModalReturn, AKeyThatReachesTheWindowManagersChoiceFirstGoesToTheOpener)
{
    bool typed = false;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &dashboard, [&](QWindow* window) {
        if (window == dashboard.windowHandle() && !std::exchange(typed, true))
            QTest::keyClick(window, Qt::Key_B);
    });
    dashboard.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return typed; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return isActive(editor); }, 10000));
    EXPECT_EQ(edit->text(), "b");
    EXPECT_EQ(dashboardEdit->text(), "");
}

TEST_F(ModalReturn, AClickInAnotherWindowTakesIt)
{
    clickOn(&dashboard);
    dashboard.activateWindow();  // the window manager activates the window clicked
    EXPECT_TRUE(QTest::qWaitFor([&] { return isActive(dashboard); }, 10000));
    settle();
    EXPECT_TRUE(isActive(dashboard));
}

TEST_F(ModalReturn, AWindowOpenedByTheKeysTypedKeepsTheActivation)
{
    typeKey(Qt::Key_A);
    QWidget opened;
    opened.setGeometry(100, 300, 200, 100);
    opened.show();
    opened.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return isActive(opened); }, 10000));
    settle();
    EXPECT_TRUE(isActive(opened));
}

}  // namespace
