// The dashboard: one ThemeRefresh with all eight widgets open (the dashboard's layout and
// colours, then every widget re-themed), and the CPU the idle program takes over 60 s with
// the dashboard shown and hidden (its 55 ms Home clock keeps ticking either way), from the
// process's own accounting.
#include "ProgramBench.h"
#include "dashboard/mdb_IDX.h"

using namespace tess;
using tess::bench::idleCpuPercent;

namespace {

// Counts the paint events the application's widgets receive.
class PaintCount : public QObject {
public:
    PaintCount() { qApp->installEventFilter(this); }
    ~PaintCount() override { qApp->removeEventFilter(this); }
    qint64 paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void BM_ThemeRefreshAllWidgetsOpen(benchmark::State& state)
{
    mdb_IDX* dashboard = form<mdb_IDX>();
    dashboard->Show();
    for (int i = 0; i < 8; ++i)
        if (!dashboard->control<Menu>("mnuWIDGETS", i)->Checked())
            dashboard->mnuWIDGETS_Click(i);
    QApplication::processEvents();
    // Alternate two themes, so every call repaints what a theme change repaints; the
    // paints the refresh asked for are done within the call, as the event loop does them
    // right after it.
    const qint32 colours[] = {13855252, 4227327};
    int n = 0;
    PaintCount count;
    for (auto _ : state) {
        ThemeSettings.MainColor = colours[n++ % 2];
        dashboard->ThemeRefresh();
        QApplication::processEvents();
    }
    state.counters["paints"] = benchmark::Counter(double(count.paints), benchmark::Counter::kAvgIterations);
    ThemeSettings = ThemeSettingsDefaults();
}
BENCHMARK(BM_ThemeRefreshAllWidgetsOpen)->Unit(benchmark::kMillisecond);

// One Home clock tick with the dashboard shown: the clock's handler as its timer runs it.
void BM_HomeClockTickShown(benchmark::State& state)
{
    mdb_IDX* dashboard = form<mdb_IDX>();
    dashboard->Show();
    QApplication::processEvents();
    Timer* clock = dashboard->control<Timer>("tmrWIDGETS");
    for (auto _ : state)
        emit clock->Tick();
}
BENCHMARK(BM_HomeClockTickShown)->Unit(benchmark::kMicrosecond);

// Percent of one core over `seconds` of idle event loop.
void BM_IdleCpu(benchmark::State& state)
{
    mdb_IDX* dashboard = form<mdb_IDX>();
    dashboard->Load();
    for (int i = 0; i < 8; ++i)
        if (dashboard->control<Menu>("mnuWIDGETS", i)->Checked())
            dashboard->mnuWIDGETS_Click(i);
    if (state.range(0))
        dashboard->Show();
    else
        dashboard->hide();
    const int seconds = int(state.range(1));
    for (auto _ : state)
        state.counters["cpu_percent"] = idleCpuPercent(seconds);
}
BENCHMARK(BM_IdleCpu)->Args({1, 60})->Args({0, 60})->ArgNames({"shown", "seconds"})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return tess::bench::programBenchMain(argc, argv); }
