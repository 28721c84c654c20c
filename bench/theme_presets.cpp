// Benchmarks of the theme preset page: building the preview list of a folder of complete
// presets (read three colours and draw one picture per file), and one preset saved and
// loaded again.
#include "platform/Twips.h"
#include "theme/ThemePresetFile.h"
#include "theme/ThemePresetList.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tess;

namespace {

// args: number of preset files in the folder
void BM_PresetPreviewsBuild(benchmark::State& state)
{
    QTemporaryDir dir;
    const int files = int(state.range(0));
    for (int i = 0; i < files; ++i)
        ThemePresetSave(dir.path(), QStringLiteral("Preset %1").arg(i), ThemeSettingsDefaults());
    for (auto _ : state) {
        const std::vector<ThemePresetPreview> previews = ThemePresetPreviewsBuild(dir.path(), "custom", "Tahoma");
        benchmark::DoNotOptimize(previews.data());
    }
    state.SetItemsProcessed(state.iterations() * std::min(files, kThemePresetListMax));
}

void BM_PresetSaveLoad(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = ThemePresetPath(dir.path(), "Sea");
    for (auto _ : state) {
        ThemePresetSave(dir.path(), "Sea", ThemeSettingsDefaults());
        ThemeValues values;
        ThemePresetLoad(path, values);
        benchmark::DoNotOptimize(values.MainColor);
    }
}

BENCHMARK(BM_PresetPreviewsBuild)->Arg(10)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresetSaveLoad)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Twips::setPerPixel(15, 15);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
