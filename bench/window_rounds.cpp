// Memory kept by opening and closing windows: each window the program registers is shown
// and unloaded again, and the print window is opened from the notes editor as Ctrl+P
// does and closed with Escape, on an empty note, a note of 50 lines and notes of 1 and
// 10 MB. After 20 rounds of warm-up, 100 rounds; the counter kb_per_round is the growth of
// the resident memory over them, per round, and allocated_kb_per_round the growth of what
// the program has allocated and not freed.
//
// The print window on a large plain-text note (1, 10 and 100 MB, opened in the editor and
// laid out there first): Ctrl+P until the window shows (shown_s) and until the pages are
// counted and the busy pointer is gone (ready_s); the longest time the event loop did not
// turn meanwhile (stall_ms); the memory at its peak, once ready, and after Escape (kept_MB
// as the system sees it, closed_MB once the allocator has given back what it could), each
// over the memory with the note open.
//
//   build/bench/bench_window_rounds [--benchmark_filter=fnte_PRN]
//   build/bench/bench_window_rounds --benchmark_filter=PrintWindowLargeNote
//
// Goals: under 20 KB per round for every window; the print window shows within 1 s on
// every note, the event loop never stops for more than a quarter of a second, and no
// whole extra copy of the note is kept (the peak under the note's size in UTF-16, twice
// its bytes, plus its print layout). The print window needs a printer queue
// (scripts/print-queue); without one it is left out.
//
// Settings are written to a temporary folder, never the user's.

#include "ResidentMemory.h"

#include "forms/BusyPointer.h"

#include "core/ProgramGlobals.h"
#include "core/ProgramValues.h"
#include "core/mlib_FNT.h"
#include "core/mlib_MSG.h"
#include "dashboard/mdb_STR.h"
#include "forms/CallByName.h"
#include "forms/EventLoop.h"
#include "forms/Form.h"
#include "forms/FlowTextLayout.h"
#include "forms/FormRegistry.h"
#include "forms/RichTextBox.h"
#include "platform/Fonts.h"
#include "platform/PictureRead.h"
#include "platform/StylePalettes.h"
#include "printing/cls_PRN.h"
#include "theme/ThemeSettings.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace tess;

namespace {

constexpr int kWarmUp = 20;
constexpr int kRounds = 100;

// Windows that are no window of their own to open and close: the store form stays
// loaded for the whole program.
bool measured(const QString& name) { return name != QLatin1String("mdb_STR"); }

void settle()
{
    PendingEventsRun();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PendingEventsRun();
}

void windowRound(const QString& name)
{
    Form* window = Form::byName(name);
    window->Show();
    settle();
    window->repaint();
    window->Unload();
    settle();
}

// The print window as the editor opens it for its note; Escape closes it.
void printRound()
{
    QTimer escape;
    escape.setInterval(5);
    // As on the screen, the window is laid out and drawn, which takes a few turns of the
    // event loop after the show, before the user closes it: closed at the first turn, it went
    // before the style had drawn all of it, and the round kept less than a user's does.
    int shownTicks = 0;
    QObject::connect(&escape, &QTimer::timeout, [&shownTicks] {
        Form* w = Form::byName(QStringLiteral("fnte_PRN"));
        QWidget* focus = QApplication::focusWidget();
        if (!w->isLoaded() || !w->isVisible() || ++shownTicks < 4)
            return;
        w->repaint();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(focus && focus->window() == w ? focus : static_cast<QWidget*>(w), &press);
    });
    escape.start();
    callByName(Form::byName(QStringLiteral("fnte_IDX")), "DocumentPrint");
    escape.stop();
    settle();
}

// Kilobytes the program has allocated and not freed, as the allocator counts them.
double allocatedKb()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1024;
}

void rounds(benchmark::State& state, const std::function<void()>& round)
{
    double before = 0, after = 0, allocatedBefore = 0, allocatedAfter = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWarmUp; ++i)
            round();
        before = bench::residentKb();
        allocatedBefore = allocatedKb();
        for (int i = 0; i < kRounds; ++i)
            round();
        after = bench::residentKb();
        allocatedAfter = allocatedKb();
    }
    state.counters["rss_before_KB"] = before;
    state.counters["rss_after_KB"] = after;
    state.counters["kb_per_round"] = (after - before) / kRounds;
    // Objects still held, against memory the allocator keeps without objects in it.
    state.counters["allocated_kb_per_round"] = (allocatedAfter - allocatedBefore) / kRounds;
}

QString noteOfLines(int lines)
{
    QString text;
    for (int i = 1; i <= lines; ++i)
        text += QStringLiteral("Line %1 of a note that is printed again and again.\n").arg(i);
    return text;
}

// A plain-text note of about `megabytes` MB in a file of the temporary folder.
QString largeNoteFile(const QString& folder, int megabytes)
{
    const QString path = QDir(folder).filePath(QStringLiteral("large%1.txt").arg(megabytes));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    const QByteArray block = noteOfLines(1000).toUtf8();
    for (qint64 written = 0; written < qint64(megabytes) << 20; written += block.size())
        file.write(block);
    return path;
}

double residentMb()
{
    malloc_trim(0);
    return bench::residentKb() / 1024;
}

void printWindowLargeNote(benchmark::State& state, const QString& folder)
{
    const int megabytes = int(state.range(0));
    auto* editor = qobject_cast<fnte_IDX*>(Form::byName(QStringLiteral("fnte_IDX")));
    editor->Show();
    settle();
    editor->DocumentOpenFile(largeNoteFile(folder, megabytes));
    QTextDocument* document = editor->currentNote()->rtbPAGEBOX()->document();
    // The note is laid out in the editor first, in the background, as a user waits for it.
    QElapsedTimer clock;
    clock.start();
    auto* layout = qobject_cast<FlowTextLayout*>(document->documentLayout());
    while (layout && !layout->laidOut() && clock.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    settle();
    double shown = 0, ready = 0, stall = 0, before = 0, peak = 0, settled = 0, kept = 0, closed = 0;
    for (auto _ : state) {
        before = residentMb();
        bench::peakReset();
        QTimer tick;
        qint64 lastTick = 0;
        clock.restart();
        QObject::connect(&tick, &QTimer::timeout, [&] {
            stall = std::max(stall, double(clock.elapsed() - lastTick));
            lastTick = clock.elapsed();
            Form* w = Form::byName(QStringLiteral("fnte_PRN"));
            if (!w->isLoaded() || !w->isVisible())
                return;
            if (shown == 0)
                shown = clock.elapsed() / 1000.0;
            if (BusyPointer::isBusy())
                return;
            tick.stop();
            ready = clock.elapsed() / 1000.0;
            peak = bench::peakKb() / 1024 - before;
            w->repaint();
            settled = residentMb() - before;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &press);
        });
        tick.start(10);
        callByName(editor, "DocumentPrint");
        settle();
        // What the process holds once the window has gone, as the system sees it: memory
        // freed but kept by the allocator counts.
        kept = bench::residentKb() / 1024 - before;
        closed = residentMb() - before;
    }
    editor->DocumentClose();
    settle();
    state.counters["shown_s"] = shown;
    state.counters["ready_s"] = ready;
    state.counters["stall_ms"] = stall;
    state.counters["peak_MB"] = peak;
    state.counters["ready_MB"] = settled;
    state.counters["kept_MB"] = kept;
    state.counters["closed_MB"] = closed;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    QTemporaryDir home;
    qputenv("TESSARINE_CONFIG", config.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("TESSARINE_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramGlobalsSet();
    Fonts::registerApplicationFonts();
    PictureReadLimitSet();
    StylePalettesShare();
    ThemeSettingsLoad();
    SystemFontLoad();
    MessageBoxInstall({.show = [](int, const QString&, QWidget*) {}, .ask = [](int, QWidget*, const QString&, const QString&) { return 2; }});
    PrintEngineCreate();
    form<mdb_STR>()->Load();

    for (const QString& name : FormRegistry::names())
        if (measured(name))
            benchmark::RegisterBenchmark(qPrintable(QStringLiteral("BM_WindowRounds/") + name),
                                         [name](benchmark::State& state) { rounds(state, [&] { windowRound(name); }); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);

    QVariant printers;
    if (PrintEngine)
        callByName(PrintEngine, "PrinterAvailableCheck", {}, &printers);
    if (!printers.toString().isEmpty()) {
        // On an empty note and one of 50 lines typed in, and on notes of 1 and 10 MB opened
        // from their files.
        benchmark::RegisterBenchmark("BM_PrintWindowRounds/fnte_PRN", [&home](benchmark::State& state) {
            auto* editor = qobject_cast<fnte_IDX*>(Form::byName(QStringLiteral("fnte_IDX")));
            editor->Show();
            settle();
            if (state.range(1) == 0) {
                if (auto* box = editor->findChild<RichTextBox*>(QStringLiteral("rtbPAGEBOX")))
                    box->setText(noteOfLines(int(state.range(0))));
            } else {
                editor->DocumentOpenFile(largeNoteFile(home.path(), int(state.range(1))));
            }
            rounds(state, printRound);
            editor->Unload(Form::ByTaskManager);
            settle();
        })
            ->ArgNames({"lines", "MB"})
            ->Args({0, 0})
            ->Args({50, 0})
            ->Args({0, 1})
            ->Args({0, 10})
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark("BM_PrintWindowLargeNote/fnte_PRN", [&home](benchmark::State& state) {
            printWindowLargeNote(state, home.path());
        })->ArgName("MB")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kSecond)->Iterations(1);
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FormRegistry::destroyAll();
    return 0;
}
