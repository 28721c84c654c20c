// The Home clock ticks every 55 ms: each tick builds the clock texts of the current style
// (hour text, ":nn", "ss", "ampm" or the classic pattern, and the date line), and the hour
// text is asked for twice per tick. Measured here per tick and per part, without windows.
#include "core/ClockText.h"
#include "core/DateTimeFormat.h"

#include <QLocale>
#include <benchmark/benchmark.h>

using namespace tess;

namespace {

const QDateTime kNow(QDate(2021, 9, 12), QTime(13, 7, 9));

ClockStyle styleFor(int which)
{
    ClockStyle s;
    switch (which) {
    case 0: break;                                   // modern, long date (the defaults)
    case 1: s.modern = false; break;                 // classic with seconds and designator
    default: s.modern = false; s.systemDate = false; break;   // classic, custom date pattern
    }
    return s;
}

// One tick: the texts (once for the comparison, the hour and date once more for writing).
void BM_HomeClockTick(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const DateTimeFormat format;
    const ClockStyle style = styleFor(int(state.range(0)));
    for (auto _ : state) {
        ClockTexts texts = ClockTextsGet(kNow, style, format);
        QString hourAgain = HourTextGet(kNow.time(), style.twentyFourHour);
        QString dateAgain = style.systemDate ? format.longDate(kNow.date()) : format.format(kNow, style.customDate);
        benchmark::DoNotOptimize(texts);
        benchmark::DoNotOptimize(hourAgain);
        benchmark::DoNotOptimize(dateAgain);
    }
}
BENCHMARK(BM_HomeClockTick)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"style"});

void BM_FormatPattern(benchmark::State& state, const char* pattern)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const DateTimeFormat format;
    const QString p = QString::fromLatin1(pattern);
    for (auto _ : state) {
        QString text = format.format(kNow, p);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK_CAPTURE(BM_FormatPattern, minutes, ":nn");
BENCHMARK_CAPTURE(BM_FormatPattern, classic, ":nn:ss ampm");
BENCHMARK_CAPTURE(BM_FormatPattern, custom_date, "dddd, d mmmm");

void BM_LongDate(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const DateTimeFormat format;
    for (auto _ : state) {
        QString text = format.longDate(kNow.date());
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_LongDate);

// Making the formatter reads the locale's names; the clock keeps one instead.
void BM_FormatterConstruct(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (auto _ : state) {
        DateTimeFormat format;
        benchmark::DoNotOptimize(format);
    }
}
BENCHMARK(BM_FormatterConstruct);

}  // namespace

BENCHMARK_MAIN();
