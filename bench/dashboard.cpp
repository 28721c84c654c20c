// The dashboard: one ThemeRefresh with all eight widgets open (the dashboard's layout and
// colours, then every widget re-themed), and the CPU the idle program takes over 60 s with
// the dashboard shown and hidden (its 55 ms Home clock keeps ticking either way), from the
// process's own accounting.
#include "IdleCpu.h"
#include "dashboard/mdb_IDX.h"
#include "dashboard/mdb_STR.h"
#include "forms/FormRegistry.h"
#include "platform/Fonts.h"
#include "theme/ThemeSettings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tess;

namespace {

void BM_ThemeRefreshAllWidgetsOpen(benchmark::State& state)
{
    mdb_IDX* dashboard = form<mdb_IDX>();
    dashboard->Show();
    for (int i = 0; i < 8; ++i)
        if (!dashboard->control<Menu>("mnuWIDGETS", i)->Checked())
            dashboard->mnuWIDGETS_Click(i);
    QApplication::processEvents();
    // Alternate two themes, so every call repaints what a theme change repaints.
    const qint32 colours[] = {13855252, 4227327};
    int n = 0;
    for (auto _ : state) {
        ThemeSettings.MainColor = colours[n++ % 2];
        dashboard->ThemeRefresh();
    }
    ThemeSettings = ThemeSettingsDefaults();
}
BENCHMARK(BM_ThemeRefreshAllWidgetsOpen)->Unit(benchmark::kMillisecond);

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
    for (auto _ : state)
        state.counters["cpu_percent"] = bench::idleCpuPercent(int(state.range(1)));
}
BENCHMARK(BM_IdleCpu)->Args({1, 60})->Args({0, 60})->ArgNames({"shown", "seconds"})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    QTemporaryDir home;
    qputenv("TESSARINE_CONFIG", config.path().toUtf8());
    qputenv("TESSARINE_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Fonts::registerApplicationFonts();
    ThemeSettingsLoad();
    form<mdb_STR>()->Load();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FormRegistry::destroyAll();
    return 0;
}
