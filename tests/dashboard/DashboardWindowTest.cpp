#include "WidgetStandIns.h"

#include "core/ClockText.h"
#include "core/ProgramValues.h"
#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "dashboard/DashboardLayout.h"
#include "dashboard/ProgramExiting.h"
#include "dashboard/WidgetTable.h"
#include "dashboard/WidgetUsedLast.h"
#include "dashboard/mdb_IDX.h"
#include "dashboard/mdb_STR.h"
#include "forms/WallClock.h"
#include "platform/SettingsChanges.h"
#include "platform/Twips.h"
#include "support/RealInput.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSettings.h"

#include <QApplication>
#include <QRegularExpression>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tess;

namespace {

// Returns the dashboard form through form<mdb_IDX>(), which the tests also use to create and load
// it.
mdb_IDX* dashboard() { return form<mdb_IDX>(); }

// The key that holds the per-user start options read and written by optionSet and optionGet.
const QString kOptions = RegistryBaseKey() + StartLoadSection();

void optionSet(const char* name, const QString& value)
{
    RegistryValueSet(Hive::CurrentUser, kOptions, QString::fromLatin1(name), value);
}

QString optionGet(const char* name) { return RegistryValueGet(Hive::CurrentUser, kOptions, QString::fromLatin1(name), "<none>"); }

void startChoiceSet(int choice)
{
    // The start choice lives under its own key, not under kOptions.
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "msg_WIZ\\Details", "Program-Choice", QString::number(choice));
}

// Runs the item's action as if chosen by the user; the item is looked up by its control name.
void trigger(Form* window, const char* item) { window->control<Menu>(QString::fromLatin1(item))->action()->trigger(); }

// The user chooses widget i in the Widgets menu.
void chooseWidget(int i) { dashboard()->control<Menu>("mnuWIDGETS", i)->action()->trigger(); }

// A click on row i of the side list.
void clickRow(int i) { tess::test::clickOn(dashboard()->control("picAPP", i)); }

// Reads the check mark of widget i's item in the Widgets menu. The tests treat it as the record of
// which widgets are open.
bool widgetChecked(int i) { return dashboard()->control<Menu>("mnuWIDGETS", i)->Checked(); }

// A window of the exit's list that logs its unload, and whether the program was exiting.
class ExitLogForm : public Form {
public:
    // Any named form in the exit's list can be this class, so the exit test can see which forms
    // unload and in what order.
    explicit ExitLogForm(const QString& name) : Form(name, kDesign) {}
    static inline const DesignTable kDesign{.window = {.clientWidth = 600, .clientHeight = 400}};

protected:
    void Form_Unload(bool&) override
    {
        // Reads the global ProgramExiting at unload time, so the log shows whether the exit had
        // already set it.
        WidgetStandIn::log() << "unload " + Name() + (ProgramExiting ? " exiting" : "");
    }
};

class DashboardWindow : public ::testing::Test {
protected:
    // Runs again inside restart(), so every case of a loop sees default theme settings, no
    // last-used widget and no exit in progress.
    void SetUp() override
    {
        WidgetStandIn::registerAll();
        ThemeSettings = ThemeSettingsDefaults();
        ActiveWidgetName.clear();
        ProgramExiting = false;
    }
    void TearDown() override
    {
        FormRegistry::destroyAll();
        // Destroyed forms go through deferred deletion; flushing it here keeps one test's windows
        // from surviving into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void restart()
    {
        TearDown();
        SetUp();
    }
};

}  // namespace

TEST_F(DashboardWindow, StartChoice8ReopensTheWidgetsShownOrHiddenAsLastChosen)
{
    struct Case { const char* showOrHide; bool visible; };
    // The "hidden" case shows that only the exact spelling "Hidden" keeps the widgets hidden; any
    // other value shows them.
    for (const Case c : {Case{"Hidden", false}, Case{"Show", true}, Case{"hidden", true}}) {
        SCOPED_TRACE(c.showOrHide);
        restart();
        startChoiceSet(8);
        optionSet("Start-Load-Clock", "True");
        optionSet("Start-Load-Notes", "True");
        optionSet("Start-Show or Hide", c.showOrHide);
        // Loads the dashboard without showing it; start choice 8 then opens widgets 0 and 3, whose
        // start-load options are "True".
        dashboard()->Load();
        for (int i : {0, 3}) {
            EXPECT_TRUE(widgetChecked(i));
            EXPECT_TRUE(WidgetStandIn::of(i)->isLoaded());
            EXPECT_EQ(WidgetStandIn::of(i)->isVisible(), c.visible);
        }
        // Widget 1 (fclc_IDX) has no start-load option here, so it must not be created at all.
        EXPECT_FALSE(FormRegistry::existing("fclc_IDX"));
        // The load writes the option back in its own spelling, so "hidden" becomes "Show".
        EXPECT_EQ(optionGet("Start-Show or Hide"), c.visible ? "Show" : "Hidden");
        EXPECT_FALSE(dashboard()->isVisible());
    }
}

TEST_F(DashboardWindow, TheCloseCommandHidesOrEndsByTheOption)
{
    struct Case { const char* option; bool kept; };
    // With no option or "1", close only hides the dashboard and keeps the widget open. "0" and "2"
    // both end the program.
    for (const Case c : {Case{nullptr, true}, Case{"1", true}, Case{"0", false}, Case{"2", false}}) {
        SCOPED_TRACE(c.option ? c.option : "default");
        restart();
        if (c.option)
            optionSet("Program Minimize on Close", c.option);
        dashboard()->Show();
        chooseWidget(1);
        dashboard()->close();
        EXPECT_EQ(dashboard()->isLoaded(), c.kept);
        EXPECT_FALSE(dashboard()->isVisible());
        EXPECT_EQ(WidgetStandIn::of(1)->isLoaded(), c.kept);
        // The exit command ends the program whatever the option says.
        if (c.kept) {
            trigger(dashboard(), "mnuFILEEXIT");
            EXPECT_FALSE(dashboard()->isLoaded());
            EXPECT_FALSE(WidgetStandIn::of(1)->isLoaded());
        }
        // The widget open at the end is reopened at the next start.
        EXPECT_EQ(optionGet("Start-Load-Calc"), "True");
    }
}

TEST_F(DashboardWindow, MinimisingHidesOnlyWithTheOption)
{
    for (const char* option : {"1", "0"}) {
        SCOPED_TRACE(option);
        restart();
        // "1" makes minimising hide the dashboard; any other value leaves it visible and
        // minimised. Either way it stays loaded.
        optionSet("Window Minimize", option);
        dashboard()->Show();
        dashboard()->setWindowState(1);
        QApplication::processEvents();
        EXPECT_EQ(dashboard()->isVisible(), QString(option) != "1");
        EXPECT_TRUE(dashboard()->isLoaded());
    }
}

TEST_F(DashboardWindow, ExitSavesAndUnloadsEveryWindowInOrder)
{
    // Registers three extra forms that log their unload; they are loaded below in reverse name
    // order.
    for (const char* name : {"falc_POP", "fnte_PRN", "mdb_PWD"})
        FormRegistry::add(name, [name] { return new ExitLogForm(name); });
    dashboard()->Show();
    // Opens widgets fwbd_IDX, falc_IDX and fstw_IDX, in that order.
    for (int i : {6, 0, 4})
        chooseWidget(i);
    for (const char* name : {"mdb_PWD", "fnte_PRN", "falc_POP"})
        Form::byName(name)->Load();
    form<mdb_STR>()->Load();
    // Clears the log so it holds only what the exit itself unloads.
    WidgetStandIn::log().clear();

    trigger(dashboard(), "mnuFILEEXIT");

    EXPECT_TRUE(ProgramExiting);
    // The unloads come in name order, not in load or open order. The three extra forms see
    // ProgramExiting already set when they unload.
    EXPECT_EQ(WidgetStandIn::log(), (QStringList{"unload falc_IDX", "unload falc_POP exiting", "unload fnte_PRN exiting",
                                                 "unload fstw_IDX", "unload fwbd_IDX", "unload mdb_PWD exiting"}));
    EXPECT_FALSE(form<mdb_STR>()->isLoaded());
    // The webcam option is written as "False" at exit, and each of the three open widgets is saved
    // as "True" for the next start.
    EXPECT_EQ(optionGet("Start-Webcam"), "False");
    for (int i : {0, 4, 6})
        EXPECT_EQ(optionGet(WidgetTable()[size_t(i)].startLoadValue.toLatin1().constData()), "True");
}

TEST_F(DashboardWindow, KeysMoveAmongTheWidgetRowsAndWrap)
{
    struct Case { int from; int key; int to; };
    // Up from row 0 wraps to row 7, Down from row 7 wraps to row 0. From row 8, Up goes to 7 and
    // Down to 0. Left does not move the selection.
    const Case cases[] = {
        {0, Qt::Key_Up, 7}, {3, Qt::Key_Up, 2}, {7, Qt::Key_Down, 0}, {2, Qt::Key_Down, 3},
        {8, Qt::Key_Up, 7}, {8, Qt::Key_Down, 0}, {5, Qt::Key_Left, 5},
    };
    dashboard()->Show();
    ASSERT_TRUE(test::activate(dashboard()));
    for (const Case c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " key " + std::to_string(c.key));
        clickRow(c.from);
        test::typeKey(Qt::Key(c.key));
        EXPECT_EQ(dashboard()->IndxSel(), c.to);
        // The label above the list always takes the caption of the newly selected row.
        EXPECT_EQ(dashboard()->control<Label>("lttAPP")->Caption(),
                  dashboard()->control<Label>("lblWIDGET", c.to)->Caption());
    }
}

TEST_F(DashboardWindow, EnterOpensTheSelectedWidgetOrClosesIt)
{
    dashboard()->Show();
    clickRow(5);
    // The first Return opens widget 5 and the second closes it again.
    for (bool open : {true, false}) {
        // The opened widget takes the focus; the user comes back to the dashboard.
        ASSERT_TRUE(test::activate(dashboard()));
        test::typeKey(Qt::Key_Return);
        EXPECT_EQ(widgetChecked(5), open);
        EXPECT_EQ(WidgetStandIn::of(5)->isLoaded(), open);
    }
}

TEST_F(DashboardWindow, HideAllAndShowAllKeepTheRecord)
{
    dashboard()->Load();
    // Hides the widgets on a dashboard that is loaded but not shown; the record becomes "Hidden"
    // straight away.
    dashboard()->WidgetSel(1);
    EXPECT_EQ(optionGet("Start-Show or Hide"), "Hidden");

    for (int i : {0, 3})
        chooseWidget(i);
    trigger(dashboard(), "mnuTOOLSHIDEALL");
    // Hide all only hides: the widgets stay loaded, both menus keep them checked, and their
    // start-load options stay "True".
    for (int i : {0, 3}) {
        EXPECT_TRUE(WidgetStandIn::of(i)->isLoaded());
        EXPECT_FALSE(WidgetStandIn::of(i)->isVisible());
        EXPECT_TRUE(widgetChecked(i));
        EXPECT_TRUE(form<mdb_STR>()->control<Menu>(WidgetTable()[size_t(i)].contextItem)->Checked());
        EXPECT_EQ(optionGet(WidgetTable()[size_t(i)].startLoadValue.toLatin1().constData()), "True");
    }
    EXPECT_EQ(optionGet("Start-Show or Hide"), "Hidden");

    // Show all from the context menu shows the hidden widgets and records "Show". It does not open
    // widget 1, which was never open.
    trigger(form<mdb_STR>(), "mnuKWSHOWALL");
    for (int i : {0, 3})
        EXPECT_TRUE(WidgetStandIn::of(i)->isVisible());
    EXPECT_EQ(optionGet("Start-Show or Hide"), "Show");
    EXPECT_FALSE(FormRegistry::existing("fclc_IDX"));
}

TEST_F(DashboardWindow, CloseSelectedWidgetTogglesTheWidgetUsedLast)
{
    dashboard()->Show();
    chooseWidget(2);
    // Selects the extra row 8, so the command below must act on ActiveWidgetName and not on the
    // selected row.
    clickRow(8);

    // Names widget 2 as the widget used last, which closes it.
    ActiveWidgetName = "fcln_IDX";
    trigger(dashboard(), "mnuVIEWCLOSESELWIDG");
    EXPECT_FALSE(widgetChecked(2));
    EXPECT_FALSE(WidgetStandIn::of(2)->isLoaded());
    // Nothing clears the name: the same command opens the widget again.
    trigger(form<mdb_STR>(), "mnuKWCLOSE");
    EXPECT_TRUE(widgetChecked(2));
    EXPECT_TRUE(WidgetStandIn::of(2)->isVisible());

    // Names are compared exactly; no name, no widget.
    for (const char* name : {"", "FCLN_IDX", "mdb_IDX"}) {
        ActiveWidgetName = name;
        trigger(dashboard(), "mnuVIEWCLOSESELWIDG");
        trigger(form<mdb_STR>(), "mnuKWCLOSE");
        // None of these names matches a widget window exactly, so widget 2 stays open through both
        // commands.
        EXPECT_TRUE(widgetChecked(2)) << name;
    }
}

TEST_F(DashboardWindow, ResetSizeGivesTheWidgetUsedLastItsDefaultSize)
{
    struct Case { const char* name; int index; double width; double height; };
    // Three widgets reset to 6000 x 4000 and the others to 4500 x 2500. WidgetUsedLast lists every
    // widget's size.
    const Case cases[] = {
        {"fwbd_IDX", 6, 6000, 4000}, {"fnte_IDX", 3, 6000, 4000}, {"fcln_IDX", 2, 6000, 4000},
        {"falc_IDX", 0, 4500, 2500}, {"fwth_IDX", 7, 4500, 2500},
    };
    for (const Case c : cases) {
        for (bool open : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (open ? " open" : " closed"));
            restart();
            dashboard()->Load();
            // When closed, the widget is loaded but never chosen, so it stays hidden; the reset
            // then comes from the context menu instead.
            if (open)
                chooseWidget(c.index);
            Form* widget = WidgetStandIn::of(c.index);
            widget->Load();
            widget->Move(300, 450, 1500, 1200);
            ActiveWidgetName = c.name;
            trigger(open ? static_cast<Form*>(dashboard()) : form<mdb_STR>(), open ? "mnuVIEWRESET" : "mnuWIDGRESET");
            // Sizes are checked to within one pixel in twips, since the window's size is rounded
            // to whole pixels.
            EXPECT_NEAR(widget->Width(), c.width, Twips::perPixelX());
            EXPECT_NEAR(widget->Height(), c.height, Twips::perPixelY());
            // The reset keeps the window's left edge and its loaded and visible state; it changes
            // only the size.
            EXPECT_NEAR(widget->Left(), 300, Twips::perPixelX());
            EXPECT_TRUE(widget->isLoaded());
            EXPECT_EQ(widget->isVisible(), open);
        }
    }
    // An unknown name touches no window.
    restart();
    // Differs from falc_IDX only in case, and names match exactly, so no widget window is even
    // created.
    ActiveWidgetName = "Falc_IDX";
    trigger(form<mdb_STR>(), "mnuWIDGRESET");
    EXPECT_FALSE(FormRegistry::existing("falc_IDX"));
}

TEST(WidgetUsedLast, WindowNamesDefaultSizesAndSettingsDialogs)
{
    struct Case { QString window; std::optional<int> index; QSizeF size; QString dialog; };
    const Case cases[] = {
        {"falc_IDX", 0, {4500, 2500}, "falc_SET"}, {"fclc_IDX", 1, {4500, 2500}, ""},
        {"fcln_IDX", 2, {6000, 4000}, ""},         {"fnte_IDX", 3, {6000, 4000}, "fnte_SET"},
        {"fstw_IDX", 4, {4500, 2500}, ""},         {"ftim_IDX", 5, {4500, 2500}, ""},
        {"fwbd_IDX", 6, {6000, 4000}, "fwbd_SET"}, {"fwth_IDX", 7, {4500, 2500}, "fwth_SET"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        // Every widget window maps to its menu index 0 to 7; the dereference below relies on each
        // case having one.
        EXPECT_EQ(WidgetIndexOfWindow(c.window), c.index);
        EXPECT_EQ(WidgetDefaultSize(*c.index), c.size);
        EXPECT_EQ(WidgetSettingsDialog(*c.index), c.dialog);
    }
    // Lower case, a leading space, an empty name and the dashboard's own name all map to no
    // widget.
    for (const char* other : {"", "falc_idx", "mdb_IDX", " falc_IDX"})
        EXPECT_EQ(WidgetIndexOfWindow(other), std::nullopt) << other;
    // Indexes outside 0 to 7 give no dialog instead of failing.
    EXPECT_EQ(WidgetSettingsDialog(8), "");
    EXPECT_EQ(WidgetSettingsDialog(-1), "");
}

TEST_F(DashboardWindow, WidgetSettingsItemIsEnabledForWidgetsWithSettingsOnly)
{
    Menu* item = form<mdb_STR>()->control<Menu>("mnuRCWIDGETSET");
    // For each widget named as used last, preparing the context menu enables the settings item
    // just when that widget has a dialog. The item stays visible either way.
    for (int i = 0; i < kWidgetCount; ++i) {
        ActiveWidgetName = WidgetTable()[size_t(i)].window;
        ContextMenuPrepare();
        EXPECT_EQ(item->Enabled(), !WidgetSettingsDialog(i).isEmpty()) << i;
        EXPECT_TRUE(item->Visible());
    }
}

// A resize lays the dashboard out and colours it from the theme; it leaves the other
// windows alone. ThemeRefresh re-themes the open widgets too, hidden or shown, and no
// closed one.
TEST_F(DashboardWindow, ThemeRefreshLaysOutTheDashboardAndReThemesOpenWidgetsOnly)
{
    dashboard()->Show();
    // Opens widgets 1 (fclc_IDX) and 5 (ftim_IDX) before widget 1 is hidden and widget 5 closed
    // again.
    chooseWidget(1);
    chooseWidget(5);
    dashboard()->WidgetSel(1);   // an open widget that is hidden is re-themed too
    chooseWidget(5);   // closed again: left alone
    // Selects row 3, so that row shows the selected colours checked below.
    clickRow(3);
    WidgetStandIn::themed().clear();

    // Changes the global theme without re-theming; only the resize below may apply it to the
    // dashboard.
    ThemeSettings.MainColor = 4227327;
    ThemeSettings.PanelColor = 255;
    dashboard()->resize(dashboard()->width() + 200, dashboard()->height() + 100);
    QApplication::processEvents();

    // Recomputes the expected layout from the dashboard's own scale size and measured caption
    // width, as the window itself would.
    DashboardMeasures m;
    m.scaleWidth = dashboard()->ScaleWidth();
    m.scaleHeight = dashboard()->ScaleHeight();
    m.themeCaptionWidth = dashboard()->control("lblTBAR", 0)->Width();
    const DashboardLayout want = DashboardLayoutCompute(m, ThemeSettings);
    const double px = Twips::perPixelX();
    // Allows one pixel, in twips, of difference in each edge and size, since controls are placed
    // on whole pixels.
    const auto near = [px](const QRectF& a, const QRectF& b) {
        return std::abs(a.left() - b.left()) <= px && std::abs(a.top() - b.top()) <= px
               && std::abs(a.width() - b.width()) <= px && std::abs(a.height() - b.height()) <= px;
    };
    const auto rect = [](Control* c) { return QRectF(c->Left(), c->Top(), c->Width(), c->Height()); };
    EXPECT_TRUE(near(rect(dashboard()->control("pfrSTATS")), want.stats));
    EXPECT_TRUE(near(rect(dashboard()->control("pfrHEADER")), want.header));
    EXPECT_TRUE(near(rect(dashboard()->control("pfrHOME")), want.home));
    EXPECT_TRUE(near(rect(dashboard()->control("btnOPENW")), want.openButton));
    EXPECT_NEAR(dashboard()->control("lblNOTES")->Width(), want.notesWidth, px);
    EXPECT_EQ(dashboard()->BackColor(), want.colors.windowBack);
    EXPECT_EQ(dashboard()->control("pfrSTATS")->BackColor(), want.colors.statsBack);
    EXPECT_EQ(dashboard()->control("picAPP", 3)->BackColor(), want.colors.rowSelectedBack);
    // The panel colour 255 reaches the selected row's text, a settings label and a toolbar
    // caption. The update link keeps the fixed link colour.
    EXPECT_EQ(dashboard()->control("lblWIDGET", 3)->ForeColor(), 255);
    EXPECT_EQ(dashboard()->control("lablSETTINGS", 1)->ForeColor(), 255);
    EXPECT_EQ(dashboard()->control("lblTBAR", 1)->ForeColor(), 255);
    EXPECT_EQ(dashboard()->control("lblUPDATE")->ForeColor(), kDashboardLinkColor);
    EXPECT_EQ(dashboard()->control<Label>("laabBOX", 3)->BackColor(), want.colors.toolbarBoxBack);
    // The resize themed no widget; only the ThemeRefresh call below does that.
    EXPECT_TRUE(WidgetStandIn::themed().isEmpty()) << WidgetStandIn::themed().join(' ').toStdString();

    dashboard()->ThemeRefresh();
    EXPECT_TRUE(WidgetStandIn::themed().contains("fclc_IDX"));
    EXPECT_FALSE(WidgetStandIn::themed().contains("ftim_IDX"));
}

TEST_F(DashboardWindow, ToolbarHoverFramesTheBoxAndTheLeaveCheckResetsIt)
{
    dashboard()->Show();
    auto* box = dashboard()->control<Label>("laabBOX", 3);
    auto* frame = dashboard()->control<Shape>("shpBORDER");
    // Moves the cursor far off the dashboard, so the leave check on the timer tick finds the
    // cursor outside the box.
    QCursor::setPos(QPoint(-500, -500));
    emit dashboard()->control<Label>("lblTBAR", 3)->MouseMove(0, 0, 0, 0);
    // Hovering caption 3 fills its box; the other boxes stay transparent.
    EXPECT_EQ(box->BackStyle(), 1);
    EXPECT_EQ(dashboard()->control<Label>("laabBOX", 0)->BackStyle(), 0);
    EXPECT_TRUE(frame->Visible());
    // The frame is two pixels larger than the box on each side; the comparison allows one twip of
    // rounding.
    const double p2 = 2 * Twips::perPixelX();
    EXPECT_NEAR(frame->Left(), box->Left() - p2, 1);
    EXPECT_NEAR(frame->Width(), box->Width() + 2 * p2, 1);

    // Runs the leave check at once instead of waiting for the timer.
    emit dashboard()->control<Timer>("tmrBOX")->Tick();
    EXPECT_EQ(box->BackStyle(), 0);
    EXPECT_FALSE(frame->Visible());
    EXPECT_EQ(box->BackColor(), DashboardBoxColor(ThemeSettings));
    EXPECT_FALSE(dashboard()->control<Timer>("tmrBOX")->Enabled());  // nothing more to watch
}

// Every toolbar item shows its own picture: 40 pixels for the square items, 16 for the
// two half-height ones.
TEST_F(DashboardWindow, EachToolbarItemHasItsOwnIcon)
{
    // There is one image per design toolbar item, looked up by that item's index.
    const QList<Image*> icons = dashboard()->controls<Image>("imgBTN");
    ASSERT_EQ(icons.size(), qsizetype(DashboardDesign::Toolbar.size()));
    for (const DashboardDesign::ToolbarItem& item : DashboardDesign::Toolbar) {
        const QPixmap picture = dashboard()->control<Image>("imgBTN", item.index)->Picture();
        const int side = item.smallIcon ? 16 : 40;
        EXPECT_EQ(picture.size(), QSize(side, side)) << "item " << item.index;
        for (Image* other : icons) {
            if (other->Index() != item.index) {
                // Compares pixels, not pixmap handles, so two copies of one picture would still
                // fail.
                EXPECT_NE(picture.toImage(), other->Picture().toImage()) << item.index << " " << other->Index();
            }
        }
    }
}

TEST_F(DashboardWindow, HomeClockFollowsTheClockStyle)
{
    const QString clock = RegistryBaseKey() + "falc_SET\\Details";
    struct Case { const char* modern; const char* h24; const char* secs; const char* ampm; const char* pattern; bool extras; };
    // In the modern style the seconds and am/pm go to labels of their own, shown by their flags.
    // Otherwise they are part of the clock text, which ends in a space. The last case shows that
    // "True" and "False" are read as flags too.
    const Case cases[] = {
        {"1", "1", "1", "1", R"(^\d\d:\d\d$)", true},
        {"0", "1", "0", "0", R"(^\d\d:\d\d $)", false},
        {"0", "0", "1", "1", R"(^([1-9]|1[0-2]):\d\d:\d\d (AM|PM) $)", false},
        {"True", "False", "1", "0", R"(^([1-9]|1[0-2]):\d\d$)", true},
    };
    // After a load the widgets timer is already enabled, with a 55 ms interval.
    dashboard()->Load();
    auto* timer = dashboard()->control<Timer>("tmrWIDGETS");
    EXPECT_TRUE(timer->Enabled());
    EXPECT_EQ(timer->Interval(), 55);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.modern) + c.h24 + c.secs + c.ampm);
        RegistryValueSet(Hive::CurrentUser, clock, "Style-modern", c.modern);
        RegistryValueSet(Hive::CurrentUser, clock, "Style-24Hour", c.h24);
        RegistryValueSet(Hive::CurrentUser, clock, "Style-secs-show", c.secs);
        RegistryValueSet(Hive::CurrentUser, clock, "Style-ampm-show", c.ampm);
        emit timer->Tick();
        const QString shown = dashboard()->control<Label>("lblPANECLOCK")->Caption();
        EXPECT_TRUE(QRegularExpression(c.pattern).match(shown).hasMatch()) << shown.toStdString();
        const QString seconds = dashboard()->control<Label>("lblSECS")->Caption();
        EXPECT_EQ(seconds.isEmpty(), !c.extras);
        if (c.extras) {
            EXPECT_EQ(dashboard()->control("lblSECS")->Visible(), ClockFlagRead(c.secs));
            EXPECT_EQ(dashboard()->control("lblSTYLE")->Visible(), ClockFlagRead(c.ampm));
        }
    }
    // A custom date pattern of "mmmm" makes the bar date show the full month name in the current
    // locale.
    RegistryValueSet(Hive::CurrentUser, clock, "date-default", "False");
    RegistryValueSet(Hive::CurrentUser, clock, "date-default-custom", "mmmm");
    emit timer->Tick();
    EXPECT_EQ(dashboard()->control<Label>("lblBARDATE")->Caption(), QLocale().monthName(QDate::currentDate().month()));
    // The weather labels keep their design texts until the weather form fills them.
    EXPECT_EQ(dashboard()->control<Label>("lblNUMBERDESC")->Caption(), "Weather loading");
    EXPECT_EQ(dashboard()->control<Label>("lblLOCATION")->Caption(), "Home");
}

namespace {

// Counts the paints of a window's controls.
class ControlPaints : public QObject {
public:
    // Watches every event in the application, since the controls are separate widgets. Destroying
    // the object removes the filter, so a block scope bounds the counting.
    explicit ControlPaints(Form* window) : m_window(window) { qApp->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Counts only paints of controls that belong to the watched form.
        if (event->type() == QEvent::Paint)
            if (auto* c = qobject_cast<Control*>(watched); c && c->form() == m_window)
                ++paints;
        // Returning false lets every event through unchanged.
        return false;
    }

private:
    Form* m_window;
};

}  // namespace

// The Home clock wakes when its second changes and shows the time at once when the
// dashboard is shown or a setting changed; a tick with nothing new reads no setting and
// paints nothing, and a hidden dashboard does not tick at all.
TEST_F(DashboardWindow, HomeClockTicksOnTheSecondAndRestsWhileHidden)
{
    // Fixed at 50 ms before the second changes, so the first tick after showing comes within 50
    // ms.
    qint64 now = QDateTime(QDate(2021, 9, 12), QTime(13, 7, 9, 950), Qt::UTC).toMSecsSinceEpoch();
    WallClockSet([&now] { return now; });
    const auto caption = [](const char* name) { return dashboard()->control<Label>(name)->Caption(); };
    auto* timer = dashboard()->control<Timer>("tmrWIDGETS");
    // -1 means no tick is scheduled: a loaded dashboard that is not shown does not tick.
    EXPECT_EQ(timer->nextTickIn(), -1);  // loaded, not shown

    dashboard()->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dashboard()));
    // Showing fills the clock at once, without waiting for a tick.
    EXPECT_EQ(caption("lblPANECLOCK"), "13:07");
    EXPECT_EQ(caption("lblSECS"), "09");
    EXPECT_LE(timer->nextTickIn(), 50);

    QApplication::processEvents();
    {
        // A tick within the same second must read no setting and repaint no control of the
        // dashboard.
        const quint64 reads = SettingsChanges::reads();
        ControlPaints paints(dashboard());
        emit timer->Tick();
        QApplication::processEvents();
        EXPECT_EQ(SettingsChanges::reads(), reads);
        EXPECT_EQ(paints.paints, 0);
    }

    // Moves the clock to the whole second, so the next tick shows "10" and schedules the next one
    // about a second away.
    now += 50;
    EXPECT_TRUE(QTest::qWaitFor([&] { return caption("lblSECS") == "10"; }, 10000));
    EXPECT_GT(timer->nextTickIn(), 900);

    // A setting written shows without waiting for the next second.
    // The events waiting are handled at once, long before the next second's tick.
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "falc_SET\\Details", "Style-24Hour", "0");
    QApplication::processEvents();
    EXPECT_EQ(caption("lblPANECLOCK"), "1:07");

    // Hidden, the dashboard's timer stops: no tick comes, however long it stays hidden.
    dashboard()->hide();
    EXPECT_EQ(timer->nextTickIn(), -1);
    // Two seconds pass while hidden, yet no tick is scheduled and the seconds label keeps its old
    // value.
    now += 2000;
    QApplication::processEvents();
    EXPECT_EQ(timer->nextTickIn(), -1);
    EXPECT_EQ(caption("lblSECS"), "10");
    dashboard()->Show();
    // Showing again catches up at once to the current second, 12.
    EXPECT_EQ(caption("lblSECS"), "12");
    // Restores the real clock for the tests that follow.
    WallClockSet({});
}

namespace {

// The pixels of a pane that a label's drawing changes: the pane rendered with and without it.
QRect inkOf(QWidget* pane, Control* label)
{
    // Renders the pane twice, with and without the label, and unions the pixels that differ. The
    // result is the bounding box of the label's ink; it is empty if the label draws nothing.
    const QImage with = pane->grab().toImage();
    label->hide();
    const QImage without = pane->grab().toImage();
    // Shows the label again, so the measurement leaves the pane as it was.
    label->show();
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

}  // namespace

// "Tessa" and "rine" read as one word: one baseline (neither has a descender, so the ink's
// bottom rows meet) and no overlap, in fonts whose ascents differ.
TEST_F(DashboardWindow, TitleHalvesShareABaselineInAnyFont)
{
    dashboard()->Show();
    auto* pane = dashboard()->control("pfrHOME");
    Control* first = dashboard()->control("lttTITLE");
    Control* second = dashboard()->control("lttTITLE2");
    for (const char* family : {"DejaVu Sans", "Liberation Serif", "DejaVu Sans Mono"}) {
        SCOPED_TRACE(family);
        for (Control* half : {first, second})
            half->setFontName(family);
        // Applies the new font and re-lays out the two halves before they are measured.
        dashboard()->ThemeRefresh();
        const QRect a = inkOf(pane, first), b = inkOf(pane, second);
        ASSERT_FALSE(a.isEmpty());
        ASSERT_FALSE(b.isEmpty());
        // The ink bottoms must agree to within one pixel, and the first half must end before the
        // second begins.
        EXPECT_NEAR(a.bottom(), b.bottom(), 1);
        EXPECT_LT(a.right(), b.left());
    }
}
