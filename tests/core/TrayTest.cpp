#include "core/TrayMessages.h"
#include "core/mdb_TRY.h"
#include "core/mlib_MSG.h"
#include "core/MessageTable.h"
#include "forms/Form.h"

#include <QSignalSpy>
#include <QTest>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

using namespace tess;

TEST(TrayMessages, NamesAndActionsByNumber)
{
    using A = TrayAction;
    struct Case { int number; const char* name; A action; };
    const Case cases[] = {
        {512, "MOUSEMOVE", A::None},         {513, "LBUTTONDOWN", A::None},      {514, "LBUTTONUP", A::None},
        {515, "LBUTTONDBLCLK", A::DashboardShow},                                {516, "RBUTTONDOWN", A::None},
        {517, "RBUTTONUP", A::ContextMenu},  {518, "RBUTTONDBLCLK", A::ThemeEditor},
        {519, "MBUTTONDOWN", A::None},       {520, "MBUTTONUP", A::None},        {521, "MBUTTONDBLCLK", A::None},
        {511, "OTHER...511", A::None},       {600, "OTHER...600", A::None},      {0, "OTHER...0", A::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrayMessageGet(c.number), (TrayMessage{c.name, c.action})) << c.number;
}

TEST(TrayMessages, QtsActivationsAsMessages)
{
    // Each reason maps to the "up" or double-click message of its button. A single left click is
    // 514 (LBUTTONUP), so by TrayMessageGet it does nothing.
    EXPECT_EQ(TrayMessageFromReason(QSystemTrayIcon::Trigger), 514);
    EXPECT_EQ(TrayMessageFromReason(QSystemTrayIcon::DoubleClick), 515);
    EXPECT_EQ(TrayMessageFromReason(QSystemTrayIcon::Context), 517);
    EXPECT_EQ(TrayMessageFromReason(QSystemTrayIcon::MiddleClick), 520);
    EXPECT_EQ(TrayMessageFromReason(QSystemTrayIcon::Unknown), 0);
}

namespace {

const DesignTable kPlain{.window = {.caption = "Dashboard", .clientWidth = 3000, .clientHeight = 2000}};

class DashboardStandIn : public Form {
public:
    DashboardStandIn() : Form("mdb_IDX", kPlain) {}
};

class Tray : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Other tests of this program replace these windows with stand-ins of their own.
        FormRegistry::add("mdb_TRY", [] { return new mdb_TRY; });
        FormRegistry::add("mdb_IDX", [] { return new DashboardStandIn; });
        tray = static_cast<mdb_TRY*>(Form::byName("mdb_TRY"));
        dashboard = Form::byName("mdb_IDX");
    }
    void TearDown() override
    {
        // The empty probe drops this test's lambda, which may capture a local that no longer
        // exists.
        TrayAreaProbeSet({});
        delete tray;
        delete dashboard;
        FormRegistry::add("mdb_IDX", {});
    }

    mdb_TRY* tray = nullptr;
    Form* dashboard = nullptr;
};

}  // namespace

TEST_F(Tray, WithoutANotificationAreaWatchingTheDashboardShowsIt)
{
    if (QSystemTrayIcon::isSystemTrayAvailable())
        GTEST_SKIP() << "this desktop has a notification area";
    dashboard->Load();
    tray->Load();
    EXPECT_FALSE(tray->isVisible());
    EXPECT_EQ(tray->Tooltip(), "Tessarine");
    EXPECT_FALSE(tray->IconShown());
    EXPECT_FALSE(dashboard->isVisible());
    // Setting fICONFORM through the property system has the same effect as setfICONFORM: with no
    // icon, the watched window is shown so it stays reachable.
    tray->setProperty("fICONFORM", QVariant::fromValue<QObject*>(dashboard));
    EXPECT_TRUE(dashboard->isVisible());
}

TEST_F(Tray, ANotificationAreaThatAppearsLaterGetsTheIcon)
{
    bool area = false;
    // The probe reads `area` by reference, so the tray sees the change made below when it probes
    // again.
    TrayAreaProbeSet([&area] { return area; });
    dashboard->Load();
    tray->Load();
    tray->setfICONFORM(dashboard);
    EXPECT_FALSE(tray->IconShown());
    EXPECT_TRUE(dashboard->isVisible());  // reachable meanwhile
    area = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return tray->IconShown(); }, 10'000));
}

TEST_F(Tray, ADoubleClickBringsTheDashboardBackInNormalState)
{
    TrayAreaProbeSet([] { return true; });
    dashboard->Load();
    tray->Load();
    QSignalSpy clicks(tray, &mdb_TRY::Click);
    dashboard->Show();
    // State 1 before hiding; the double click must bring the dashboard back in state 0.
    dashboard->setWindowState(1);
    dashboard->Hide();
    // The icon reports the user's clicks as Qt's desktop integration gives them: a double
    // click arrives after the single click it began with.
    auto* icon = tray->findChild<QSystemTrayIcon*>();
    ASSERT_NE(icon, nullptr);
    emit icon->activated(QSystemTrayIcon::MiddleClick);
    emit icon->activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(dashboard->isVisible());
    emit icon->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(dashboard->isVisible());
    EXPECT_EQ(dashboard->WindowState(), 0);
    QStringList names;
    for (const QList<QVariant>& click : clicks)
        names << click[0].toString();
    // Click carries the message name of every activation, including those that trigger no action.
    EXPECT_EQ(names, (QStringList{"MBUTTONUP", "LBUTTONUP", "LBUTTONDBLCLK"}));
}

TEST_F(Tray, TheTrayEndsWithTheWatchedWindow)
{
    dashboard->Load();
    tray->Load();
    tray->setfICONFORM(dashboard);
    EXPECT_EQ(tray->fICONFORM(), dashboard);
    // Unloading the watched dashboard unloads the tray and takes its icon away.
    dashboard->Unload();
    EXPECT_FALSE(tray->isLoaded());
    EXPECT_FALSE(tray->IconShown());
}

TEST(MessageEntryPoints, WithoutABoxEveryQuestionIsClosedUnanswered)
{
    // With no box installed, MessageAsk returns the cancel answer instead of waiting, and
    // MessageShow returns at once.
    EXPECT_EQ(MessageAsk(1), kAnswerCancel);
    MessageShow(3);  // returns at once
}
