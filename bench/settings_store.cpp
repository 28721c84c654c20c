// Settings store: a read through RegistryValueGet (the dashboard clock reads about 180
// values a second), a write through RegistryValueSet, and a save of a hive of 500 values
// (merge with the file on disk under the lock, atomic write).
#include "core/SettingsStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tess;

namespace {

// Every benchmark in this file reads or writes under this one key in the CurrentUser hive.
const QString kKey = RegistryBaseKey() + QStringLiteral("falc_IDX\\Details");

void BM_SettingsRead(benchmark::State& state)
{
    // The value is written once before the loop, so every timed read asks for a name that has been
    // stored.
    RegistryValueSet(Hive::CurrentUser, kKey, QStringLiteral("Time Format"), QStringLiteral("hh:nn:ss ampm"));
    for (auto _ : state) {
        QString value = RegistryValueGet(Hive::CurrentUser, kKey, QStringLiteral("Time Format"), QStringLiteral("H:nn"));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_SettingsRead);

void BM_SettingsReadMissing(benchmark::State& state)
{
    for (auto _ : state) {
        // This name is never written in this file, and "H:nn" is passed as the fourth argument.
        QString value = RegistryValueGet(Hive::CurrentUser, kKey, QStringLiteral("Not There"), QStringLiteral("H:nn"));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_SettingsReadMissing);

void BM_SettingsWrite(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        // The value cycles through 0 to 1023, so each write differs from the one before it; after
        // 1024 writes it starts again at 0.
        bool ok = RegistryValueSet(Hive::CurrentUser, kKey, QStringLiteral("Left"), QString::number(i++ & 1023));
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_SettingsWrite);

// A hive of 500 values (50 keys of 10), one of them changed, saved.
void BM_StoreFlush500(benchmark::State& state)
{
    // Each run gets its own store in a fresh temporary folder.
    QTemporaryDir folder;
    RegistryStore store(folder.path());
    for (int k = 0; k < 50; ++k) {
        const QString key = RegistryBaseKey() + QStringLiteral("window_%1\\Details").arg(k);
        store.createKey(Hive::CurrentUser, key);
        for (int v = 0; v < 10; ++v)
            store.setValue(Hive::CurrentUser, key, QStringLiteral("Value %1").arg(v),
                           RegistryValue::fromString(QStringLiteral("some setting text %1").arg(k * 10 + v)));
    }
    // The untimed first save writes all 500 values, so each timed save starts from a file already
    // on disk.
    store.flush();
    // Argument 0 changes one value before each save; argument 1 changes all 500.
    const bool allChanged = state.range(0) != 0;
    int i = 0;
    for (auto _ : state) {
        // The changes themselves are untimed, so only the save is measured. ++i makes every new
        // value differ from every earlier one.
        state.PauseTiming();
        for (int k = 0; k < (allChanged ? 50 : 1); ++k)
            for (int v = 0; v < (allChanged ? 10 : 1); ++v)
                store.setValue(Hive::CurrentUser, RegistryBaseKey() + QStringLiteral("window_%1\\Details").arg(k),
                               QStringLiteral("Value %1").arg(v), RegistryValue::fromString(QString::number(++i)));
        state.ResumeTiming();
        if (!store.flush())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_StoreFlush500)->Arg(0)->Arg(1)->ArgName("all_changed")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir config;
    qputenv("TESSARINE_CONFIG", config.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs after every benchmark, while the temporary config folder still exists; the folder is
    // removed when main returns.
    RegistryStore::reload();
    return 0;
}
