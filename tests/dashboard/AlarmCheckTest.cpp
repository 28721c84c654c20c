/*
 * Drives the alarm check of the mdb_STR store form with a clock and sound player supplied by the
 * fixture, and checks what rings and what the pop-up shows. Presets are written to the current
 * user's alarm section, then the store is loaded or refreshed. Each tickAt moves the fixture clock
 * and emits the alarm timer's Tick directly, so a pass runs at once. The falc_POP form and the
 * sound player both append to one static log, giving each test a single ordered record of bells,
 * files and pop-ups. The duringBell hook lets a test act inside the pass while the bell rings.
 */
#include "dashboard/AlarmPresets.h"
#include "dashboard/mdb_STR.h"

#include "core/SettingsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tess;

// The alarm pop-up as the store form reaches it: by name, through AlarmShow.
class falc_POP : public Form {
    Q_OBJECT
public:
    falc_POP() : Form(QStringLiteral("falc_POP"), design()) {}
    // Q_INVOKABLE makes the method callable by name through Qt's meta-object system, without the
    // caller including this class.
    Q_INVOKABLE void AlarmShow(const QString& time, const QString& message)
    {
        log() << "pop-up " + time + " " + message;
    }
    static QStringList& log()
    {
        // A function-local static shared by the pop-up and the sound player. It outlives each
        // test, so SetUp clears it.
        static QStringList lines;
        return lines;
    }

private:
    static const DesignTable& design()
    {
        static const DesignTable table{};
        return table;
    }
};
TESS_REGISTER_FORM(falc_POP)

namespace {

mdb_STR* store() { return form<mdb_STR>(); }

// Turns an ISO 8601 UTC text with milliseconds into milliseconds since the epoch, the unit of the
// clock handed to the store.
qint64 at(const char* utc) { return QDateTime::fromString(QString::fromLatin1(utc), Qt::ISODateWithMs).toMSecsSinceEpoch(); }

void stored(const QString& name, const QString& value)
{
    RegistryValueSet(Hive::CurrentUser, AlarmSection(), name, value);
}

class AlarmCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        falc_POP::log().clear();
        now = at("2026-06-01T07:14:59.950Z");
        // The store reads the time only through this lambda. A pass therefore sees whatever now
        // holds at that moment, including changes made inside duringBell.
        store()->AlarmClockSet([this] { return now; });
        AlarmSoundPlayerSet([this](const AlarmSound& sound) {
            falc_POP::log() << (sound.bell ? QStringLiteral("bell") : "file " + sound.path);
            // The hook runs only for the bell, never for a sound file.
            if (sound.bell && duringBell)
                duringBell();
        });
    }
    void TearDown() override
    {
        // Clears the player before the forms go, because its lambda captures this fixture.
        AlarmSoundPlayerSet({});
        FormRegistry::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void tickAt(const char* utc)
    {
        now = at(utc);
        // Emitting Tick by hand runs the check at once with now as the time, instead of waiting
        // for the timer's interval.
        emit store()->control<Timer>("tmrALARM")->Tick();
    }

    qint64 now = 0;
    std::function<void()> duringBell;
};

}  // namespace

// Presets due together ring one after another; the pop-up keeps every message of the pass.
TEST_F(AlarmCheck, PlaysTheBellThenShowsThePopUpForEachDuePresetLowerFirst)
{
    // Preset 3 is stored before preset 1, so the firing order must come from the preset number and
    // not from storage order.
    stored(AlarmUseName(3), "1");
    stored(AlarmTimeName(3), "07:15:00");
    stored(AlarmMessageName(3), "Cake");
    stored(AlarmUseName(1), "1");
    stored(AlarmTimeName(1), "07:15:00");
    stored(AlarmMessageName(1), "Tea");
    store()->Load();

    tickAt("2026-06-01T07:15:00.050Z");
    // A second tick in the same second must not ring the presets again.
    tickAt("2026-06-01T07:15:00.150Z");

    // The second pop-up shows every message of the pass so far, joined by a newline with the lower
    // preset first.
    EXPECT_EQ(falc_POP::log(), QStringList({"bell", "pop-up 07:15:00 Tea", "bell", "pop-up 07:15:00 Tea\nCake"}));
}

TEST_F(AlarmCheck, StartsAWavFileOncePerOccurrence)
{
    stored(AlarmTypeName(), "False");
    stored(AlarmOtherSoundName(), "/sounds/wake.wav");
    stored(AlarmUseName(0), "1");
    stored(AlarmTimeName(0), "07:15:00");
    store()->Load();

    // Fifteen ticks run from 07:15:00.050 to 07:15:01.450. The arguments split ms into whole
    // seconds and three-digit milliseconds, so 1250 gives 07:15:01.250.
    for (int ms = 50; ms < 1500; ms += 100)
        tickAt(QStringLiteral("2026-06-01T07:15:0%1.%2Z").arg(ms / 1000).arg(ms % 1000, 3, 10, QLatin1Char('0')).toLatin1());

    // No message was stored, so the pop-up text ends with the time and a space.
    EXPECT_EQ(falc_POP::log(), QStringList({"file /sounds/wake.wav", "pop-up 07:15:00 "}));
}

TEST_F(AlarmCheck, ATickDuringTheBellDoesNothingAndLeavesTheLastCheck)
{
    stored(AlarmUseName(0), "1");
    stored(AlarmTimeName(0), "07:15:00");
    stored(AlarmMessageName(0), "first");
    stored(AlarmUseName(2), "1");
    stored(AlarmTimeName(2), "07:30:00");
    stored(AlarmMessageName(2), "second");
    store()->Load();
    duringBell = [this] {
        // Cleared first so that neither the nested tick nor a later bell runs the hook again.
        duringBell = nullptr;
        // The bell rings on; meanwhile the timer ticks, here at the second preset's time.
        tickAt("2026-06-01T07:30:00.050Z");
        // The alarm timer's own ticks, which must do nothing during the bell.
        QSignalSpy ticks(store()->control<Timer>("tmrALARM"), &Timer::Tick);
        // Waits up to 10 s for two real timer ticks, which arrive while the pass is still inside
        // the sound player.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 2; }, 10000));
    };

    tickAt("2026-06-01T07:15:00.050Z");
    EXPECT_EQ(falc_POP::log(), QStringList({"bell", "pop-up 07:15:00 first"}));

    // The pass after the bell still sees the second preset's time since the last check.
    tickAt("2026-06-01T07:30:00.350Z");
    EXPECT_EQ(falc_POP::log(), QStringList({"bell", "pop-up 07:15:00 first", "bell", "pop-up 07:30:00 second"}));
}

TEST_F(AlarmCheck, AnExitDuringTheBellEndsThePass)
{
    for (int i : {0, 1}) {
        stored(AlarmUseName(i), "1");
        stored(AlarmTimeName(i), "07:15:00");
    }
    store()->Load();
    // Unloading from inside the first bell must stop the pass before the pop-up and before preset
    // 1 rings.
    duringBell = [] { store()->Unload(); };

    tickAt("2026-06-01T07:15:00.050Z");

    EXPECT_EQ(falc_POP::log(), QStringList({"bell"}));
}

TEST_F(AlarmCheck, UsesThePresetsAsTheyWereWhenThePassBegan)
{
    stored(AlarmUseName(0), "1");
    stored(AlarmTimeName(0), "07:15:00");
    stored(AlarmMessageName(0), "before");
    stored(AlarmUseName(1), "1");
    stored(AlarmTimeName(1), "07:15:00");
    stored(AlarmMessageName(1), "kept");
    store()->Load();
    duringBell = [] {
        // Saved in the editor while the first bell rings.
        stored(AlarmMessageName(1), "after");
        stored(AlarmUseName(1), "0");
        // The refresh runs inside the pass, yet the later bell and pop-up show that preset 1 is
        // used as it was read when the pass began.
        store()->AlarmRefresh();
    };

    tickAt("2026-06-01T07:15:00.050Z");

    EXPECT_EQ(falc_POP::log(), QStringList({"bell", "pop-up 07:15:00 before", "bell", "pop-up 07:15:00 before\nkept"}));
}

TEST_F(AlarmCheck, TimerRunsOnlyWhileAPresetIsOn)
{
    auto* timer = store()->control<Timer>("tmrALARM");
    // The timer ticks every 100 ms and stays off until a preset is switched on. AlarmRefresh
    // re-reads the stored rows and switches the timer.
    EXPECT_EQ(timer->Interval(), 100);
    EXPECT_FALSE(timer->Enabled());

    stored(AlarmUseName(4), "1");
    store()->AlarmRefresh();
    EXPECT_TRUE(timer->Enabled());

    stored(AlarmUseName(4), "0");
    store()->AlarmRefresh();
    EXPECT_FALSE(timer->Enabled());
}

TEST_F(AlarmCheck, RefreshReadsTheStoredRows)
{
    struct Row {
        const char* use;
        const char* time;
        int value;
        const char* selected;
    };
    // nullptr: nothing stored.
    const Row rows[] = {
        {"1", "07:15:00", 1, "07:15:00"},  {"True", "23:45:00", 0, "23:45:00"}, {"2", "7:15:00", 0, "00:00:00"},
        {"1.0", "07:10:00", 1, "00:00:00"}, {"yes", "", 0, "00:00:00"},        {nullptr, nullptr, 0, "00:00:00"},
    };
    // Only non-null fields are written, so row 5 has nothing stored.
    for (int i = 0; i < 6; ++i) {
        if (rows[i].use)
            stored(AlarmUseName(i), rows[i].use);
        if (rows[i].time)
            stored(AlarmTimeName(i), rows[i].time);
    }
    store()->Load();
    // Only "1" and "1.0" tick the box; "True", "2" and "yes" leave it clear. A time is selected
    // only when it matches a list entry's exact text. The text 7:15:00 without the leading zero,
    // 07:10:00 and an empty text all fall back to 00:00:00.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store()->control<CheckBox>("chkSET", i)->Value(), rows[i].value);
        EXPECT_EQ(store()->control<ComboBox>("cboTIME", i)->Text(), rows[i].selected);
    }

    // Values missing at a later refresh keep what the row holds.
    store()->control<ComboBox>("cboTIME", 5)->setListIndex(30);
    store()->control<TextBox>("txtMESSAGE", 5)->setText("Tea");
    store()->AlarmRefresh();
    EXPECT_EQ(store()->control<ComboBox>("cboTIME", 5)->Text(), "07:30:00");
    EXPECT_EQ(store()->control<TextBox>("txtMESSAGE", 5)->Text(), "Tea");
}

TEST(AlarmSoundChoice, OnlyAFalseTextChoosesTheFile)
{
    // Only texts read as false choose the file: False in either case, 0 and 0.0. Empty text, -1
    // and any other word keep the bell.
    const std::pair<const char*, bool> cases[] = {
        {"True", true}, {"", true}, {"1", true}, {"-1", true}, {"loud", true},
        {"False", false}, {"false", false}, {"0", false}, {"0.0", false},
    };
    for (const auto& [text, bell] : cases)
        EXPECT_EQ(AlarmBellRead(QString::fromLatin1(text)), bell) << text;
}

#include "AlarmCheckTest.moc"
