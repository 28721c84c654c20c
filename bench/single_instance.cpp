// One program per profile, measured.
//
//   hand_over: the built program runs on a profile of its own (offscreen, or on the X
//     display of DISPLAY with HANDOVER_PLATFORM=xcb, under a window manager); a second start
//     on the same profile asks it to show its dashboard and ends once it answered that the
//     dashboard is shown and asked to be active. Time: from the second start until it has
//     ended, the median over the iterations.
//   lock_take_and_listen: what the lock adds to a single start, in this process: the
//     lock taken for a profile, the local socket listened on, both let go again.
#include "core/SettingsStore.h"
#include "platform/ProgramInstance.h"
#include "platform/RegistryStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace tess;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? -1 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QProcessEnvironment programEnvironment(const QString& config, const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString platform = qEnvironmentVariable("HANDOVER_PLATFORM", QStringLiteral("offscreen"));
    env.insert("QT_QPA_PLATFORM", platform);
    env.insert("TESSARINE_CONFIG", config);
    env.insert("TESSARINE_HOME", home);
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    return env;
}

// Past the first-run wizard, starting with the dashboard.
void profileWrite(const QString& config)
{
    RegistryStore store(config);
    const QString details = RegistryBaseKey() + "msg_WIZ\\Details";
    store.createKey(Hive::CurrentUser, details);
    store.setValue(Hive::CurrentUser, details, "Program-Choice", RegistryValue::fromString("8"));
    store.flush();
}

// The start-up is over once it has written what it writes at its end.
bool started(const QString& config)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        RegistryStore store(config);
        if (store.value(Hive::CurrentUser, RegistryBaseKey() + "mdb_SET\\Details", "Start-Show or Hide"))
            return true;
        QThread::msleep(20);
    }
    return false;
}

void BM_HandOver(benchmark::State& state)
{
    QTemporaryDir root;
    const QString config = root.path() + "/config", home = root.path() + "/home";
    profileWrite(config);
    QProcess first;
    first.setProcessEnvironment(programEnvironment(config, home));
    first.start(TESSARINE_PROGRAM, QStringList());
    if (!first.waitForStarted(10000) || !started(config)) {
        state.SkipWithError("the program did not start");
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        QProcess second;
        second.setProcessEnvironment(programEnvironment(config, home));
        QElapsedTimer clock;
        clock.start();
        second.start(TESSARINE_PROGRAM, QStringList());
        if (!second.waitForFinished(30000) || second.exitCode() != 0) {
            state.SkipWithError("the second start did not hand over");
            break;
        }
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    state.counters["median_ms"] = median(times);
    first.terminate();
    first.waitForFinished(30000);
}
BENCHMARK(BM_HandOver)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_LockTakeAndListen(benchmark::State& state)
{
    QTemporaryDir root;
    const QString config = root.path() + "/config", home = root.path() + "/home";
    for (auto _ : state) {
        ProgramInstance instance({config, home});
        if (!instance.first()) {
            state.SkipWithError("the lock was not taken");
            break;
        }
        instance.listen();
    }
}
BENCHMARK(BM_LockTakeAndListen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
