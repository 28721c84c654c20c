// Benchmarks of the drawing board: one pointer move of a stroke (the segment drawn into the
// board's image and its area repainted) at pen widths 3 and 30 on a small and a full-screen
// board, against QPainter's anti-aliased drawLine of the same segment on an image of the same
// size; the pixels repainted per move; a wrapped text stamp of 10,000 characters.
#include "core/ProgramGlobals.h"
#include "forms/EventLoop.h"
#include "platform/Twips.h"
#include "widgets/drawing/fcln_IDX.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace tess;

namespace {

// The calendar shown with a board of w x h pixels.
fcln_IDX* calendarWithBoard(int w, int h)
{
    fcln_IDX* calendar = form<fcln_IDX>();
    calendar->Show();
    const PictureBox* board = calendar->board().board();
    calendar->Move(0, 0, Twips::fromPixelsX(calendar->QWidget::width() + w - board->QWidget::width()),
                   Twips::fromPixelsY(calendar->QWidget::height() + h - board->QWidget::height()));
    PendingEventsRun();
    return calendar;
}

// A zigzag across the middle of the board, 12 pixels a step.
QPointF strokePoint(int step, int w, int h)
{
    const int x = 20 + (step * 12) % std::max(40, w - 40);
    return QPointF(x, h / 2 + ((step & 1) ? 6 : -6));
}

// args: board width, board height, pen (3: a pen, 30: the eraser at 20 on the calendar)
void BM_BoardMove(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    fcln_IDX* calendar = calendarWithBoard(w, h);
    DrawingBoard& board = calendar->board();
    board.ToolClick(state.range(2) == 30 ? 7 : 1);
    board.Press(1, 20, double(h) / 2);
    PendingEventsRun();
    int step = 0;
    qint64 repainted = 0;
    for (auto _ : state) {
        const QPointF p = strokePoint(++step, w, h);
        board.Move(1, p.x(), p.y());
        PendingEventsRun();  // the repaint of the segment's area
        repainted += qint64(board.lastSegmentRect().width()) * board.lastSegmentRect().height();
    }
    state.counters["px_repainted_per_move"] = double(repainted) / double(state.iterations());
    state.counters["board_px"] = double(board.board()->QWidget::width()) * board.board()->QWidget::height();
    calendar->Unload();
}

void BM_QPainterAntiAliasedLine(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const int width = state.range(2) == 30 ? 20 : 3;
    int step = 0;
    QPointF from = strokePoint(0, w, h);
    for (auto _ : state) {
        const QPointF to = strokePoint(++step, w, h);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(245, 69, 54), width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        p.end();
        from = to;
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_WrappedStamp10000(benchmark::State& state)
{
    fcln_IDX* calendar = calendarWithBoard(400, 195);
    QString text;
    while (text.size() < 10000)
        text += QStringLiteral("Dentist at ten ");
    text.truncate(10000);
    for (auto _ : state) {
        calendar->TextWrapped(true);
        calendar->CalendarCaption(text);
        calendar->TextCalRefresh();
        calendar->board().Press(1, 10, 30);
        calendar->board().setMouseDown(false);
    }
    calendar->Unload();
}

}  // namespace

BENCHMARK(BM_BoardMove)->Args({400, 195, 3})->Args({400, 195, 30})->Args({1920, 1080, 3})->Args({1920, 1080, 30});
BENCHMARK(BM_QPainterAntiAliasedLine)
    ->Args({400, 195, 3})
    ->Args({400, 195, 30})
    ->Args({1920, 1080, 3})
    ->Args({1920, 1080, 30});
BENCHMARK(BM_WrappedStamp10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramGlobalsSet();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
