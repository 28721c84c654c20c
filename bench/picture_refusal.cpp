// How long a picture file takes to be refused when its header declares more pixels than
// the program opens: the refusal comes from the header, so it costs a file open and a
// header read whatever the declared size.
#include "theme/PictureScaling.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>

using namespace tess;

namespace {

// A BMP header that declares a width x height 24-bit picture, with 16 bytes of pixels.
QByteArray bmpHeader(qint32 width, qint32 height)
{
    QByteArray b(54, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian<quint32>(v, b.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian<quint16>(v, b.data() + at); };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, 54 + 16);
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    put16(26, 1);
    put16(28, 24);
    b.append(QByteArray(16, '\x7f'));
    return b;
}

// args: declared width, declared height
void BM_PictureFileLoadRefusesHugeHeader(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.bmp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bmpHeader(qint32(state.range(0)), qint32(state.range(1)))) < 0) {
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
