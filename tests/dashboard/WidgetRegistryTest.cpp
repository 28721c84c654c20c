/*
 * Tests the record each widget keeps as it opens and closes. That record is the Widgets menu
 * check, the store form's context-menu mark, the side list's open mark, the stored start-load
 * value, and whether the widget's window is loaded and visible. recordOf gathers those six facts
 * into a Record, compared whole against kOpen, kClosed or kNeverOpened, with PrintTo giving
 * readable failures. Every way of opening or closing must move all the copies together, and Main
 * with a stored Program-Choice decides which windows come back at start. Tests that loop call
 * TearDown and SetUp themselves, so each case gets new forms, freshly registered widget windows
 * and an empty log.
 */
#include "WidgetStandIns.h"

#include "core/FormsUnload.h"
#include "core/ProgramStart.h"
#include "core/SettingsStore.h"
#include "dashboard/WidgetTable.h"
#include "dashboard/mdb_IDX.h"
#include "dashboard/mdb_STR.h"
#include "platform/RegistryStore.h"
#include "support/MenuClick.h"
#include "support/RealInput.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace tess;

namespace {

// The open-widget record of one widget with its copies, and its window.
struct Record {
    // The fields mirror one state held in several places; all must agree for kOpen or kClosed to
    // match.
    bool checked = false;       // mnuWIDGETS(i)
    bool contextMark = false;   // the context menu's item on the store form
    bool openMark = false;      // imgSEL(i)
    QString startLoad;          // the start-load value
    bool loaded = false;
    bool visible = false;
    // The defaulted equality compares all six fields in order.
    bool operator==(const Record&) const = default;
};

// gtest finds PrintTo by argument-dependent lookup and uses it in failure messages instead of raw
// bytes.
void PrintTo(const Record& r, std::ostream* os)
{
    *os << "{checked " << r.checked << ", context " << r.contextMark << ", open mark " << r.openMark
        << ", start-load \"" << r.startLoad.toStdString() << "\", loaded " << r.loaded << ", visible " << r.visible
        << "}";
}

const Record kOpen{true, true, true, "True", true, true};
const Record kClosed{false, false, false, "False", false, false};
const Record kNeverOpened{false, false, false, "<none>", false, false};

mdb_IDX* dashboard() { return form<mdb_IDX>(); }

QString startLoadValue(int index)
{
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + StartLoadSection(),
                            WidgetTable()[size_t(index)].startLoadValue, "<none>");
}

Record recordOf(int index)
{
    const WidgetInfo& w = WidgetTable()[size_t(index)];
    // existing may return null when no window exists; the && checks below then report not loaded
    // and not visible.
    const Form* widget = FormRegistry::existing(w.window);
    return {dashboard()->control<Menu>("mnuWIDGETS", index)->Checked(),
            form<mdb_STR>()->control<Menu>(w.contextItem)->Checked(),
            dashboard()->control("imgSEL", index)->Visible(),
            startLoadValue(index),
            widget && widget->isLoaded(),
            widget && widget->isVisible()};
}

bool openEnabled() { return dashboard()->control("btnOPENW")->Enabled(); }
bool closeEnabled() { return dashboard()->control("btnCLOSEW")->Enabled(); }

// A click on the dashboard's button or on row i of its side list, on the screen.
void click(const QString& buttonName) { tess::test::clickOn(dashboard()->control(buttonName)); }
void clickRow(int i) { tess::test::clickOn(dashboard()->control("picAPP", i)); }

// The user chooses an item of View, Widgets on the dashboard's menu bar.
void chooseInWidgetsMenu(Menu* item)
{
    // The menu-bar click needs a visible dashboard, so it is shown first when hidden.
    if (!dashboard()->isVisible())
        dashboard()->Show();
    tess::test::menuClick(dashboard(), {dashboard()->control<Menu>("mnuVIEWTOP"),
                                        dashboard()->control<Menu>("mnuWIDGETSTOP"), item});
}

// The user chooses widget i in the Widgets menu.
void chooseWidget(int i) { chooseInWidgetsMenu(dashboard()->control<Menu>("mnuWIDGETS", i)); }

void doubleClick(QWidget* target) { tess::test::doubleClickOn(target, QPoint(3, 3)); }

class WidgetRegistry : public ::testing::Test {
protected:
    void SetUp() override { WidgetStandIn::registerAll(); }
    void TearDown() override
    {
        FormRegistry::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

TEST_F(WidgetRegistry, EveryWayOfOpeningAndClosingKeepsTheRecordAndItsCopies)
{
    struct EntryPoint {
        const char* name;
        std::function<void(int)> open;
        std::function<void(int)> close;
    };
    // Builds an operation that calls the named dashboard method by name with the widget index as
    // its only argument.
    const auto byName = [](const char* operation) {
        return [operation](int i) { callByName(dashboard(), operation, {i}); };
    };
    const auto menuItem = [](int i) { chooseWidget(i); };
    const auto rowDoubleClick = [](int i) { doubleClick(dashboard()->control("picAPP", i)); };
    const auto captionDoubleClick = [](int i) { doubleClick(dashboard()->control("lblWIDGET", i)); };
    // Closing by name works on the selected row, so the last entry sets IndxSel through its
    // property before calling btnCLOSEW_Click.
    const EntryPoint entries[] = {
        {"information pane buttons",
         [](int i) { clickRow(i); click("btnOPENW"); },
         [](int i) { clickRow(i); click("btnCLOSEW"); }},
        {"Widgets menu", menuItem, menuItem},
        {"toggle by name", byName("mnuWIDGETS_Click"), byName("mnuWIDGETS_Click")},
        {"double click on the row", rowDoubleClick, rowDoubleClick},
        {"double click on the caption", captionDoubleClick, captionDoubleClick},
        {"start choice, and closing by name",
         [](int i) { ProgramChoiceOpen(i); },
         [](int i) { dashboard()->setProperty("IndxSel", i); callByName(dashboard(), "btnCLOSEW_Click"); }},
    };
    for (const EntryPoint& entry : entries) {
        for (int i = 0; i < kWidgetCount; ++i) {
            SCOPED_TRACE(std::string(entry.name) + ", widget " + std::to_string(i));
            // Each case rebuilds the forms and deletes every start-load value, so the next widget
            // can be checked as never opened.
            TearDown();
            SetUp();
            for (const WidgetInfo& w : WidgetTable())
                RegistryStore::instance().deleteValue(Hive::CurrentUser, RegistryBaseKey() + StartLoadSection(),
                                                      w.startLoadValue);
            dashboard()->Show();

            entry.open(i);
            EXPECT_EQ(recordOf(i), kOpen);
            EXPECT_EQ(dashboard()->IndxSel(), i);
            EXPECT_TRUE(closeEnabled());
            EXPECT_FALSE(openEnabled());
            // The next index, wrapping to 0 after the last, must stay untouched when widget i
            // opens.
            const int other = (i + 1) % kWidgetCount;
            EXPECT_EQ(recordOf(other), kNeverOpened);

            entry.close(i);
            EXPECT_EQ(recordOf(i), kClosed);
            EXPECT_FALSE(closeEnabled());
            EXPECT_TRUE(openEnabled());
            // Exactly one show and one unload of the widget's window per case: neither entry point
            // opens or closes twice.
            EXPECT_EQ(WidgetStandIn::log(), (QStringList{"show " + WidgetAt(i)->window, "unload " + WidgetAt(i)->window}));
        }
    }
}

TEST_F(WidgetRegistry, AWidgetThatKeepsItsWindowIsStillRecordedOpen)
{
    struct Case { int widget; bool throughMenu; };
    for (const Case c : {Case{3, false}, Case{3, true}, Case{6, false}, Case{6, true}}) {
        SCOPED_TRACE(std::to_string(c.widget) + (c.throughMenu ? " through the menu" : " through the button"));
        TearDown();
        SetUp();
        const auto close = [&] {
            if (c.throughMenu)
                chooseWidget(c.widget);
            else
                click("btnCLOSEW");
        };
        dashboard()->Show();
        chooseWidget(c.widget);
        // With keepOpen the window refuses to close; the record must then stay fully open and
        // Close stay enabled.
        WidgetStandIn::of(c.widget)->keepOpen = true;

        close();
        EXPECT_EQ(recordOf(c.widget), kOpen);
        EXPECT_TRUE(closeEnabled());
        EXPECT_FALSE(openEnabled());

        // Once allowed, the same close path succeeds.
        WidgetStandIn::of(c.widget)->keepOpen = false;
        close();
        EXPECT_EQ(recordOf(c.widget), kClosed);
    }
}

TEST_F(WidgetRegistry, HomeOnlySelectsItsRow)
{
    chooseWidget(1);
    // Choosing Home selects row 8 and shows the home pane, while widget 1 stays open.
    chooseInWidgetsMenu(dashboard()->control<Menu>("mnuWIDGETSHOME"));
    EXPECT_EQ(dashboard()->IndxSel(), 8);
    EXPECT_TRUE(dashboard()->control("pfrHOME")->Visible());
    EXPECT_EQ(recordOf(1), kOpen);
    // Of the start-load values only the calculator's was ever written (the load replays
    // the show-or-hide choice, which writes it too).
    EXPECT_EQ(RegistryStore::instance().valueNames(Hive::CurrentUser, RegistryBaseKey() + StartLoadSection()),
              (QStringList{"Start-Load-Calc", "Start-Show or Hide"}));
}

TEST_F(WidgetRegistry, TheWidgetsLeftOpenAtExitComeBackWithTheStartChoice8)
{
    // Start choice 8 brings back the widgets left open at exit.
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "msg_WIZ\\Details", "Program-Choice", "8");
    Main();
    for (int i : {1, 3, 7})
        chooseWidget(i);
    // A second choice of 7 toggles it closed, so it ends with "False" stored and a closed record.
    chooseWidget(7);   // the weather is closed again before the exit
    // Every form is unloaded, as at program exit.
    FormsUnloadAll();
    EXPECT_TRUE(Form::loadedForms().isEmpty());

    // The next run.
    TearDown();
    SetUp();
    // The store is reloaded before the second Main, so the second run starts from the values the
    // first run stored.
    RegistryStore::reload();
    Main();

    // Only the calculator and notes windows are shown, in that order; the weather, closed before
    // the exit, stays closed.
    EXPECT_EQ(WidgetStandIn::log(), (QStringList{"show fclc_IDX", "show fnte_IDX"}));
    for (int i = 0; i < kWidgetCount; ++i)
        EXPECT_EQ(recordOf(i), i == 1 || i == 3 ? kOpen : i == 7 ? kClosed : kNeverOpened) << "widget " << i;
    EXPECT_TRUE(dashboard()->isVisible());
    // After choice 8 the dashboard is shown with the Home row selected.
    EXPECT_EQ(dashboard()->IndxSel(), 8);
}

TEST_F(WidgetRegistry, TheStartChoiceOpensItsWindow)
{
    struct Case {
        QString choice;
        QStringList shown;
        bool dashboardShown;
        int row;
    };
    // Start-load values say the clock and the weather were open at the last exit; only the
    // choice 8 reopens them.
    const Case cases[] = {
        {"8", {"show falc_IDX", "show fwth_IDX"}, true, 8},
        {"3", {"show fnte_IDX"}, false, 3},
        {"0", {"show falc_IDX"}, false, 0},
    };
    // Any choice other than 8 opens only the chosen widget's window, and the dashboard stays
    // loaded but hidden with that row selected. The store form is loaded in every case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice.toStdString());
        TearDown();
        SetUp();
        const QString key = RegistryBaseKey() + StartLoadSection();
        // "True" and "true" are both read as open, since choice 8 shows both windows.
        RegistryValueSet(Hive::CurrentUser, key, "Start-Load-Clock", "True");
        RegistryValueSet(Hive::CurrentUser, key, "Start-Load-Weather", "true");
        RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "msg_WIZ\\Details", "Program-Choice", c.choice);

        Main();

        EXPECT_EQ(WidgetStandIn::log(), c.shown);
        EXPECT_TRUE(dashboard()->isLoaded());
        EXPECT_EQ(dashboard()->isVisible(), c.dashboardShown);
        EXPECT_EQ(dashboard()->IndxSel(), c.row);
        EXPECT_TRUE(form<mdb_STR>()->isLoaded());
    }
}
