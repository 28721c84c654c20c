// The alarm check: one pass with six presets on and none due (beside a pass that formats
// the time and reads each row's time text, as comparing texts would); from a WAV preset's
// time to the pop-up shown, the first time (the pop-up loads) and later (it is open); the
// idle CPU of the whole program over 60 s with six presets on and the pop-up open, beside
// presets off; and the longest gap between two Home clock ticks while the bell plays,
// beside the same wait without a bell.
#include "ProgramBench.h"
#include "core/SettingsStore.h"
#include "dashboard/AlarmPresets.h"
#include "dashboard/mdb_IDX.h"
#include "platform/SoundPlayer.h"

#include <QDateTime>
#include <QTime>

using namespace tess;
using tess::bench::idleCpuPercent;

namespace {

mdb_STR* store() { return form<mdb_STR>(); }

// Six presets on at the given quarter hours, or all off.
void presetsStore(bool on, const QStringList& times = {"03:00:00", "03:15:00", "03:30:00", "03:45:00", "04:00:00", "04:15:00"})
{
    for (int i = 0; i < kAlarmPresetCount; ++i) {
        RegistryValueSet(Hive::CurrentUser, AlarmSection(), AlarmUseName(i), on ? "1" : "0");
        RegistryValueSet(Hive::CurrentUser, AlarmSection(), AlarmTimeName(i), times.value(i, "03:00:00"));
        RegistryValueSet(Hive::CurrentUser, AlarmSection(), AlarmMessageName(i), QStringLiteral("Preset %1").arg(i));
    }
    store()->AlarmRefresh();
}

void tick() { emit store()->control<Timer>("tmrALARM")->Tick(); }

// The real clock at noon: nothing is due.
void BM_AlarmPassNothingDue(benchmark::State& state)
{
    const qint64 noon = QDateTime(QDate(2026, 6, 1), QTime(12, 0)).toMSecsSinceEpoch();
    QElapsedTimer elapsed;
    elapsed.start();
    store()->AlarmClockSet([&] { return noon + elapsed.elapsed(); });
    presetsStore(true);
    for (auto _ : state)
        tick();
    store()->AlarmClockSet({});
}
BENCHMARK(BM_AlarmPassNothingDue);

// The peer: per preset, the current time formatted "hh:mm:ss" and compared with the
// row's selected time text.
void BM_TextComparePass(benchmark::State& state)
{
    presetsStore(true);
    for (auto _ : state) {
        int matches = 0;
        for (int i = 0; i < kAlarmPresetCount; ++i) {
            if (store()->control<CheckBox>("chkSET", i)->Value() != 1)
                continue;
            const QString now = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
            matches += store()->control<ComboBox>("cboTIME", i)->Text() == now;
        }
        benchmark::DoNotOptimize(matches);
    }
}
BENCHMARK(BM_TextComparePass);

// From the tick at a WAV preset's time to the pop-up shown; range(0): 1 the pop-up loads
// (first showing), 0 it is open already (a later alarm).
void BM_WavPresetToPopUp(benchmark::State& state)
{
    SoundPlayer::setOutputForTesting(SoundPlayer::Output::None);
    RegistryValueSet(Hive::CurrentUser, AlarmSection(), AlarmTypeName(), "False");
    RegistryValueSet(Hive::CurrentUser, AlarmSection(), AlarmOtherSoundName(), "/nonexistent/wake.wav");
    // Each pass is a day later, 50 ms after the preset's time: a new occurrence.
    qint64 now = QDateTime(QDate(2026, 5, 31), QTime(7, 15, 0, 50)).toMSecsSinceEpoch();
    store()->AlarmClockSet([&] { return now - 1000; });
    presetsStore(true, {"07:15:00"});
    store()->AlarmClockSet([&] { return now; });
    Form* popUp = Form::byName("falc_POP");
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(0))
            popUp->Unload();
        QApplication::processEvents();
        now += 24 * 3600 * 1000;
        state.ResumeTiming();
        tick();
        benchmark::DoNotOptimize(popUp->isVisible());
    }
    if (!popUp->isVisible())
        state.SkipWithError("the pop-up was not shown");
    popUp->Unload();
    store()->AlarmClockSet({});
    RegistryValueSet(Hive::CurrentUser, AlarmSection(), AlarmTypeName(), "True");
    SoundPlayer::setOutputForTesting(SoundPlayer::Output::Detect);
}
BENCHMARK(BM_WavPresetToPopUp)->Arg(1)->Arg(0)->ArgName("first")->Unit(benchmark::kMicrosecond);

// Percent of one core over 60 s of the idle program (dashboard hidden, its Home clock
// ticking) with six presets on, none due, and the pop-up open; range(0) 0: presets off.
void BM_IdleCpuWithAlarms(benchmark::State& state)
{
    form<mdb_IDX>()->Load();
    presetsStore(state.range(0) != 0);
    Form* popUp = Form::byName("falc_POP");
    if (state.range(0))
        callByName(popUp, "AlarmShow", {"07:15:00", "Tea"});
    for (auto _ : state) {
        state.counters["cpu_percent"] = idleCpuPercent(60);
        state.counters["alarm_timer_on"] = store()->control<Timer>("tmrALARM")->Enabled();
    }
    popUp->Unload();
    presetsStore(false);
}
BENCHMARK(BM_IdleCpuWithAlarms)->Arg(1)->Arg(0)->ArgName("presets_on")->Iterations(1)->Unit(benchmark::kSecond);

// The longest gap in milliseconds between two ticks of the dashboard's Home clock while a
// due preset rings the bell (range(0) 1), or during a plain wait as long as the bell took
// (0).
void BM_HomeClockGapDuringBell(benchmark::State& state)
{
    static qint64 bellMs = 3000;
    mdb_IDX* dashboard = form<mdb_IDX>();
    dashboard->Show();
    SoundPlayer::setOutputForTesting(SoundPlayer::Output::Assume);
    qint64 now = QDateTime(QDate(2026, 6, 1), QTime(7, 14, 59)).toMSecsSinceEpoch();
    store()->AlarmClockSet([&] { return now; });
    presetsStore(true, {"07:15:00"});
    QElapsedTimer clock;
    qint64 last = -1;
    qint64 longest = 0;
    QObject::connect(dashboard->control<Timer>("tmrWIDGETS"), &Timer::Tick, store(), [&] {
        const qint64 t = clock.elapsed();
        if (last >= 0)
            longest = std::max(longest, t - last);
        last = t;
    });
    for (auto _ : state) {
        QApplication::processEvents();
        now += 1000;
        clock.start();
        last = -1;
        longest = 0;
        if (state.range(0)) {
            tick();
            bellMs = clock.elapsed();
        } else {
            QEventLoop loop;
            QTimer::singleShot(int(bellMs), &loop, &QEventLoop::quit);
            loop.exec();
        }
        state.counters["longest_gap_ms"] = double(longest);
        state.counters["wait_ms"] = double(clock.elapsed());
    }
    Form::byName("falc_POP")->Unload();
    store()->AlarmClockSet({});
    presetsStore(false);
    SoundPlayer::setOutputForTesting(SoundPlayer::Output::Detect);
}
BENCHMARK(BM_HomeClockGapDuringBell)->Arg(1)->Arg(0)->ArgName("bell")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return tess::bench::programBenchMain(argc, argv); }
