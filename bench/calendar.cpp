// The desk calendar: writing a month page against QImage's own BMP writer on the same
// image (the page is written atomically, as 24 bits per pixel), reading the largest page
// against QImage's own reader (time and peak memory), and a month switch of the
// window with a drawn page (save, load, fill, layout) at two window sizes, with the
// resident memory after 1 and after 200 switches.
#include "ProgramBench.h"
#include "ResidentMemory.h"
#include "forms/EventLoop.h"
#include "platform/ProgramFolder.h"
#include "widgets/drawing/CalendarPage.h"
#include "widgets/drawing/fcln_IDX.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>

using namespace tess;

namespace {

QImage drawnPage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x27, 0x45, 0xF5), 3));
    for (int i = 0; i < 40; ++i)
        p.drawLine(QPointF(i * 13 % width, i * 7 % height), QPointF((i * 29 + 50) % width, (i * 17 + 40) % height));
    return image;
}

// args: width, height (pixels)
void BM_PageSave(benchmark::State& state)
{
    QTemporaryDir dir;
    const QImage image = drawnPage(int(state.range(0)), int(state.range(1)));
    const QString path = dir.filePath(QStringLiteral("pic_2024May_WHITE.bmp"));
    for (auto _ : state)
        if (!CalendarPageSave(path, image).ok)
            state.SkipWithError("page not written");
}
BENCHMARK(BM_PageSave)->Args({400, 195})->Args({1920, 1008})->Unit(benchmark::kMillisecond);

void BM_QImageBmpSave(benchmark::State& state)
{
    QTemporaryDir dir;
    const QImage image = drawnPage(int(state.range(0)), int(state.range(1)));
    const QString path = dir.filePath(QStringLiteral("plain.bmp"));
    for (auto _ : state)
        if (!image.save(path, "BMP"))
            state.SkipWithError("picture not written");
}
BENCHMARK(BM_QImageBmpSave)->Args({400, 195})->Args({1920, 1008})->Unit(benchmark::kMillisecond);

// The largest page, 8000 x 8000 pixels (a 192 MB bitmap), read by the calendar (the file
// checked whole against its header first) and by QImage alone; the peak memory above what
// the process held before.
QString largePagePath(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("pic_2024May_WHITE.bmp"));
    if (!QFile::exists(path))
        CalendarPageSave(path, drawnPage(8000, 8000));
    return path;
}

template <typename Read>
void largePageRead(benchmark::State& state, Read read)
{
    QTemporaryDir dir;
    const QString path = largePagePath(dir);
    double peak = 0;
    for (auto _ : state) {
        const double before = bench::residentKb();
        bench::peakReset();
        if (read(path).isNull())
            state.SkipWithError("page not read");
        peak = std::max(peak, bench::peakKb() - before);
    }
    state.counters["peak_MB"] = peak / 1024;
}

void BM_LargePageRead(benchmark::State& state)
{
    largePageRead(state, [](const QString& path) { return CalendarPageLoad(path).image; });
}
BENCHMARK(BM_LargePageRead)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_QImageLargePageRead(benchmark::State& state)
{
    largePageRead(state, [](const QString& path) { return QImage(path); });
}
BENCHMARK(BM_QImageLargePageRead)->Unit(benchmark::kMillisecond)->Iterations(5);

fcln_IDX* openCalendar(double width, double height)
{
    auto* calendar = form<fcln_IDX>();
    calendar->Show();
    calendar->Move(0, 0, width, height);
    PendingEventsRun();
    return calendar;
}

// One month switch with a drawn page: the page left is written, the next one read, the grid
// filled and the window laid out. Alternates a month on and a month back, so every switch
// reads a page written before. args: window width, height (twips)
void BM_MonthSwitchDrawnPage(benchmark::State& state)
{
    fcln_IDX* calendar = openCalendar(double(state.range(0)), double(state.range(1)));
    PictureBox* canvas = calendar->board().board();
    int n = 0;
    for (auto _ : state) {
        canvas->image().setPixel(n % canvas->image().width(), 7, qRgb(0xF5, 0x45, 0x36));
        calendar->setblnPAGEDIRTY(true);
        calendar->lablDATE_Click(n++ % 2 ? 1 : 3);
    }
    state.counters["canvas_px"] = double(canvas->image().width()) * canvas->image().height();
    calendar->setblnPAGEDIRTY(false);
    calendar->Unload();
}
BENCHMARK(BM_MonthSwitchDrawnPage)
    ->Args({6000, 4000})
    ->Args({1920 * 15, 1080 * 15})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Resident memory after 1 and after 200 switches with drawn pages, at 1920 x 1080 pixels.
void BM_MonthSwitchMemory(benchmark::State& state)
{
    fcln_IDX* calendar = openCalendar(1920 * 15, 1080 * 15);
    PictureBox* canvas = calendar->board().board();
    double afterOne = 0;
    double afterAll = 0;
    for (auto _ : state) {
        for (int n = 0; n < 200; ++n) {
            canvas->image().setPixel(n, 9, qRgb(0x27, 0x27, 0x27));
            calendar->setblnPAGEDIRTY(true);
            calendar->lablDATE_Click(n % 2 ? 1 : 3);
            PendingEventsRun();
            if (n == 0)
                afterOne = bench::residentKb();
        }
        afterAll = bench::residentKb();
    }
    state.counters["rss_kb_after_1"] = afterOne;
    state.counters["rss_kb_after_200"] = afterAll;
    calendar->setblnPAGEDIRTY(false);
    calendar->Unload();
}
BENCHMARK(BM_MonthSwitchMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return tess::bench::programBenchMain(
        argc, argv, [] { QDir().mkpath(ProgramFolder::path() + QStringLiteral("/calendar")); });
}
