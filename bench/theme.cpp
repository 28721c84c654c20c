// Benchmarks of the theme engines: GradientFill against a plain QPainter fill of
// the same area with a QLinearGradient, and AntiAliasLineDraw per 100-pixel line.
#include "theme/AntiAliasLine.h"
#include "theme/ColorBlend.h"
#include "theme/GradientPainter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

using namespace tess;

namespace {

constexpr qint32 kC1 = 13855252;
constexpr qint32 kC2 = 15316620;

QImage makeImage(int w, int h)
{
    // The fill is white so every run starts from the same pixels, and Format_RGB32 gives a 32-bit
    // pixel per point.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// args: width, height, angle
void BM_GradientFill(benchmark::State& state)
{
    // The arguments are width, height and angle in degrees, read as state.range(0), range(1) and
    // range(2).
    QImage image = makeImage(int(state.range(0)), int(state.range(1)));
    const float angle = float(state.range(2));
    for (auto _ : state) {
        GradientFill(image, angle, kC1, kC2);
        benchmark::DoNotOptimize(image.constBits());
    }
    // Items are pixels, so a 1920x1080 run counts 2,073,600 per iteration and its rate compares
    // directly with the QPainter benchmark.
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

void BM_QPainterLinearGradient(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    QImage image = makeImage(w, h);
    const double radians = double(state.range(2)) * std::numbers::pi / 180.0;
    // The same direction: from the side opposite the angle toward it (y grows downward).
    const QPointF centre(w * 0.5, h * 0.5);
    // reach is half the rectangle's extent along the direction, so the two end points meet its
    // edges; at 0 degrees and a width of 1920 it is 960, giving x from 0 to 1920.
    const double reach = 0.5 * (std::fabs(w * std::cos(radians)) + std::fabs(h * std::sin(radians)));
    // The y part is negated because image y grows downward; at 270 degrees d is about (0, 540), so
    // the gradient runs from (960, 0) to (960, 1080).
    const QPointF d(std::cos(radians) * reach, -std::sin(radians) * reach);
    QLinearGradient gradient(centre - d, centre + d);
    gradient.setColorAt(0, QColor(20, 106, 211));
    gradient.setColorAt(1, QColor(140, 182, 233));
    for (auto _ : state) {
        // The painter is built and ended inside the loop, so each iteration pays its setup, and
        // end() finishes the fill before the bits are read.
        QPainter painter(&image);
        painter.fillRect(QRect(0, 0, w, h), gradient);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}

// The literal way: every segment rasterised and plotted on its own (for scale only).
void BM_GradientLinesDrawReference(benchmark::State& state)
{
    QImage image = makeImage(int(state.range(0)), int(state.range(1)));
    const GradientState s{GradientAngleNormalize(float(state.range(2))), kC1, kC2};
    for (auto _ : state) {
        GradientLinesDrawReference(image, image.width(), image.height(), s);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// args: width x 10 (tenths of a pixel), angle degrees
void BM_AntiAliasLineDraw100(benchmark::State& state)
{
    QImage image = makeImage(400, 400);
    // The first argument is in tenths, so 10 gives a 1.0 px line and 80 gives 8.0 px.
    const double width = double(state.range(0)) / 10.0;
    const double radians = double(state.range(1)) * std::numbers::pi / 180.0;
    const double x1 = 150.3, y1 = 200.6;
    // At 30 degrees the end is (236.9, 150.6), so every tested line stays inside the 400x400
    // image.
    const double x2 = x1 + 100 * std::cos(radians), y2 = y1 - 100 * std::sin(radians);
    for (auto _ : state) {
        AntiAliasLineDraw(image, x1, y1, x2, y2, 0xFF, width, 1.0);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_ColorBlend(benchmark::State& state)
{
    // c feeds each result into the next call, so the calls form a chain and the loop cannot be
    // reduced to one call.
    qint32 c = 0x123456;
    for (auto _ : state) {
        c = ColorBlend(kC1, c, 130);
        benchmark::DoNotOptimize(c);
    }
}

}  // namespace

// These are the same five size and angle sets as the QPainter benchmark, so the two rows line up.
BENCHMARK(BM_GradientFill)->Args({1920, 1080, 123})->Args({1920, 1080, 270})->Args({1920, 1080, 0})
    ->Args({300, 170, 123})->Args({300, 170, 270})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QPainterLinearGradient)->Args({1920, 1080, 123})->Args({1920, 1080, 270})->Args({1920, 1080, 0})
    ->Args({300, 170, 123})->Args({300, 170, 270})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GradientLinesDrawReference)->Args({1920, 1080, 123})->Args({300, 170, 123})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AntiAliasLineDraw100)->Args({10, 0})->Args({10, 30})->Args({30, 30})->Args({80, 60})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColorBlend);

BENCHMARK_MAIN();
