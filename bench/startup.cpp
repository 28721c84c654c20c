// Start-up of the whole program, measured from outside: each iteration starts this program
// again as a child process that runs the start procedure exactly as the application does
// (window icon, fonts, palette, style, picture limits, Main with the spell and print
// engines and the theme), on its own fresh settings
// and program folders.
// The child notes the monotonic clock when the dashboard has loaded (hidden), when the
// first widget window is shown and when every window shown at start (the dashboard and
// the widgets reopened) has drawn itself once, and its resident memory at the first two
// moments; the parent subtracts the moment just before it started the child. Time and
// memory are medians over the iterations; the reported time is that of everything drawn.
// The child also counts how often the shown windows paint, up to a short quiet time after
// everything has drawn: under a window manager every activation and every window uncovered
// costs a paint of its own. The windows keep the least sizes they find in the settings, so
// every start after the first takes them as found, and so the captions' measures; the first
// start on a machine (and one after the program or the fonts installed changed) searches
// and makes them: measured apart.
// Each iteration also starts a plain Qt window (an empty widget of a small widget's size,
// shown and drawn once) as a child of its own, just before the program: the reference the
// program's start is measured against on the same machine, in the same run
// (times_plain_window: the medians' ratio of everything drawn). Each widget window opened
// at start reports its show time, from the first control its load builds to its show
// (show_falc_ms and so on: medians).
// Beside each wall time the child notes the CPU time it has used up to everything drawn
// (its own accounting: user and system, all threads, loading its libraries included):
// on a busy machine wall times swing with the other work, CPU time much less
// (all_drawn_cpu_ms, plain_window_drawn_cpu_ms and their ratio cpu_times_plain_window),
// with their quartiles and those of each iteration's ratio (cpu_ratio_q1 ... _q3) for the
// spread, and split into user and system time, with the minor page faults taken.
//
//   bench_startup                         the benchmarks, offscreen
//   STARTUP_PLATFORM=xcb bench_startup    the same on the X display of DISPLAY (run it
//                                         under a window manager to count its part)
//   bench_startup --child                 one start-up (used by the benchmarks)
//   bench_startup --child-plain           one start of the plain Qt window
//   ... --child --until-drawn             a start that ends as soon as everything has drawn
//   ... --child-plain --until-drawn       (for a profiler or an instruction count that
//                                         should hold the start alone: perf stat, callgrind)
//   bench_startup --settings FOLDER       writes the settings of the start with the dashboard
//                                         and all eight widgets into FOLDER, to profile one
//                                         start: TESSARINE_CONFIG=FOLDER bench_startup --child
#include "core/ProgramIcon.h"
#include "core/ProgramStart.h"
#include "core/SettingsStore.h"
#include "forms/Form.h"
#include "platform/Fonts.h"
#include "platform/PictureRead.h"
#include "platform/RegistryStore.h"
#include "platform/StylePalettes.h"
#include "platform/SystemColors.h"
#include "printing/SpellEngine.h"
#include "printing/cls_PRN.h"
#include "theme/ThemeSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/resource.h>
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

// Notes the first widget window that is shown, and the moment every window shown so far
// has drawn itself once (a window draws when the window system first exposes it).
class StartWatch : public QObject {
public:
    qint64 shownNs = -1;
    qint64 shownRss = -1;
    qint64 drawnNs = -1;
    qint64 drawnCpuUs = -1;  // the CPU time used up to then
    // The same split into the time run in the program (user) and in the kernel on its
    // behalf (system: mapping libraries, page faults, system calls), and the minor page
    // faults taken up to then.
    qint64 drawnUserUs = -1, drawnSystemUs = -1, drawnFaults = -1;
    int windowPaints = 0;
    QSet<QObject*> shown, drawn;
    // Per widget window (in kWidgetWindows' order): when its load began building it (the
    // first control added to it; the window object itself holds only its layout before)
    // and when it was shown.
    qint64 buildNs[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    qint64 showNs[8] = {-1, -1, -1, -1, -1, -1, -1, -1};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // The window has drawn when anything in it paints (window-system windows get
            // paint events too: only widgets count).
            auto* widget = qobject_cast<QWidget*>(watched);
            if (!widget)
                return false;
            QObject* window = widget->window();
            if (widget == window && shown.contains(window))
                ++windowPaints;
            if (shown.contains(window) && !drawn.contains(window)) {
                drawn.insert(window);
                if (drawn.size() == shown.size()) {
                    drawnNs = monotonicNs();
                    rusage usage{};
                    getrusage(RUSAGE_SELF, &usage);
                    const auto us = [](const timeval& t) { return qint64(t.tv_sec) * 1'000'000 + t.tv_usec; };
                    drawnUserUs = us(usage.ru_utime);
                    drawnSystemUs = us(usage.ru_stime);
                    drawnCpuUs = drawnUserUs + drawnSystemUs;
                    drawnFaults = usage.ru_minflt;
                }
            }
            return false;
        }
        if (event->type() == QEvent::ChildAdded) {
            const qsizetype w = kWidgetWindows.indexOf(watched->objectName());
            if (w >= 0 && buildNs[w] < 0 && static_cast<QChildEvent*>(event)->child()->isWidgetType())
                buildNs[w] = monotonicNs();
            return false;
        }
        if (event->type() == QEvent::Show && qobject_cast<Form*>(watched) && static_cast<QWidget*>(watched)->isWindow()) {
            shown.insert(watched);
            if (const qsizetype w = kWidgetWindows.indexOf(watched->objectName()); w >= 0 && showNs[w] < 0)
                showNs[w] = monotonicNs();
            if (shownNs < 0 && kWidgetWindows.contains(watched->objectName())) {
                shownNs = monotonicNs();
                shownRss = residentBytes();
            }
        } else if (event->type() == QEvent::Hide && !drawn.contains(watched)) {
            shown.remove(watched);  // hidden again before it drew
        }
        return false;
    }
};

// What a child reports on its one line: the dashboard loaded and the first widget shown
// (moment and resident bytes), main() entered, Main begun, everything drawn, the windows'
// paints, the CPU time used up to everything drawn (microseconds), its user and system
// parts and the minor page faults up to then, then each widget
// window's show time (from its load's first control to its show;
// -1 for a window that did not open).
void report(std::initializer_list<qint64> moments, const StartWatch& watch)
{
    QByteArray line;
    for (qint64 value : moments)
        line += QByteArray::number(value) + ' ';
    for (size_t w = 0; w < std::size(watch.showNs); ++w)
        line += QByteArray::number(watch.buildNs[w] >= 0 && watch.showNs[w] >= 0 ? watch.showNs[w] - watch.buildNs[w] : -1) + ' ';
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// With --until-drawn the child reports as soon as everything has drawn and ends there,
// without the quiet time, the exit or anything the start left to do.
bool untilDrawn(int argc, char** argv) { return argc > 2 && std::strcmp(argv[2], "--until-drawn") == 0; }

[[noreturn]] void endAtDrawn(std::initializer_list<qint64> moments, const StartWatch& watch)
{
    report(moments, watch);
    _exit(0);
}

int childStartUp(int argc, char** argv)
{
    const qint64 enteredNs = monotonicNs();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tessarine");
    QApplication::setQuitOnLastWindowClosed(false);
    StartWatch watch;
    app.installEventFilter(&watch);
    QApplication::setWindowIcon(ProgramIcon());
    Fonts::registerApplicationFonts();
    SystemColors::applyPalette(app.palette());
    StylePalettesShare();
    PictureReadLimitSet();
    const qint64 readyNs = monotonicNs();

    qint64 dashboardNs = -1, dashboardRss = -1;
    if (Form* dashboard = Form::byName("mdb_IDX"))
        QObject::connect(dashboard, &Form::loaded, [&] {
            dashboardNs = monotonicNs();
            dashboardRss = residentBytes();
        });
    Main({.enginesCreate =
              [] {
                  SpellEngine = new cls_SPL(qApp);
                  PrintEngineCreate();
              },
          .themeLoad = ThemeSettingsLoad});
    // Until every window shown has drawn itself (at most 10 s).
    QElapsedTimer waited;
    waited.start();
    while ((watch.drawn.size() < watch.shown.size() || watch.shown.isEmpty()) && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (untilDrawn(argc, argv))
        endAtDrawn({dashboardNs, dashboardRss, watch.shownNs, watch.shownRss, enteredNs, readyNs, watch.drawnNs,
                    watch.windowPaints, watch.drawnCpuUs, watch.drawnUserUs, watch.drawnSystemUs, watch.drawnFaults},
                   watch);
    // The paints that follow at once (activations, windows uncovered), up to 300 ms later.
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    report({dashboardNs, dashboardRss, watch.shownNs, watch.shownRss, enteredNs, readyNs, watch.drawnNs,
            watch.windowPaints, watch.drawnCpuUs, watch.drawnUserUs, watch.drawnSystemUs, watch.drawnFaults},
           watch);
    // The run leaves its event loop as the program's does: what it keeps for the next start
    // is written as it quits.
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    FormRegistry::destroyAll();
    return 0;
}

// The reference: a plain Qt window, started and drawn once, reported as a start-up is
// (its show as the dashboard's load and as the first widget's show).
int childPlainWindow(int argc, char** argv)
{
    const qint64 enteredNs = monotonicNs();
    QApplication app(argc, argv);
    const qint64 readyNs = monotonicNs();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain"));
    window.resize(300, 167);
    StartWatch watch;
    app.installEventFilter(&watch);
    watch.shown.insert(&window);
    const qint64 shownNs = monotonicNs();
    const qint64 shownRss = residentBytes();
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (watch.drawn.isEmpty() && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (untilDrawn(argc, argv))
        endAtDrawn({shownNs, shownRss, shownNs, shownRss, enteredNs, readyNs, watch.drawnNs, watch.windowPaints,
                    watch.drawnCpuUs, watch.drawnUserUs, watch.drawnSystemUs, watch.drawnFaults},
                   watch);
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    report({shownNs, shownRss, shownNs, shownRss, enteredNs, readyNs, watch.drawnNs, watch.windowPaints,
            watch.drawnCpuUs, watch.drawnUserUs, watch.drawnSystemUs, watch.drawnFaults},
           watch);
    return 0;
}

struct StartUp {
    double dashboardMs = -1, widgetMs = -1, dashboardMiB = -1, widgetMiB = -1;
    double mainMs = -1;    // main() entered: loading the executable and its libraries
    double readyMs = -1;   // the application object, fonts and palette ready: Main begins
    double drawnMs = -1;   // every window shown at start has drawn itself once
    int windowPaints = -1; // paints of the shown windows themselves, up to 300 ms after
    double drawnCpuMs = -1; // the CPU time the child used up to everything drawn
    double drawnUserMs = -1, drawnSystemMs = -1;  // its user and system parts
    double drawnFaults = -1;  // the minor page faults up to then
    double widgetShowMs[8] = {-1, -1, -1, -1, -1, -1, -1, -1};  // per widget window: its load to its show
};

StartUp runChild(const QString& config, const QString& home, const char* mode = "--child")
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", qEnvironmentVariable("STARTUP_PLATFORM", QStringLiteral("offscreen")));
    env.insert("TESSARINE_CONFIG", config);
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("TESSARINE_HOME", home);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 startNs = monotonicNs();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    child.waitForFinished(60'000);
    const QList<QByteArray> out = child.readAllStandardOutput().simplified().split(' ');
    if (out.size() != 20)
        return {};
    std::vector<long long> values;
    for (const QByteArray& value : out)
        values.push_back(value.toLongLong());
    const auto ms = [&](long long ns) { return ns < 0 ? -1.0 : double(ns - startNs) / 1e6; };
    const auto mib = [](long long bytes) { return bytes < 0 ? -1.0 : double(bytes) / (1024.0 * 1024.0); };
    StartUp s{ms(values[0]), ms(values[2]), mib(values[1]), mib(values[3]),
              ms(values[4]), ms(values[5]), ms(values[6]), int(values[7]), values[8] < 0 ? -1.0 : double(values[8]) / 1e3,
              values[9] < 0 ? -1.0 : double(values[9]) / 1e3, values[10] < 0 ? -1.0 : double(values[10]) / 1e3,
              double(values[11])};
    for (size_t w = 0; w < std::size(s.widgetShowMs); ++w)
        s.widgetShowMs[w] = values[12 + w] < 0 ? -1.0 : double(values[12 + w]) / 1e6;
    return s;
}

// The value below which `share` of the values lie (0.5: the median), between the two
// nearest where it falls between them.
double quantile(std::vector<double> values, double share)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const double at = share * double(values.size() - 1);
    const size_t below = size_t(at);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

double median(const std::vector<double>& values) { return quantile(values, 0.5); }

// Where the eight widgets were left, as outer left and top in pixels: side by side in
// two rows on a 1920 x 1080 screen, as a user who keeps them open has them. (A place
// beyond a smaller screen is centred again when the widget loads.)
struct WidgetPlace {
    const char* window;
    int left, top;
};
constexpr WidgetPlace kSeparatePlaces[] = {
    {"falc_IDX", 20, 40},   {"fclc_IDX", 500, 40},  {"fcln_IDX", 980, 40},  {"fnte_IDX", 1460, 40},
    {"fstw_IDX", 20, 560},  {"ftim_IDX", 500, 560}, {"fwbd_IDX", 980, 560}, {"fwth_IDX", 1460, 560},
};

enum class Places { Fresh, Separate };
// The start-load values of all eight widgets.
const QStringList kAllWidgets{"Start-Load-Clock",     "Start-Load-Calc",  "Start-Load-Calendar",
                              "Start-Load-Notes",     "Start-Load-Stopwatch", "Start-Load-Timer",
                              "Start-Load-Whiteboard", "Start-Load-Weather"};
// Whether each start finds the least sizes the starts before it found (Kept), or starts
// as the first start on the machine does, every window searching its least size (First).
enum class LeastSizes { Kept, First };

// The least sizes found by the starts before, and the measures they were found from,
// dropped from the settings, and the captions' measures kept beside them.
void leastSizesForget(const QString& config)
{
    QFile::remove(config + "/caption-measures");
    RegistryStore store(config);
    for (const QString& window : kWidgetWindows + QStringList{"mdb_IDX"})
        for (const char* found : {"Found For", "Widest Texts For"})
            store.deleteValue(Hive::CurrentUser, RegistryBaseKey() + window + "\\Least Size", found);
}

// The settings a start finds in `config`: the start choice, the start-load values that are
// "True" and, with Places::Separate, each widget's own place.
void startSettingsWrite(const QString& config, const char* choice, const QStringList& startLoad, Places places)
{
    RegistryStore store(config);
    const QString base = RegistryBaseKey();
    store.createKey(Hive::CurrentUser, base + "msg_WIZ\\Details");
    store.setValue(Hive::CurrentUser, base + "msg_WIZ\\Details", "Program-Choice", RegistryValue::fromString(choice));
    store.createKey(Hive::CurrentUser, base + "mdb_SET\\Details");
    for (const QString& value : startLoad)
        store.setValue(Hive::CurrentUser, base + "mdb_SET\\Details", value, RegistryValue::fromString("True"));
    if (places == Places::Separate)
        for (const WidgetPlace& place : kSeparatePlaces) {
            const QString section = base + place.window + "\\Window";
            store.createKey(Hive::CurrentUser, section);
            store.setValue(Hive::CurrentUser, section, "Window State", RegistryValue::fromString("0"));
            store.setValue(Hive::CurrentUser, section, "Left", RegistryValue::fromString(QString::number(place.left * 15)));
            store.setValue(Hive::CurrentUser, section, "Top", RegistryValue::fromString(QString::number(place.top * 15)));
        }
}

// One start-up with the stored start choice; startLoad names the start-load values that
// are "True" (the widgets open at the last exit). With Places::Fresh the widgets have no
// remembered place and all open centred, over each other; with Places::Separate each has
// its own.
void BM_StartUp(benchmark::State& state, const char* choice, QStringList startLoad, Places places = Places::Fresh,
                LeastSizes least = LeastSizes::Kept)
{
    QTemporaryDir root;
    const QString config = root.path() + "/config", home = root.path() + "/home";
    startSettingsWrite(config, choice, startLoad, places);
    std::vector<double> dashboard, widget, dashboardMem, widgetMem, mainEntered, ready, drawn, paints, plain;
    std::vector<double> drawnCpu, plainCpu, drawnUser, plainUser, drawnSystem, plainSystem, drawnFaults, plainFaults;
    std::vector<double> cpuRatio;  // each iteration's program against its own plain window
    std::vector<double> widgetShow[8];
    for (auto _ : state) {
        const StartUp reference = runChild(config, home, "--child-plain");
        if (reference.drawnMs < 0) {
            state.SkipWithError("the plain window did not report");
            break;
        }
        plain.push_back(reference.drawnMs);
        plainCpu.push_back(reference.drawnCpuMs);
        plainUser.push_back(reference.drawnUserMs);
        plainSystem.push_back(reference.drawnSystemMs);
        plainFaults.push_back(reference.drawnFaults);
        if (least == LeastSizes::First)
            leastSizesForget(config);
        const StartUp s = runChild(config, home);
        if (s.dashboardMs < 0) {
            state.SkipWithError("the start-up did not report");
            break;
        }
        state.SetIterationTime((s.drawnMs >= 0 ? s.drawnMs : s.widgetMs >= 0 ? s.widgetMs : s.dashboardMs) / 1000.0);
        dashboard.push_back(s.dashboardMs);
        widget.push_back(s.widgetMs);
        dashboardMem.push_back(s.dashboardMiB);
        widgetMem.push_back(s.widgetMiB);
        mainEntered.push_back(s.mainMs);
        ready.push_back(s.readyMs);
        drawn.push_back(s.drawnMs);
        drawnCpu.push_back(s.drawnCpuMs);
        drawnUser.push_back(s.drawnUserMs);
        drawnSystem.push_back(s.drawnSystemMs);
        drawnFaults.push_back(s.drawnFaults);
        if (reference.drawnCpuMs > 0)
            cpuRatio.push_back(s.drawnCpuMs / reference.drawnCpuMs);
        paints.push_back(s.windowPaints);
        for (size_t w = 0; w < std::size(widgetShow); ++w)
            if (s.widgetShowMs[w] >= 0)
                widgetShow[w].push_back(s.widgetShowMs[w]);
    }
    state.counters["main_entered_ms"] = median(mainEntered);
    state.counters["main_procedure_from_ms"] = median(ready);
    state.counters["dashboard_loaded_ms"] = median(dashboard);
    state.counters["first_widget_ms"] = median(widget);
    state.counters["all_drawn_ms"] = median(drawn);
    state.counters["window_paints"] = median(paints);
    state.counters["plain_window_drawn_ms"] = median(plain);
    state.counters["times_plain_window"] = median(drawn) / median(plain);
    state.counters["all_drawn_cpu_ms"] = median(drawnCpu);
    state.counters["plain_window_drawn_cpu_ms"] = median(plainCpu);
    state.counters["cpu_times_plain_window"] = median(drawnCpu) / median(plainCpu);
    // The spread: the quartiles of the CPU times and of each iteration's ratio to the plain
    // window started just before it.
    const auto quartiles = [&state](const std::string& name, const std::vector<double>& values) {
        state.counters[name + "_q1"] = quantile(values, 0.25);
        state.counters[name + "_q3"] = quantile(values, 0.75);
    };
    quartiles("all_drawn_cpu_ms", drawnCpu);
    quartiles("plain_window_drawn_cpu_ms", plainCpu);
    quartiles("cpu_ratio", cpuRatio);
    state.counters["cpu_ratio_median"] = median(cpuRatio);
    // Where the CPU time goes: in the program or in the kernel, and the page faults.
    state.counters["all_drawn_user_ms"] = median(drawnUser);
    state.counters["all_drawn_system_ms"] = median(drawnSystem);
    state.counters["all_drawn_minor_faults"] = median(drawnFaults);
    state.counters["plain_window_drawn_user_ms"] = median(plainUser);
    state.counters["plain_window_drawn_system_ms"] = median(plainSystem);
    state.counters["plain_window_drawn_minor_faults"] = median(plainFaults);
    state.counters["rss_at_dashboard_MiB"] = median(dashboardMem);
    state.counters["rss_at_widget_MiB"] = median(widgetMem);
    // Each widget window's show time: its load, from its first control to its show.
    for (size_t w = 0; w < std::size(widgetShow); ++w)
        if (!widgetShow[w].empty())
            state.counters["show_" + kWidgetWindows[qsizetype(w)].left(4).toStdString() + "_ms"] = median(widgetShow[w]);
}
BENCHMARK_CAPTURE(BM_StartUp, clock_alone, "0", QStringList{})
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUp, dashboard_with_two_widgets, "8", QStringList{"Start-Load-Clock", "Start-Load-Weather"})
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUp, dashboard_with_eight_widgets, "8",
                  kAllWidgets)
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUp, dashboard_with_eight_widgets_first_start, "8",
                  kAllWidgets,
                  Places::Fresh, LeastSizes::First)
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUp, dashboard_with_eight_widgets_apart, "8",
                  kAllWidgets,
                  Places::Separate)
    ->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return childStartUp(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--child-plain") == 0)
        return childPlainWindow(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "--settings") == 0) {
        startSettingsWrite(QString::fromLocal8Bit(argv[2]), "8", kAllWidgets, Places::Fresh);
        return 0;
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
