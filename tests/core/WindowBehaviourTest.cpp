#include "core/WindowBehaviour.h"

#include "WindowTestForms.h"
#include "core/ProgramValues.h"
#include "platform/WindowSystemTaskbar.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QTimer>
#include <QScreen>
#include <QWindow>

#include <memory>

#include <gtest/gtest.h>

using namespace tess;

namespace {

// A shown caption-less widget: 3000 x 1500 twips (200 x 100 pixels) at 1500, 1200 on
// the offscreen screen of 800 x 800 pixels, where the window system moves no window, so
// drags run by hand.
class WindowBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = form<frm_WIDGET>();
        window->Unload();
        window->mdiFrame = false;
        window->barMouseUps = 0;
        window->Show();
        ASSERT_FALSE(window->windowHandle()->startSystemMove());
        bar = window->control<PictureBox>("pfrBAR");
        grip = window->control<Label>("lblSTRETCH");
    }
    void TearDown() override
    {
        if (window->WindowState() != 0) {
            window->setWindowState(0);
            // The window system puts a maximised window back.
            EXPECT_TRUE(QTest::qWaitFor([this] { return !maximisedPlaced(); }, 10000));
        }
        window->Unload();
        ActiveWidgetName.clear();
    }

    // Presses the left button on the control, moves the pointer by `travel` pixels in two
    // steps and releases it. The steps come from timers, so they reach a drag that the
    // press started; when none started they reach the control afterwards.
    static void pressMoveRelease(QWidget* control, QPoint at, QPoint travel)
    {
        const QPoint start = control->mapToGlobal(at);
        const auto localOf = [control](QPoint global) { return control->mapFromGlobal(global); };
        QTimer::singleShot(0, control, [=] { QTest::mouseMove(control, localOf(start + travel / 2)); });
        QTimer::singleShot(0, control, [=] { QTest::mouseMove(control, localOf(start + travel)); });
        const auto released = std::make_shared<bool>(false);
        QTimer::singleShot(0, control, [=] {
            QTest::mouseRelease(control, Qt::LeftButton, {}, localOf(start + travel));
            *released = true;
        });
        QTest::mousePress(control, Qt::LeftButton, {}, at);
        EXPECT_TRUE(QTest::qWaitFor([&] { return *released; }, 10000));
    }
    // The window covers the screen's free area, as the window system places a maximised one.
    bool maximisedPlaced() const
    {
        return window->frameGeometry() == window->screen()->availableGeometry();
    }

    frm_WIDGET* window = nullptr;
    PictureBox* bar = nullptr;
    Label* grip = nullptr;
};

TEST_F(WindowBehaviourTest, BarDragMovesTheWindowAndSnapsIt)
{
    struct Case {
        const char* what;
        QPoint travel;  // pixels
        double left, top;
    } cases[] = {
        {"dropped in the open: stays where dropped", {150, 120}, 3750, 3000},
        {"dropped 600 twips from the left edge: flush left", {-60, 30}, 0, 1650},
        {"dropped partly above the screen: top 0", {40, -100}, 2100, 0},
        {"dropped 150 twips from the right edge: flush right", {490, 0}, 9000, 1200},
        {"moved less than the drag distance: a click, the window stays", {4, 3}, 1500, 1200},
    };
    for (const Case& c : cases) {
        window->Move(1500, 1200);
        pressMoveRelease(bar, QPoint(20, 10), c.travel);
        EXPECT_EQ(window->Left(), c.left) << c.what;
        EXPECT_EQ(window->Top(), c.top) << c.what;
    }
    // The bar saw none of the drags' mouse events after the presses.
    EXPECT_EQ(window->barMouseUps, 0);
}

TEST_F(WindowBehaviourTest, MaximisedWidgetIsNotDragged)
{
    window->setWindowState(2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return maximisedPlaced(); }, 10000));
    const double left = window->Left(), top = window->Top();
    pressMoveRelease(bar, QPoint(20, 10), QPoint(150, 120));
    EXPECT_EQ(window->Left(), left);
    EXPECT_EQ(window->Top(), top);
    EXPECT_EQ(window->barMouseUps, 1);  // no drag ran, so the release reached the bar
}

TEST_F(WindowBehaviourTest, NotesFrameDragIsNotSnapped)
{
    window->mdiFrame = true;
    pressMoveRelease(bar, QPoint(20, 10), QPoint(-60, 30));
    EXPECT_EQ(window->Left(), 600);
    EXPECT_EQ(window->Top(), 1650);
}

TEST_F(WindowBehaviourTest, GripResizesFromTheBottomRightWithoutSnap)
{
    window->Move(600, 1200);
    pressMoveRelease(grip, QPoint(5, 5), QPoint(60, 30));
    EXPECT_EQ(window->Width(), 3900);
    EXPECT_EQ(window->Height(), 1950);
    EXPECT_EQ(window->Left(), 600);
    EXPECT_EQ(window->Top(), 1200);
}

TEST_F(WindowBehaviourTest, DragStartWithoutLeftButtonOnlySnaps)
{
    // A dialog whose mouse-move handler passes no pressed button: it jumps to the left
    // edge when it lies within 1000 twips of it, and is never dragged.
    window->Move(900, 1200);
    FormDragStart(window, 0);
    EXPECT_EQ(window->Left(), 0);
    window->Move(1500, 1200);
    FormDragStart(window, 2);
    EXPECT_EQ(window->Left(), 1500);

    // A maximised window is not snapped (it covers the screen, so step 3 would lift it).
    window->setWindowState(2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return maximisedPlaced(); }, 10000));
    const QRect maximised = window->frameGeometry();
    FormEdgeSnap(window);
    FormDragStart(window, 0);
    EXPECT_EQ(window->frameGeometry(), maximised);
}

TEST_F(WindowBehaviourTest, ContextMenuPrepareEnablesSettingsOnlyForWidgetsWithSettings)
{
    Menu* item = form<mdb_STR>()->control<Menu>("mnuRCWIDGETSET");
    ASSERT_TRUE(item);
    struct Case {
        const char* widget;
        bool enabled;
    } cases[] = {
        {"falc_IDX", true},  {"fnte_IDX", true},  {"fwbd_IDX", true},  {"fwth_IDX", true},
        {"fclc_IDX", false}, {"fcln_IDX", false}, {"fstw_IDX", false}, {"ftim_IDX", false},
        {"", false},         {"FALC_IDX", false}, {"mdb_IDX", false},
    };
    for (const Case& c : cases) {
        item->setEnabled(!c.enabled);
        ActiveWidgetName = c.widget;
        ContextMenuPrepare();
        EXPECT_EQ(item->Enabled(), c.enabled) << c.widget;
        EXPECT_TRUE(item->Visible()) << c.widget;
    }
}

TEST_F(WindowBehaviourTest, RightButtonPopsUpThePreparedContextMenu)
{
    Menu* item = form<mdb_STR>()->control<Menu>("mnuRCWIDGETSET");
    window->setWindowState(2);  // a maximised widget still gets the menu
    for (const auto& [widget, enabled] : {std::pair{"fclc_IDX", false}, std::pair{"falc_IDX", true}}) {
        ActiveWidgetName = widget;
        bool shown = false;
        bool shownEnabled = !enabled;
        QTimer::singleShot(0, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                shown = true;
                shownEnabled = item->Enabled();
                popup->close();
            }
        });
        QTest::mousePress(bar, Qt::RightButton, {}, QPoint(20, 10));
        QTest::mouseRelease(bar, Qt::RightButton, {}, QPoint(20, 10));
        EXPECT_TRUE(shown) << widget;
        EXPECT_EQ(shownEnabled, enabled) << widget;
    }
}

TEST_F(WindowBehaviourTest, OnTopOnlyForVisibleWindows)
{
    window->Hide();
    FormOnTopSet(window, true);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);

    window->Show();
    int hides = 0;
    const auto counting = QObject::connect(window, &Form::hidden, window, [&] { ++hides; });
    FormOnTopSet(window, true);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    FormOnTopSet(window, false);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    // Changing the hint never hides the window (a modal window would end its loop).
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(hides, 0);
    QObject::disconnect(counting);
}

TEST_F(WindowBehaviourTest, OpacityIsAtLeast20)
{
    const std::pair<int, int> cases[] = {{5, 20}, {-10, 20}, {0, 20}, {20, 20}, {21, 21}, {235, 235}, {255, 255}, {300, 255}};
    for (const auto& [level, expected] : cases) {
        FormOpacitySet(window, level);
        EXPECT_EQ(qRound(window->windowOpacity() * 255), expected) << level;
    }
}

// Whatever the window's width, its close button is refreshed and then drawn whole at the
// top of the window, 10 pixels from its right edge, as the window shows it.
TEST_F(WindowBehaviourTest, CloseButtonGoesToTheTopRightCorner)
{
    auto* button = window->control<CloseButtonStandIn>("picCLOSE");
    ASSERT_TRUE(button);
    int refreshes = button->refreshes;
    for (const int width : {3000, 4500, 4515, 9600}) {
        SCOPED_TRACE(width);
        window->Move(1500, 1200, width);
        CloseButtonPlace(window);
        EXPECT_EQ(button->refreshes, ++refreshes);
        const QRect shown = button->geometry();
        EXPECT_TRUE(window->rect().contains(shown));
        EXPECT_EQ(shown.top(), 0);
        EXPECT_EQ(window->width() - 1 - shown.right(), 10);
    }

    // A window without a close button is left alone: none of its controls moves.
    Form* store = form<mdb_STR>();
    store->Load();
    QList<QRect> before;
    for (const QWidget* control : store->findChildren<QWidget*>())
        before << control->geometry();
    CloseButtonPlace(store);
    QList<QRect> after;
    for (const QWidget* control : store->findChildren<QWidget*>())
        after << control->geometry();
    EXPECT_EQ(after, before);
    EXPECT_FALSE(before.isEmpty());
    store->Unload();
}

TEST_F(WindowBehaviourTest, BorderRemovalKeepsTheFrameWindowShowing)
{
    QWidget frame;
    frame.resize(200, 100);
    frame.show();
    FormBorderRemove(&frame);
    EXPECT_TRUE(frame.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(WindowSystemTaskbarSkipped(&frame));  // no taskbar button
    EXPECT_TRUE(frame.isVisible());
}

TEST_F(WindowBehaviourTest, MouseOverWindowCountsTheEdges)
{
    // The window covers pixels 100..299 across and 80..179 down; its bar the top 30 rows.
    struct Case {
        QPoint pointer;
        bool overWindow, overBar;
    } cases[] = {
        {{150, 100}, true, true},  {{100, 80}, true, true},     {{300, 180}, true, false},
        {{301, 130}, false, false}, {{150, 79}, false, false},  {{99, 100}, false, false},
        {{150, 115}, true, false},  {{300, 110}, true, true},
    };
    for (const Case& c : cases) {
        QCursor::setPos(c.pointer);
        ASSERT_EQ(QCursor::pos(), c.pointer);
        EXPECT_EQ(MouseOverWindow(window), c.overWindow) << c.pointer.x() << "," << c.pointer.y();
        EXPECT_EQ(MouseOverWindow(bar), c.overBar) << c.pointer.x() << "," << c.pointer.y();
    }
    EXPECT_FALSE(MouseOverWindow(nullptr));
}

TEST_F(WindowBehaviourTest, HandPointerLastsUntilThePointerLeaves)
{
    QCursor::setPos(grip->mapToGlobal(QPoint(5, 5)));
    HandCursorSet();
    EXPECT_EQ(grip->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grip, &leave);
    EXPECT_FALSE(grip->testAttribute(Qt::WA_SetCursor));

    // A control's own pointer comes back.
    bar->setCursor(Qt::CrossCursor);
    QCursor::setPos(bar->mapToGlobal(QPoint(20, 10)));
    HandCursorSet();
    EXPECT_EQ(bar->cursor().shape(), Qt::PointingHandCursor);
    QApplication::sendEvent(bar, &leave);
    EXPECT_EQ(bar->cursor().shape(), Qt::CrossCursor);
}

}  // namespace
