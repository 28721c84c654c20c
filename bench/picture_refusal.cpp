// How long a picture file takes to be refused when its header declares more pixels than
// the program opens: the refusal comes from the header, so it costs a file open and a
// header read whatever the declared size.
#include "theme/PictureScaling.h"

#include "support/DamagedPictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tess;

namespace {

// args: declared width, declared height
void BM_PictureFileLoadRefusesHugeHeader(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.bmp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(test::bitmapHeader(int(state.range(0)), int(state.range(1)), 16)) < 0) {
        state.SkipWithError("the picture file could not be written");
        return;
    }
    file.close();
    for (auto _ : state) {
        int width = 0, height = 0;
        const QImage picture = PictureFileLoad(path, width, height, 0, false);
        if (!picture.isNull()) {
            state.SkipWithError("the picture was not refused");
            return;
        }
        benchmark::DoNotOptimize(width);
    }
}
BENCHMARK(BM_PictureFileLoadRefusesHugeHeader)
    ->Args({100000, 100000})
    ->Args({40000, 10})
    ->Args({10000, 10000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
