// The time widgets: the clock's tick when nothing it shows changed and at a second change
// (modern and classic), its layout pass and its paint events at rest; the stopwatch's tick,
// which repaints only its text over the kept gradient, beside a tick that repaints the whole
// body (gradient and text); the countdown's tick; the idle CPU of the whole program with each
// widget open, at rest and running, beside none open; and how far the shown values stray from
// the clock over 60 s of running with every core busy and the event loop blocked for 5 s.
#include "ProgramBench.h"
#include "core/ProgramGlobals.h"
#include "core/SettingsStore.h"
#include "dashboard/mdb_IDX.h"
#include "forms/WallClock.h"
#include "platform/BootClock.h"
#include "platform/SystemColors.h"
#include "theme/ColorBlend.h"
#include "theme/GradientPainter.h"
#include "theme/ThemeColors.h"
#include "widgets/time/CountdownSteps.h"
#include "widgets/time/StopwatchCount.h"
#include "widgets/time/falc_IDX.h"
#include "widgets/time/fstw_IDX.h"
#include "widgets/time/ftim_IDX.h"

#include <QLabel>
#include <QPainter>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

using namespace tess;

namespace {

void storeStyle(const char* name, const char* text)
{
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + QStringLiteral("falc_SET\\Details"),
                     QString::fromLatin1(name), QString::fromLatin1(text));
}

qint64 g_wall = QDateTime(QDate(2026, 12, 13), QTime(13, 7, 9)).toMSecsSinceEpoch();
qint64 g_boot = 1'000'000;

falc_IDX* clockShown(bool modern)
{
    storeStyle("Style-modern", modern ? "1" : "0");
    falc_IDX* clock = form<falc_IDX>();
    clock->Show();
    QApplication::processEvents();
    return clock;
}

// A tick within the same second: the second and the style are as last shown.
void BM_ClockTickQuiet(benchmark::State& state)
{
    WallClockSet([] { return g_wall; });
    falc_IDX* clock = clockShown(state.range(0) != 0);
    clock->ClockRefresh();
    for (auto _ : state)
        clock->ClockRefresh();
    clock->Unload();
    WallClockSet({});
}
BENCHMARK(BM_ClockTickQuiet)->Arg(1)->Arg(0)->ArgNames({"modern"});

// A tick at a new second: the texts built, the changed captions written and painted.
void BM_ClockTickSecond(benchmark::State& state)
{
    WallClockSet([] { return g_wall; });
    falc_IDX* clock = clockShown(state.range(0) != 0);
    for (auto _ : state) {
        g_wall += 1000;
        clock->ClockRefresh();
        QApplication::processEvents();
    }
    clock->Unload();
    WallClockSet({});
}
BENCHMARK(BM_ClockTickSecond)->Arg(1)->Arg(0)->ArgNames({"modern"});

// One layout pass of the clock.
void BM_ClockLayout(benchmark::State& state)
{
    falc_IDX* clock = clockShown(true);
    for (auto _ : state)
        clock->ClockResize();
    clock->Unload();
}
BENCHMARK(BM_ClockLayout);

// Paint events a second of the clock's widgets, shown, over 10 s of real time.
class PaintCounter : public QObject {
public:
    QWidget* window = nullptr;
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window)
            ++paints;
        return false;
    }
};

void BM_ClockPaintsAtRest(benchmark::State& state)
{
    falc_IDX* clock = clockShown(state.range(0) != 0);
    PaintCounter counter;
    counter.window = clock;
    for (auto _ : state) {
        QApplication::processEvents();
        qApp->installEventFilter(&counter);
        QEventLoop loop;
        QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
        loop.exec();
        qApp->removeEventFilter(&counter);
        state.counters["paints_per_second"] = counter.paints / 10.0;
    }
    clock->Unload();
}
BENCHMARK(BM_ClockPaintsAtRest)->Arg(1)->Arg(0)->ArgNames({"modern"})->Iterations(1)->Unit(benchmark::kSecond);

// The stopwatch's tick, a tenth later each time: its text over the kept gradient.
void BM_StopwatchTick(benchmark::State& state)
{
    BootClockSet([] { return g_boot; });
    fstw_IDX* stopwatch = form<fstw_IDX>();
    stopwatch->Show();
    stopwatch->lblSTART_Click();
    QApplication::processEvents();
    for (auto _ : state) {
        g_boot += 100;
        stopwatch->tmrSTOPWATCH_Timer();
        QApplication::processEvents();
    }
    stopwatch->Unload();
    BootClockSet({});
}
BENCHMARK(BM_StopwatchTick);

// The same tick repainting the whole body: the gradient painted anew, the text printed, the
// whole body repainted.
void BM_StopwatchTickWholeBody(benchmark::State& state)
{
    fstw_IDX* stopwatch = form<fstw_IDX>();
    stopwatch->Show();
    QApplication::processEvents();
    PictureBox* body = stopwatch->control<PictureBox>("pfrPANEL");
    const ThemeValues& t = ThemeSettings;
    qint64 elapsed = 0;
    for (auto _ : state) {
        elapsed += 100;
        QImage& image = body->image();
        GradientFill(image, float(t.PanelAngle), ColorBlend(t.MainColor, kThemeDarkGrey, 555 - t.MainContrast),
                     ColorBlend(t.MainColor, kThemeWindowBack, 255 - t.MainContrast));
        QPainter p(&image);
        p.setFont(body->font());
        p.setPen(SystemColors::toQColor(body->ForeColor()));
        const QFontMetrics metrics(body->font());
        p.drawText((image.width() - metrics.horizontalAdvance(QStringLiteral("00:00:00"))) / 2,
                   (image.height() - metrics.height()) / 2 + metrics.ascent(), StopwatchText(elapsed));
        p.end();
        body->update();
        QApplication::processEvents();
    }
    stopwatch->Unload();
}
BENCHMARK(BM_StopwatchTickWholeBody);

// The countdown's tick, a second later each time (a long duration, so it never ends).
void BM_CountdownTick(benchmark::State& state)
{
    BootClockSet([] { return g_boot; });
    ftim_IDX* countdown = form<ftim_IDX>();
    countdown->Show();
    countdown->control<TextBox>("txtHRS")->setText(QStringLiteral("99"));
    countdown->lblBTNSTART_Click();
    QApplication::processEvents();
    for (auto _ : state) {
        g_boot += 1000;
        countdown->tmrSTARTPLAY_Timer();
        QApplication::processEvents();
    }
    countdown->lblBTNSTART_Click();
    countdown->lblBTNSTOP_Click();
    countdown->Unload();
    BootClockSet({});
}
BENCHMARK(BM_CountdownTick);

// Percent of one core over 60 s of the idle program, the dashboard hidden (its Home clock
// ticks all the same), with one time widget open: 0 none, 1 clock, 2 stopwatch ready,
// 3 stopwatch running, 4 countdown ready, 5 countdown running.
void BM_IdleCpu(benchmark::State& state)
{
    mdb_IDX* dashboard = form<mdb_IDX>();
    dashboard->Load();
    dashboard->hide();
    const int which = int(state.range(0));
    Form* open = nullptr;
    if (which == 1)
        open = clockShown(true);
    if (which == 2 || which == 3) {
        auto* stopwatch = form<fstw_IDX>();
        stopwatch->Show();
        if (which == 3)
            stopwatch->lblSTART_Click();
        open = stopwatch;
    }
    if (which == 4 || which == 5) {
        auto* countdown = form<ftim_IDX>();
        countdown->Show();
        countdown->control<TextBox>("txtHRS")->setText(QStringLiteral("5"));
        if (which == 5)
            countdown->lblBTNSTART_Click();
        open = countdown;
    }
    for (auto _ : state)
        state.counters["cpu_percent"] = bench::idleCpuPercent(60);
    if (open)
        open->Unload();
}
BENCHMARK(BM_IdleCpu)->DenseRange(0, 5)->ArgNames({"widget"})->Iterations(1)->Unit(benchmark::kSecond);

// The floor for a running stopwatch: a bare Qt window whose label shows the elapsed time in
// tenths from a precise 100 ms timer, measured the same way (the program's hidden dashboard
// loaded beside it, as above).
void BM_IdleCpuBareLabel(benchmark::State& state)
{
    mdb_IDX* dashboard = form<mdb_IDX>();
    dashboard->Load();
    dashboard->hide();
    QWidget window;
    window.resize(300, 120);
    QLabel label(&window);
    label.setGeometry(20, 20, 200, 40);
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &label,
                     [&] { label.setText(StopwatchText(elapsed.elapsed() / 100 * 100)); });
    window.show();
    tick.start(100);
    for (auto _ : state)
        state.counters["cpu_percent"] = bench::idleCpuPercent(60);
}
BENCHMARK(BM_IdleCpuBareLabel)->Iterations(1)->Unit(benchmark::kSecond);

// 60 s of stopwatch and countdown running with every core kept busy and the event loop
// blocked for 5 s at 30 s: the shown values against the clock, in display steps (tenths of a
// second for the stopwatch, seconds for the countdown).
void BM_RunningAccuracy(benchmark::State& state)
{
    std::atomic<bool> busy{true};
    std::vector<std::thread> burners;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
        burners.emplace_back([&busy] {
            volatile unsigned long spin = 0;
            while (busy.load(std::memory_order_relaxed))
                spin = spin + 1;
        });
    auto* stopwatch = form<fstw_IDX>();
    auto* countdown = form<ftim_IDX>();
    stopwatch->Show();
    countdown->Show();
    countdown->control<TextBox>("txtMIN")->setText(QStringLiteral("02"));
    for (auto _ : state) {
        const qint64 started = BootClockMs();
        stopwatch->lblSTART_Click();
        countdown->lblBTNSTART_Click();
        QEventLoop loop;
        QTimer::singleShot(30'000, [] { QThread::msleep(5000); });
        QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
        loop.exec();
        const qint64 ran = BootClockMs() - started;
        const QString shown = stopwatch->shownText();
        const int minutes = shown.section(u':', 0, 0).toInt();
        const double seconds = shown.section(u':', 1).section(u'.', 0, 0).toInt()
                               + shown.section(u'.', 1).toInt() / 60.0;
        state.counters["stopwatch_steps_off"] = (ran / 100.0) - (minutes * 60 + seconds) * 10;
        const CountdownTime left{countdown->control<TextBox>("txtHRS")->Text().toLongLong(),
                                 countdown->control<TextBox>("txtMIN")->Text().toLongLong(),
                                 countdown->control<TextBox>("txtSECS")->Text().toLongLong()};
        state.counters["countdown_steps_off"] = double(120 - left.totalSeconds()) - ran / 1000.0;
    }
    busy = false;
    for (std::thread& t : burners)
        t.join();
    stopwatch->Unload();
    countdown->Unload();
}
BENCHMARK(BM_RunningAccuracy)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    return tess::bench::programBenchMain(argc, argv, [] {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ProgramGlobalsSet();
    });
}
