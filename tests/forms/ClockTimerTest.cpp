// Timers that follow the clock: they wake on the next whole period of the wall clock, at
// once when their window is shown or a setting changed, and never while it is hidden.
#include "SampleForms.h"
#include "support/TestEnvironment.h"

#include "forms/WallClock.h"
#include "platform/RegistryStore.h"
#include "platform/SettingsChanges.h"

#include <QApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <ctime>

using namespace tess;

namespace {

// 2021-09-12 13:07:09.950 UTC
constexpr qint64 kAlmostTen = 1631452029950;

class ClockTimer : public ::testing::Test {
protected:
    void SetUp() override
    {
        WallClockSet([this] { return now; });
        f = form<frm_SAMPLE>();
        timer = f->control<Timer>("tmrTICK");
        timer->followClock(1000);
        timer->setEnabled(true);
    }
    void TearDown() override
    {
        WallClockSet({});
        FormRegistry::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qint64 now = kAlmostTen;
    frm_SAMPLE* f = nullptr;
    Timer* timer = nullptr;
};

}  // namespace

TEST_F(ClockTimer, WakesOnTheNextSecondAndOnlyWhileShown)
{
    // Loaded but never shown: the timer does not run, so no tick can come.
    EXPECT_EQ(timer->nextTickIn(), -1);
    QApplication::processEvents();
    EXPECT_EQ(f->ticks, 0);

    f->Show();
    EXPECT_EQ(f->ticks, 1);  // shown: at once
    EXPECT_GT(timer->nextTickIn(), 0);
    EXPECT_LE(timer->nextTickIn(), 50);  // the rest of the second

    now += 50;  // the boundary
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->ticks == 2; }, 10000));
    EXPECT_GT(timer->nextTickIn(), 900);  // then the whole next second

    // Hidden: the timer stops, so the seconds that pass bring no tick.
    f->hide();
    EXPECT_EQ(timer->nextTickIn(), -1);
    now += 5000;
    QApplication::processEvents();
    EXPECT_EQ(timer->nextTickIn(), -1);
    EXPECT_EQ(f->ticks, 2);

    timer->setEnabled(false);
    f->Show();
    EXPECT_EQ(f->ticks, 2);  // switched off
    EXPECT_EQ(timer->nextTickIn(), -1);
    timer->setEnabled(true);
    EXPECT_GT(timer->nextTickIn(), 0);
}

TEST_F(ClockTimer, ASettingChangeRefreshesOnceFromTheEventLoop)
{
    now = kAlmostTen + 50;  // the next second is a whole second away
    f->Show();
    const int shown = f->ticks;
    RegistryStore& store = RegistryStore::instance();
    store.createKey(Hive::CurrentUser, "SOFTWARE\\Test");
    store.setValue(Hive::CurrentUser, "SOFTWARE\\Test", "a", RegistryValue::fromString("1"));
    store.setValue(Hive::CurrentUser, "SOFTWARE\\Test", "b", RegistryValue::fromString("2"));
    EXPECT_EQ(f->ticks, shown);  // not inside the writer's call
    // The refresh comes from the event loop, long before the next second.
    QApplication::processEvents();
    EXPECT_EQ(f->ticks, shown + 1);  // the writes together: one tick
    // Writing a value it already has changes nothing.
    store.setValue(Hive::CurrentUser, "SOFTWARE\\Test", "b", RegistryValue::fromString("2"));
    QApplication::processEvents();
    EXPECT_EQ(f->ticks, shown + 1);

    // A hidden window is not woken by settings either.
    f->hide();
    store.setValue(Hive::CurrentUser, "SOFTWARE\\Test", "a", RegistryValue::fromString("3"));
    QApplication::processEvents();
    EXPECT_EQ(f->ticks, shown + 1);
}

TEST_F(ClockTimer, AHandlerWritingSettingsDoesNotWakeItself)
{
    RegistryStore& store = RegistryStore::instance();
    store.createKey(Hive::CurrentUser, "SOFTWARE\\Test");
    int n = 0;
    QObject::connect(timer, &Timer::Tick, timer, [&] {
        store.setValue(Hive::CurrentUser, "SOFTWARE\\Test", "count", RegistryValue::fromString(QString::number(++n)));
    });
    now = kAlmostTen + 50;  // the next second is a whole second away
    f->Show();
    // A refresh the handler's own write asked for would come from the event loop.
    QApplication::processEvents();
    EXPECT_EQ(f->ticks, 1);
}

TEST(WallClock, LocalTimeFollowsTheInjectedClockAndTheZone)
{
    WallClockSet([] { return kAlmostTen; });
    const QDateTime now = WallClockNow();
    EXPECT_EQ(now.toMSecsSinceEpoch(), kAlmostTen);
    EXPECT_EQ(now.time(), QDateTime::fromMSecsSinceEpoch(kAlmostTen).time());  // the test zone
    EXPECT_EQ(WallClockMSecs(), kAlmostTen);
    WallClockSet({});
    EXPECT_LE(std::abs(WallClockMSecs() - QDateTime::currentMSecsSinceEpoch()), 1000);
}

// The offset is looked up again when the minute changes, so a change to summer time shows
// on the first tick of the new minute.
TEST(WallClock, SummerTimeStartsOnTheMinuteItChanges)
{
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    ::tzset();
    qint64 now = QDateTime(QDate(2021, 3, 28), QTime(0, 59, 59, 500), Qt::UTC).toMSecsSinceEpoch();
    WallClockSet([&now] { return now; });
    EXPECT_EQ(WallClockNow().time(), QTime(1, 59, 59, 500));
    now += 500;
    EXPECT_EQ(WallClockNow().time(), QTime(3, 0));
    WallClockSet({});
    qputenv("TZ", zone);
    ::tzset();
}
