// Start-up of the whole program, measured from outside: each iteration starts this program
// again as a child process that runs the start procedure exactly as the application does
// (fonts, palette, Main with the theme), on its own fresh settings and program folders.
// The child notes the monotonic clock when the dashboard has loaded (hidden) and when the
// first widget window is shown, and its resident memory at both moments; the parent
// subtracts the moment just before it started the child. Time and memory are medians
// over the iterations; the reported time is that of the first widget shown.
//
//   bench_startup                         the benchmarks
//   bench_startup --child                 one start-up (used by the benchmarks)
#include "core/ProgramStart.h"
#include "core/SettingsStore.h"
#include "forms/Form.h"
#include "platform/Fonts.h"
#include "platform/RegistryStore.h"
#include "platform/SystemColors.h"
#include "theme/ThemeSettings.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>
#include <vector>

using namespace tess;

namespace {

qint64 monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

qint64 residentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return qint64(resident) * sysconf(_SC_PAGESIZE);
}

const QStringList kWidgetWindows{"falc_IDX", "fclc_IDX", "fcln_IDX", "fnte_IDX",
                                 "fstw_IDX", "ftim_IDX", "fwbd_IDX", "fwth_IDX"};

// Notes the first widget window that is shown.
class FirstWidgetWatch : public QObject {
public:
    qint64 shownNs = -1;
    qint64 shownRss = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (shownNs < 0 && event->type() == QEvent::Show && kWidgetWindows.contains(watched->objectName())
            && qobject_cast<Form*>(watched)) {
            shownNs = monotonicNs();
            shownRss = residentBytes();
        }
        return false;
    }
};

int childStartUp(int argc, char** argv)
{
    const qint64 enteredNs = monotonicNs();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tessarine");
    QApplication::setQuitOnLastWindowClosed(false);
    FirstWidgetWatch watch;
    app.installEventFilter(&watch);
    Fonts::registerApplicationFonts();
    SystemColors::applyPalette(app.palette());
    const qint64 readyNs = monotonicNs();

    qint64 dashboardNs = -1, dashboardRss = -1;
    if (Form* dashboard = Form::byName("mdb_IDX"))
        QObject::connect(dashboard, &Form::loaded, [&] {
            dashboardNs = monotonicNs();
            dashboardRss = residentBytes();
        });
    Main({.enginesCreate = {}, .themeLoad = ThemeSettingsLoad});
    std::printf("%lld %lld %lld %lld %lld %lld\n", static_cast<long long>(dashboardNs),
                static_cast<long long>(dashboardRss), static_cast<long long>(watch.shownNs),
                static_cast<long long>(watch.shownRss), static_cast<long long>(enteredNs),
                static_cast<long long>(readyNs));
    std::fflush(stdout);
    FormRegistry::destroyAll();
    return 0;
}

struct StartUp {
    double dashboardMs = -1, widgetMs = -1, dashboardMiB = -1, widgetMiB = -1;
    double mainMs = -1;    // main() entered: loading the executable and its libraries
    double readyMs = -1;   // the application object, fonts and palette ready: Main begins
};

StartUp runChild(const QString& config, const QString& home)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TESSARINE_CONFIG", config);
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("TESSARINE_HOME", home);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 startNs = monotonicNs();
    child.start(QCoreApplication::applicationFilePath(), {"--child"});
    child.waitForFinished(60'000);
    long long values[6] = {-1, -1, -1, -1, -1, -1};
    const QByteArray out = child.readAllStandardOutput();
    if (std::sscanf(out.constData(), "%lld %lld %lld %lld %lld %lld", &values[0], &values[1], &values[2], &values[3],
                    &values[4], &values[5]) != 6)
        return {};
    const auto ms = [&](long long ns) { return ns < 0 ? -1.0 : double(ns - startNs) / 1e6; };
    const auto mib = [](long long bytes) { return bytes < 0 ? -1.0 : double(bytes) / (1024.0 * 1024.0); };
    return {ms(values[0]), ms(values[2]), mib(values[1]), mib(values[3]), ms(values[4]), ms(values[5])};
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One start-up with the stored start choice; startLoad names the start-load values that
// are "True" (the widgets open at the last exit).
void BM_StartUp(benchmark::State& state, const char* choice, QStringList startLoad)
{
    QTemporaryDir root;
    const QString config = root.path() + "/config", home = root.path() + "/home";
    {
        RegistryStore store(config);
        const QString base = RegistryBaseKey();
        store.createKey(Hive::CurrentUser, base + "msg_WIZ\\Details");
        store.setValue(Hive::CurrentUser, base + "msg_WIZ\\Details", "Program-Choice", RegistryValue::fromString(choice));
        store.createKey(Hive::CurrentUser, base + "mdb_SET\\Details");
        for (const QString& value : startLoad)
            store.setValue(Hive::CurrentUser, base + "mdb_SET\\Details", value, RegistryValue::fromString("True"));
    }
    std::vector<double> dashboard, widget, dashboardMem, widgetMem, mainEntered, ready;
    for (auto _ : state) {
        const StartUp s = runChild(config, home);
        if (s.dashboardMs < 0) {
            state.SkipWithError("the start-up did not report");
            break;
        }
        state.SetIterationTime((s.widgetMs >= 0 ? s.widgetMs : s.dashboardMs) / 1000.0);
        dashboard.push_back(s.dashboardMs);
        widget.push_back(s.widgetMs);
        dashboardMem.push_back(s.dashboardMiB);
        widgetMem.push_back(s.widgetMiB);
        mainEntered.push_back(s.mainMs);
        ready.push_back(s.readyMs);
    }
    state.counters["main_entered_ms"] = median(mainEntered);
    state.counters["main_procedure_from_ms"] = median(ready);
    state.counters["dashboard_loaded_ms"] = median(dashboard);
    state.counters["first_widget_ms"] = median(widget);
    state.counters["rss_at_dashboard_MiB"] = median(dashboardMem);
    state.counters["rss_at_widget_MiB"] = median(widgetMem);
}
BENCHMARK_CAPTURE(BM_StartUp, clock_alone, "0", QStringList{})
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUp, dashboard_with_two_widgets, "8", QStringList{"Start-Load-Clock", "Start-Load-Weather"})
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return childStartUp(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
