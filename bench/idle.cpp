// The program at rest. Each benchmark starts this program again as a child process that
// starts up as the application does (Main on its own fresh settings), waits until start-up
// has settled, and then measures itself over the given seconds of idle event loop: CPU
// time from getrusage, and wake-ups a second from its voluntary context switches. States:
//
//   dashboard  the dashboard alone
//   hidden     the dashboard hidden, no widget open
//   widgets    the dashboard with all eight widgets reopened
//   hovered    as widgets, after the pointer crossed the side list and the toolbar
//   bare       a bare Qt program with one empty window, for comparison
//
//   bench_idle [--benchmark_filter=...]       the benchmarks (IDLE_SECONDS, default 60)
//   bench_idle --child <state> <seconds>      one measurement (used by the benchmarks)
#include "core/ProgramStart.h"
#include "core/SettingsStore.h"
#include "dashboard/WidgetTable.h"
#include "forms/Form.h"
#include "platform/Fonts.h"
#include "platform/RegistryStore.h"
#include "platform/SystemColors.h"
#include "theme/ThemeSettings.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

using namespace tess;

namespace {

struct Usage {
    double cpuSeconds = 0;
    long voluntarySwitches = 0;
};

Usage usageNow()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_nvcsw};
}

void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Moves the pointer over a control the way the window system reports it, then away.
void hover(QWidget* control)
{
    if (!control)
        return;
    const QPoint inside(3, 3);
    QCursor::setPos(control->mapToGlobal(inside));
    QMouseEvent move(QEvent::MouseMove, inside, control->mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}

int child(int argc, char** argv)
{
    const QByteArray state = argv[2];
    const int seconds = std::atoi(argv[3]);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QWidget bareWindow;
    if (state == "bare") {
        bareWindow.resize(300, 200);
        bareWindow.show();
    } else {
        QApplication::setApplicationName("Tessarine");
        Fonts::registerApplicationFonts();
        SystemColors::applyPalette(app.palette());
        Main({.enginesCreate = {}, .themeLoad = ThemeSettingsLoad});
        Form::setProgramStarted(true);
        Form* dashboard = Form::byName("mdb_IDX");
        if (state == "hidden")
            dashboard->hide();
        if (state == "hovered") {
            runFor(200);
            hover(dashboard->findControl("picAPP", 3));
            hover(dashboard->findControl("lblTBAR", 3));
            QCursor::setPos(-1000, -1000);
        }
    }
    runFor(2000);  // start-up settles; hover checks see the pointer gone
    const Usage before = usageNow();
    runFor(seconds * 1000);
    const Usage after = usageNow();
    std::printf("%.6f %ld\n", after.cpuSeconds - before.cpuSeconds, after.voluntarySwitches - before.voluntarySwitches);
    std::fflush(stdout);
    FormRegistry::destroyAll();
    return 0;
}

void BM_Idle(benchmark::State& state, const char* which)
{
    const int seconds = qEnvironmentVariableIntValue("IDLE_SECONDS") > 0 ? qEnvironmentVariableIntValue("IDLE_SECONDS") : 60;
    QTemporaryDir root;
    const QString config = root.path() + "/config", home = root.path() + "/home";
    {
        RegistryStore store(config);
        const QString base = RegistryBaseKey();
        store.createKey(Hive::CurrentUser, base + "msg_WIZ\\Details");
        store.setValue(Hive::CurrentUser, base + "msg_WIZ\\Details", "Program-Choice", RegistryValue::fromString("8"));
        store.createKey(Hive::CurrentUser, base + StartLoadSection());
        if (std::strcmp(which, "widgets") == 0 || std::strcmp(which, "hovered") == 0)
            for (const WidgetInfo& w : WidgetTable())
                store.setValue(Hive::CurrentUser, base + StartLoadSection(), w.startLoadValue,
                               RegistryValue::fromString("True"));
    }
    for (auto _ : state) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!env.contains("QT_QPA_PLATFORM"))
            env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TESSARINE_CONFIG", config);
        env.insert("XDG_CONFIG_HOME", config);
        env.insert("TESSARINE_HOME", home);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--child", which, QString::number(seconds)});
        child.waitForFinished((seconds + 60) * 1000);
        double cpu = -1;
        long switches = -1;
        if (std::sscanf(child.readAllStandardOutput().constData(), "%lf %ld", &cpu, &switches) != 2) {
            state.SkipWithError("the child did not report");
            break;
        }
        state.counters["cpu_percent"] = 100.0 * cpu / seconds;
        state.counters["wakeups_per_s"] = double(switches) / seconds;
    }
}
BENCHMARK_CAPTURE(BM_Idle, bare, "bare")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Idle, dashboard, "dashboard")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Idle, hidden, "hidden")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Idle, widgets, "widgets")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Idle, hovered, "hovered")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 3 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
