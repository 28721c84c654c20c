// When a window that belongs to another closes, the window the user was at is active again
// with its focused control; what the user does next decides. Offscreen there is no window
// manager: each test gives the activations one would.

#include "forms/ModalReturn.h"

#include "support/RealInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace tess;
using namespace tess::test;

namespace {

bool isActive(const QWidget& window) { return QApplication::activeWindow() == &window; }

bool becomesActive(const QWidget& window)
{
    return QTest::qWaitFor([&] { return isActive(window); }, 10000);
}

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
    }

    // A modal window that belongs to `owner`, opened while the user types in the editor,
    // and closed.
    void modalOpenedAndClosed(QWidget& owner)
    {
        modal = std::make_unique<QWidget>(nullptr, Qt::Dialog);
        modal->setGeometry(100, 100, 200, 100);
        modal->winId();
        owner.winId();
        modal->windowHandle()->setTransientParent(owner.windowHandle());
        modal->setWindowModality(Qt::ApplicationModal);
        modal->show();
        ASSERT_TRUE(activate(modal.get()));
        modal->hide();
    }

    // The window manager's activation of a window after the modal one closed, once it
    // has reached the program.
    static void windowManagerActivates(QWidget& window)
    {
        bool arrived = false;
        const QMetaObject::Connection watch = QObject::connect(
            qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* now) { arrived = arrived || now == window.windowHandle(); });
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return arrived; }, 10000));
        QObject::disconnect(watch);
    }

    QWidget editor;
    QLineEdit* edit = new QLineEdit(&editor);
    QWidget dashboard;
    QLineEdit* dashboardEdit = new QLineEdit(&dashboard);
    std::unique_ptr<QWidget> modal;
};

// The modal window belongs to the dashboard (the countdown's end message belongs to the
// countdown), and the window manager gives the activation to its owner: the editor the user
// typed in is asked for instead, and its line takes the keys.
TEST_F(ModalReturn, TheWindowManagersChoiceGivesWayToTheWindowTheUserWasAt)
{
    modalOpenedAndClosed(dashboard);
    windowManagerActivates(dashboard);
    EXPECT_TRUE(becomesActive(editor));
    typeKey(Qt::Key_B);
    EXPECT_EQ(edit->text(), "b");
    EXPECT_EQ(dashboardEdit->text(), "");
}

// The window manager handed the activation back itself; a window the user picks then (on
// the taskbar) keeps it.
TEST_F(ModalReturn, AWindowPickedAfterTheHandBackKeepsTheActivation)
{
    modalOpenedAndClosed(editor);
    windowManagerActivates(editor);
    windowManagerActivates(dashboard);
    settle();
    EXPECT_TRUE(isActive(dashboard));
}

// The window manager activates another window of ours, and a key reaches it before the
// activation asked for the editor does: the key is meant for the editor (the window system
// layer holds it until the editor has the keys), and once the editor is active a key that
// reaches it is meant for it.
TEST_F(ModalReturn, AKeyThatReachesTheWindowManagersChoiceFirstIsMeantForTheOpener)
{
    modalOpenedAndClosed(editor);
    QWindow* meant = nullptr;
    bool arrived = false;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &dashboard, [&](QWindow* window) {
        if (window == dashboard.windowHandle() && !std::exchange(arrived, true))
            meant = ModalKeysMeantFor(window);
    });
    dashboard.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrived; }, 10000));
    EXPECT_EQ(meant, editor.windowHandle());
    EXPECT_TRUE(becomesActive(editor));
    EXPECT_EQ(ModalKeysMeantFor(editor.windowHandle()), nullptr);
}

// A press in another window before the window manager's choice arrives: that window is
// the user's choice, and the activation the window manager gives it for the press stays.
TEST_F(ModalReturn, AClickInAnotherWindowTakesIt)
{
    modalOpenedAndClosed(editor);
    clickOn(&dashboard);
    windowManagerActivates(dashboard);
    settle();
    EXPECT_TRUE(isActive(dashboard));
}

// A window the program opens after the modal one closed (in answer to it) keeps the
// activation it takes.
TEST_F(ModalReturn, AWindowOpenedMeanwhileKeepsTheActivation)
{
    modalOpenedAndClosed(editor);
    QWidget opened;
    opened.setGeometry(100, 300, 200, 100);
    opened.show();
    windowManagerActivates(opened);
    settle();
    EXPECT_TRUE(isActive(opened));
}

// The program asks for the dashboard, and the user presses in the editor before that
// activation has come: the editor is asked for again and ends up active.
TEST_F(ModalReturn, APressAfterTheProgramsRequestHasTheLastWord)
{
    QList<QWindow*> focused;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &dashboard,
                     [&](QWindow* window) { focused.append(window); });
    ActivateWhenMapped(&dashboard);
    clickOn(edit);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused.contains(dashboard.windowHandle()); }, 10000));
    EXPECT_TRUE(becomesActive(editor));
    settle();
    EXPECT_TRUE(isActive(editor));
}

// Once the dashboard asked for has become active, a press in the editor asks for nothing:
// the window manager makes the pressed window active, and a busy program that reads the
// press late must not take the activation from a window the user chose after it.
TEST_F(ModalReturn, APressAfterTheProgramsRequestWasGrantedAsksForNothing)
{
    ActivateWhenMapped(&dashboard);
    ASSERT_TRUE(becomesActive(dashboard));
    clickOn(edit);
    settle();
    EXPECT_TRUE(isActive(dashboard));
}

// A window opened from one the program showed (the alarm editor from the pop-up over the
// editor the user typed in) outlives it: when it closes, the editor is active again, not the
// window manager's choice.
TEST_F(ModalReturn, AWindowOpenedFromAClosedOneReturnsWhereThatOneWould)
{
    const auto ownedBy = [](QWidget& window, QWidget& owner) {
        window.setGeometry(100, 100, 200, 100);
        window.winId();
        owner.winId();
        window.windowHandle()->setTransientParent(owner.windowHandle());
    };
    QWidget popUp(nullptr, Qt::Dialog);
    ownedBy(popUp, editor);
    popUp.show();
    ASSERT_TRUE(activate(&popUp));
    QWidget alarmEditor(nullptr, Qt::Dialog);
    ownedBy(alarmEditor, editor);
    alarmEditor.show();
    ASSERT_TRUE(activate(&alarmEditor));
    popUp.hide();
    alarmEditor.hide();
    windowManagerActivates(dashboard);
    EXPECT_TRUE(becomesActive(editor));
    typeKey(Qt::Key_B);
    EXPECT_EQ(edit->text(), "b");
}

// A press in a window whose activation has not come yet: a modal window opened now (by the
// click) belongs to that window, not to the one still active.
TEST_F(ModalReturn, AModalWindowBelongsToTheWindowPressedBeforeItsActivation)
{
    ASSERT_TRUE(activate(dashboardEdit));
    clickOn(edit);
    ASSERT_TRUE(isActive(dashboard));
    EXPECT_EQ(ModalOpener(), &editor);
}

// The program asks for a window already mapped (the notes editor it brings forward for a
// question about its note), and opens a modal window before that activation has come: the
// modal window belongs to the window asked for, not to the one still active.
TEST_F(ModalReturn, AModalWindowBelongsToTheWindowAskedForBeforeItsActivation)
{
    ASSERT_TRUE(dashboard.windowHandle()->isExposed());
    ActivateWhenMapped(&dashboard);
    ASSERT_TRUE(isActive(editor));
    EXPECT_EQ(ModalOpener(), &dashboard);
}

}  // namespace
