// The whiteboard's saved boards: building the thumbnail list of 200 boards of 800 x 600,
// the first time (every file decoded) and after one board changed (one decoded), each with
// the list's layout and painting that follow, against QImageReader decoding all 200 and one
// in the same run; opening and saving a board of 1920 x 1080 against QImage's own load and
// BMP save of that file, and that save made atomic with its sync to disk as the board's is.
#include "ProgramBench.h"
#include "core/mlib_MSG.h"
#include "forms/EventLoop.h"
#include "widgets/drawing/fwbd_IDX.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

using namespace tess;

namespace {

QImage drawnBoard(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(QColor(0x27, 0x45, 0xF5), 3));
    for (int i = 0; i < 40; ++i)
        p.drawLine(QPointF((i * 13 + seed) % width, i * 7 % height),
                   QPointF((i * 29 + 50) % width, (i * 17 + seed) % height));
    return image;
}

// A board folder of `count` boards of one size, newest last; their paths.
QStringList boardsWrite(int count, int width, int height)
{
    const QString folder = fwbd_IDX::boardFolder();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = folder + QStringLiteral("/pic_2025%1_080000_VBWINDOWBACKGROUND.bmp").arg(1000 + i);
        drawnBoard(width, height, i).save(path, "BMP");
        paths << path;
    }
    return paths;
}

fwbd_IDX* whiteboard()
{
    auto* wb = form<fwbd_IDX>();
    wb->Show();
    PendingEventsRun();
    return wb;
}

// Every board's file changed since the last build: all are decoded again.
void BM_BoardListFirst(benchmark::State& state)
{
    const QStringList paths = boardsWrite(200, 800, 600);
    fwbd_IDX* wb = whiteboard();
    QDateTime stamp = QDateTime::currentDateTime();
    for (auto _ : state) {
        state.PauseTiming();
        stamp = stamp.addSecs(1);
        for (const QString& path : paths) {
            QFile f(path);
            f.open(QIODevice::ReadWrite);
            f.setFileTime(stamp, QFileDevice::FileModificationTime);
        }
        state.ResumeTiming();
        wb->BoardListRefresh();
        PendingEventsRun();
    }
}
// CPU time of the whole process: the files are read on several threads.
BENCHMARK(BM_BoardListFirst)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// One board saved since the last build: only it is decoded again.
void BM_BoardListAfterOneSave(benchmark::State& state)
{
    const QStringList paths = boardsWrite(200, 800, 600);
    fwbd_IDX* wb = whiteboard();
    wb->BoardListRefresh();
    QDateTime stamp = QDateTime::currentDateTime();
    for (auto _ : state) {
        state.PauseTiming();
        stamp = stamp.addSecs(1);
        QFile f(paths.last());
        f.open(QIODevice::ReadWrite);
        f.setFileTime(stamp, QFileDevice::FileModificationTime);
        f.close();
        state.ResumeTiming();
        wb->BoardListRefresh();
        PendingEventsRun();
    }
}
BENCHMARK(BM_BoardListAfterOneSave)->Unit(benchmark::kMillisecond);

// Nothing changed since the last build (F5): what every rebuild costs besides decoding.
void BM_BoardListUnchanged(benchmark::State& state)
{
    boardsWrite(200, 800, 600);
    fwbd_IDX* wb = whiteboard();
    wb->BoardListRefresh();
    for (auto _ : state) {
        wb->BoardListRefresh();
        PendingEventsRun();
    }
}
BENCHMARK(BM_BoardListUnchanged)->Unit(benchmark::kMillisecond);

// args: how many of the 200 boards are decoded
void BM_QImageReaderDecode(benchmark::State& state)
{
    const QStringList paths = boardsWrite(200, 800, 600);
    for (auto _ : state)
        for (int i = 0; i < state.range(0); ++i)
            benchmark::DoNotOptimize(QImageReader(paths[i]).read());
}
BENCHMARK(BM_QImageReaderDecode)->Arg(200)->Arg(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_BoardOpen1080p(benchmark::State& state)
{
    boardsWrite(1, 1920, 1080);
    fwbd_IDX* wb = whiteboard();
    wb->BoardListRefresh();
    for (auto _ : state)
        wb->BoardOpen(1);
}
BENCHMARK(BM_BoardOpen1080p)->Unit(benchmark::kMillisecond);

void BM_QImageLoad1080p(benchmark::State& state)
{
    const QString path = boardsWrite(1, 1920, 1080).first();
    for (auto _ : state)
        benchmark::DoNotOptimize(QImage(path));
}
BENCHMARK(BM_QImageLoad1080p)->Unit(benchmark::kMillisecond);

// Save of a bound board: written whole, atomically, and the list rebuilt.
void BM_BoardSave1080p(benchmark::State& state)
{
    boardsWrite(1, 1920, 1080);
    fwbd_IDX* wb = whiteboard();
    wb->BoardListRefresh();
    wb->BoardOpen(1);
    for (auto _ : state) {
        if (!wb->lablDATE_Click(0))
            state.SkipWithError("board not written");
        PendingEventsRun();
    }
}
BENCHMARK(BM_BoardSave1080p)->Unit(benchmark::kMillisecond);

void BM_QImageSave1080p(benchmark::State& state)
{
    const QString path = boardsWrite(1, 1920, 1080).first();
    const QImage image(path);
    for (auto _ : state)
        if (!image.save(path, "BMP"))
            state.SkipWithError("picture not written");
}
BENCHMARK(BM_QImageSave1080p)->Unit(benchmark::kMillisecond);

// The same save through QSaveFile: what the sync to disk adds.
void BM_QImageSaveAtomic1080p(benchmark::State& state)
{
    const QString path = boardsWrite(1, 1920, 1080).first();
    const QImage image(path);
    for (auto _ : state) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "BMP") || !file.commit())
            state.SkipWithError("picture not written");
    }
}
BENCHMARK(BM_QImageSaveAtomic1080p)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // A failure would show a box no one answers: record it and end the benchmark.
    MessageBoxInstall({[](int n, const QString& detail, QWidget*) {
                           qFatal("message %d: %s", n, qPrintable(detail));
                       },
                       [](int, QWidget*, const QString&, const QString&) { return 2; }});
    return bench::programBenchMain(argc, argv);
}
