#include "WidgetStandIns.h"

#include "core/SettingsStore.h"
#include "dashboard/WidgetTable.h"
#include "dashboard/mdb_IDX.h"
#include "dashboard/msg_WIZ.h"
#include "support/RealInput.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace tess;

namespace {

// Registry section read back by storedChoice; the cases loop writes raw strings here before it
// loads the wizard.
const QString kChoiceKey = RegistryBaseKey() + "msg_WIZ\\Details";

msg_WIZ* wizard() { return static_cast<msg_WIZ*>(Form::byName("msg_WIZ")); }
mdb_IDX* dashboard() { return form<mdb_IDX>(); }
OptionButton* option(int index) { return wizard()->control<OptionButton>("optUSE", index); }
QString storedChoice() { return RegistryValueGet(Hive::CurrentUser, kChoiceKey, "Program-Choice", "<none>"); }

QString startLoad(int index)
{
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + StartLoadSection(),
                            WidgetTable()[size_t(index)].startLoadValue, "<none>");
}

void letsStart() { tess::test::clickOn(wizard()->control("btnStart")); }

// Opens widget `index` through the dashboard, as the user would.
void openWidget(int index)
{
    dashboard()->Show();
    tess::test::clickOn(dashboard()->control("picAPP", index));
    tess::test::clickOn(dashboard()->control("btnOPENW"));
}

class Wizard : public ::testing::Test {
protected:
    void SetUp() override
    {
        WidgetStandIn::registerAll();
        dashboard()->Load();
    }
    void TearDown() override
    {
        // sendPostedEvents with DeferredDelete runs pending deleteLater calls now, because no
        // event loop runs between tests.
        FormRegistry::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

TEST_F(Wizard, OffersNineChoicesWithTheStoredOneSelected)
{
    wizard()->Load();
    EXPECT_EQ(wizard()->Caption(), "Setup - Tessarine");
    EXPECT_EQ(wizard()->control<Label>("lablINST")->Caption(), "Installation Almost Complete");
    EXPECT_TRUE(wizard()->control<Label>("lblNOTE")->Caption().startsWith("Before you start using Tessarine,"));
    EXPECT_EQ(wizard()->control<CommandButton>("btnStart")->Caption(), "Let's Sta&rt");
    const char* captions[] = {"A&larm Clock", "&Calculator", "Calen&dar", "No&tes",      "&Stopwatch",
                              "Ti&mer",       "&Whiteboard", "Weat&her",  "Use &all Widgets"};
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(option(i)->Caption(), captions[i]);
    EXPECT_FALSE(wizard()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(wizard()->windowFlags() & Qt::WindowMaximizeButtonHint);
    wizard()->Unload();

    struct Case { const char* stored; int selected; };
    // Anything but 0 to 8 (the program writes nothing else) selects the dashboard.
    const Case cases[] = {{nullptr, 8}, {"3", 3}, {"0", 0}, {"7", 7}, {"8", 8}, {"-1", 8}, {"9", 8}, {"two", 8}};
    for (const Case& c : cases) {
        if (c.stored)
            RegistryValueSet(Hive::CurrentUser, kChoiceKey, "Program-Choice", c.stored);
        wizard()->Load();
        for (int i = 0; i <= 8; ++i)
            EXPECT_EQ(option(i)->Value(), i == c.selected) << "stored " << (c.stored ? c.stored : "nothing") << ", option " << i;
        EXPECT_EQ(wizard()->Choice(), c.selected);
        wizard()->Unload();
    }
}

TEST_F(Wizard, ClosingItStoresTheSelectionAndOpensNothing)
{
    wizard()->Show();
    option(1)->setValue(true);
    wizard()->close();
    EXPECT_FALSE(wizard()->isLoaded());
    EXPECT_EQ(storedChoice(), "1");
    // An empty log shows that closing the window neither unloaded nor showed any widget.
    EXPECT_TRUE(WidgetStandIn::log().isEmpty());
    EXPECT_FALSE(dashboard()->isVisible());
}

TEST_F(Wizard, StartClosesEveryWidgetAndOpensTheOneChosenAlone)
{
    openWidget(0);
    openWidget(3);
    dashboard()->Show();
    // Clearing after the setup opens leaves only what Start itself causes in the log.
    WidgetStandIn::log().clear();

    wizard()->Show();
    option(7)->setValue(true);
    letsStart();

    EXPECT_FALSE(wizard()->isLoaded());
    EXPECT_EQ(storedChoice(), "7");
    // Both open widgets are unloaded before the chosen widget is shown.
    EXPECT_EQ(WidgetStandIn::log(), QStringList({"unload falc_IDX", "unload fnte_IDX", "show fwth_IDX"}));
    EXPECT_EQ(startLoad(0), "False");
    EXPECT_EQ(startLoad(3), "False");
    EXPECT_EQ(startLoad(7), "True");
    EXPECT_TRUE(WidgetStandIn::of(7)->isVisible());
    EXPECT_FALSE(dashboard()->isVisible());
    EXPECT_EQ(dashboard()->IndxSel(), 7);
}

TEST_F(Wizard, StartWithAllWidgetsShowsTheDashboard)
{
    wizard()->Show();
    letsStart();
    EXPECT_EQ(storedChoice(), "8");
    EXPECT_TRUE(WidgetStandIn::log().isEmpty());
    EXPECT_TRUE(dashboard()->isVisible());
    EXPECT_EQ(dashboard()->IndxSel(), 8);
}

TEST_F(Wizard, AWidgetThatKeepsItsWorkStaysOpen)
{
    openWidget(6);
    // keepOpen vetoes the unload query, so Start must leave widget 6 loaded with its start-load
    // flag still True.
    WidgetStandIn::of(6)->keepOpen = true;
    wizard()->Show();
    option(2)->setValue(true);
    letsStart();
    EXPECT_TRUE(WidgetStandIn::of(6)->isLoaded());
    EXPECT_EQ(startLoad(6), "True");
    EXPECT_TRUE(WidgetStandIn::of(2)->isVisible());
    WidgetStandIn::of(6)->keepOpen = false;
}
