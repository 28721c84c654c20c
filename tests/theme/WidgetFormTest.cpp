/*
 * Tests the widget window base through frm_THEMED and its twin frm_TWIN. It covers the frame
 * layout's rectangles in twips, the designed size and theming on first load, and placement
 * restored from and saved to the current user's settings under the window's name. It also covers
 * the dashboard's Widgets mark cleared on unload, the active widget's name recorded on activation,
 * and moving by bar or body versus resizing by the grip. Each fixture test starts in the default
 * theme and ends by unloading every loaded form and clearing the theme settings and
 * ActiveWidgetName.
 */
#include "theme/WidgetForm.h"

#include "ThemeTestForms.h"
#include "core/ProgramValues.h"
#include "core/SettingsStore.h"
#include "theme/ThemeSettings.h"
#include "theme/WidgetFrameLayout.h"

#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

#include <gtest/gtest.h>

using namespace tess;

namespace {

// A window's placement lives in a "Window" subsection under the program's base key followed by the
// window's name.
QString placementSection(const QString& window) { return RegistryBaseKey() + window + QStringLiteral("\\Window"); }

QString placementValue(const QString& window, const QString& name)
{
    // "(none)" comes back for an absent value, so a placement that was never saved fails the
    // comparisons visibly.
    return RegistryValueGet(Hive::CurrentUser, placementSection(window), name, QStringLiteral("(none)"));
}

// frm_THEMED's own mark is index 2 of this menu array, matching its WidgetIndex.
Menu* widgetMark(int index) { return form<mdb_IDX>()->control<Menu>("mnuWIDGETS", index); }

// Presses the left button on the control, moves the pointer by `travel` pixels and
// releases it; the moves come from timers, so they reach a drag that the press started.
void pressMoveRelease(QWidget* control, QPoint at, QPoint travel)
{
    // The target is fixed in global coordinates and mapped back to local only when each timer
    // fires, because by then the drag may have moved the window and a local point computed up
    // front would be off.
    const QPoint start = control->mapToGlobal(at);
    const auto localOf = [control](QPoint global) { return control->mapFromGlobal(global); };
    // Shared so the write in the release timer stays valid even if the wait below gives up and
    // this function returns first.
    const auto released = std::make_shared<bool>(false);
    // The move is queued ahead of the release so the release lands at the moved point.
    QTimer::singleShot(0, control, [=] { QTest::mouseMove(control, localOf(start + travel)); });
    QTimer::singleShot(0, control, [=] {
        QTest::mouseRelease(control, Qt::LeftButton, {}, localOf(start + travel));
        *released = true;
    });
    QTest::mousePress(control, Qt::LeftButton, {}, at);
    // A wait that times out is reported as a failure but does not stop the calling test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return *released; }, 10000));
}

class WidgetFormTest : public ::testing::Test {
protected:
    void SetUp() override { ThemeSettings = ThemeSettingsDefaults(); }
    void TearDown() override
    {
        // No window a test loaded is left to affect the next one.
        for (Form* f : Form::loadedForms())
            f->Unload();
        ThemeSettings = {};
        ActiveWidgetName.clear();
    }
};

}  // namespace

TEST(WidgetFrameLayout, PlacesBarBodyEdgesAndGrip)
{
    // A 4500 x 2500 window with a 360 bar, a 255 x 255 grip and 15 twips a pixel. The bar spans
    // the top 360, and the body takes the rest, 2500 - 360 = 2140. The grip sits in the
    // bottom-right corner at 4500 - 255 = 4245 and 2500 - 255 = 2245. The shadow edge lies one
    // pixel (15) above the bar's bottom at 345, and the light edge lies on it at 360.
    const WidgetFrameRects r = WidgetFrameLayout({4500, 2500}, 360, {255, 255}, 15);
    EXPECT_EQ(r.bar, QRectF(0, 0, 4500, 360));
    EXPECT_EQ(r.body, QRectF(0, 360, 4500, 2140));
    EXPECT_EQ(r.grip, QRectF(4245, 2245, 255, 255));
    EXPECT_EQ(r.shadowEdge, QLineF(0, 345, 4500, 345));
    EXPECT_EQ(r.lightEdge, QLineF(0, 360, 4500, 360));

    // A window no higher than its bar: the bar fills it and the body is empty.
    const WidgetFrameRects low = WidgetFrameLayout({1500, 300}, 360, {255, 255}, 15);
    EXPECT_EQ(low.bar, QRectF(0, 0, 1500, 300));
    EXPECT_EQ(low.body, QRectF(0, 300, 1500, 0));
    // The grip still keeps to the bottom-right corner: 1500 - 255 = 1245 and 300 - 255 = 45.
    EXPECT_EQ(low.grip, QRectF(1245, 45, 255, 255));
}

TEST_F(WidgetFormTest, FirstLoadKeepsTheDesignedSize)
{
    frm_THEMED* widget = form<frm_THEMED>();
    widget->Load();
    EXPECT_EQ(widget->Width(), 1500);
    EXPECT_EQ(widget->Height(), 600);
    EXPECT_EQ(widget->DefaultSize().width, 1500);
    EXPECT_EQ(widget->DefaultSize().height, 600);
    EXPECT_EQ(widget->WidgetIndex(), 2);
    // Loading themes it already.
    EXPECT_EQ(widget->control<PictureBox>("pfrBAR")->BackColor(), 13855252);
    EXPECT_GE(widget->themeUpdates, 1);
}

TEST_F(WidgetFormTest, LoadRestoresTheStoredPlacementWithSize)
{
    const QString section = placementSection("frm_THEMED");
    // Values are stored as text, and "0" is the normal window state.
    RegistryValueSet(Hive::CurrentUser, section, "Window State", "0");
    RegistryValueSet(Hive::CurrentUser, section, "Left", "1200");
    RegistryValueSet(Hive::CurrentUser, section, "Top", "900");
    RegistryValueSet(Hive::CurrentUser, section, "Width", "3000");
    RegistryValueSet(Hive::CurrentUser, section, "Height", "1500");
    frm_THEMED* widget = form<frm_THEMED>();
    widget->Show();
    EXPECT_EQ(widget->Left(), 1200);
    EXPECT_EQ(widget->Top(), 900);
    EXPECT_EQ(widget->Width(), 3000);
    EXPECT_EQ(widget->Height(), 1500);
    // Laid out and painted for the restored size.
    EXPECT_EQ(widget->control<PictureBox>("pfrBAR")->size(), QSize(200, 20));
    EXPECT_EQ(widget->control<PictureBox>("pfrPANEL")->image().size(), QSize(200, 80));
}

TEST_F(WidgetFormTest, UnloadClearsItsOwnMarkAndSavesThePlacement)
{
    frm_THEMED* widget = form<frm_THEMED>();
    widget->Show();
    // Left, top, width and height in twips.
    widget->Move(1200, 900, 3000, 1500);
    // Every mark is set so the check below shows that the unload clears only index 2.
    for (int i = 0; i < 8; ++i)
        widgetMark(i)->setChecked(true);

    ASSERT_TRUE(widget->Unload());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(widgetMark(i)->Checked(), i != 2) << i;
    EXPECT_EQ(placementValue("frm_THEMED", "Window State"), "0");
    EXPECT_EQ(placementValue("frm_THEMED", "Left"), "1200");
    EXPECT_EQ(placementValue("frm_THEMED", "Top"), "900");
    EXPECT_EQ(placementValue("frm_THEMED", "Width"), "3000");
    EXPECT_EQ(placementValue("frm_THEMED", "Height"), "1500");
}

TEST_F(WidgetFormTest, UnloadLoadsTheDashboardToClearTheMark)
{
    frm_THEMED* widget = form<frm_THEMED>();
    widget->Show();
    // With the dashboard gone, the widget's unload has to load it again to reach the mark.
    form<mdb_IDX>()->Unload();
    ASSERT_TRUE(widget->Unload());
    EXPECT_TRUE(form<mdb_IDX>()->isLoaded());
    EXPECT_FALSE(widgetMark(2)->Checked());
}

TEST_F(WidgetFormTest, ActivationRecordsTheWidgetsName)
{
    frm_THEMED* first = form<frm_THEMED>();
    frm_TWIN* second = form<frm_TWIN>();
    // Where the window system leaves the activation of a window shown again to the
    // program (offscreen), another window is shown first.
    form<frm_EMPTY>()->Show();
    first->Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->isActiveWindow(); }, 10000));
    EXPECT_EQ(ActiveWidgetName, "frm_THEMED");
    // Taken now so the later activation can be shown to theme the window again.
    const int updates = first->themeUpdates;

    second->Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->isActiveWindow(); }, 10000));
    EXPECT_EQ(ActiveWidgetName, "frm_TWIN");

    first->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->isActiveWindow(); }, 10000));
    EXPECT_EQ(ActiveWidgetName, "frm_THEMED");
    EXPECT_GT(first->themeUpdates, updates);  // themed on activation
}

TEST_F(WidgetFormTest, BarAndBodyDragTheWindowAndTheGripResizesIt)
{
    struct Case {
        const char* control;
        QPoint travel;  // pixels
        double left, top, width, height;
    } cases[] = {
        {"pfrBAR", {100, 60}, 4500, 3900, 1500, 600},
        {"pfrPANEL", {100, 60}, 4500, 3900, 1500, 600},
        {"lblSTRETCH", {60, 30}, 3000, 3000, 2400, 1050},
    };
    frm_THEMED* widget = form<frm_THEMED>();
    widget->Show();
    ASSERT_FALSE(widget->windowHandle()->startSystemMove());  // the drags run by hand here
    for (const Case& c : cases) {
        widget->Move(3000, 3000, 1500, 600);
        // (5, 5) lies inside each of the three controls.
        pressMoveRelease(widget->control<Control>(c.control), QPoint(5, 5), c.travel);
        EXPECT_EQ(widget->Left(), c.left) << c.control;
        EXPECT_EQ(widget->Top(), c.top) << c.control;
        EXPECT_EQ(widget->Width(), c.width) << c.control;
        EXPECT_EQ(widget->Height(), c.height) << c.control;
    }
    // The grip's resize laid the window out.
    EXPECT_EQ(widget->control<PictureBox>("pfrBAR")->size(), QSize(160, 20));
}
