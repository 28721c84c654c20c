// Printing long notes through the program: for notes of 1, 10 and 100 MB (a note of
// lists, indents and paragraphs repeated, as RTF), the time and the peak memory
//   - to open the note in the notes editor (until it is shown),
//   - to show the print window from Ctrl+P (until the window shows its first page),
//   - to print every page to a PDF file from the print window,
// each peak over the memory held before the step. The page count the print window
// lists when it shows and once counted, and the PDF's size, go with them.
//
//   build/bench/bench_print_long_note [--benchmark_filter=/10$]
//
// Goals: the print window within the time opening the note takes, and its peak within the
// memory the open note holds.
//
// Needs a printer queue (any: the print goes to a file); settings go to a temporary folder.

#include "ProgramBench.h"
#include "ResidentMemory.h"
#include "core/ProgramGlobals.h"
#include "core/ProgramValues.h"
#include "core/mlib_MSG.h"
#include "forms/Inputs.h"
#include "printing/QtPrinterDevice.h"
#include "printing/cls_PRN.h"
#include "printing/fnte_PRN.h"
#include "widgets/notes/fnte_IDX.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace tess;

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Lists (bulleted, nested, numbered), indented, centred and right-aligned paragraphs,
// repeated to `bytes`.
QString writeNote(qsizetype bytes)
{
    const QByteArray bullet = "\\pard\\fi-360\\li%1{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}} ";
    const QByteArray number = "\\pard\\fi-360\\li720{\\pntext\\f0 %1.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec{\\pntxta.}} ";
    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss DejaVu Sans;}{\\f1\\fnil\\fcharset2 Symbol;}}\\pard\\f0\\fs24 ";
    for (int round = 1; out.size() < bytes; ++round) {
        const QByteArray n = QByteArray::number(round);
        out += "\\pard Before the lists " + n + "\\par\n";
        out += QByteArray(bullet).replace("%1", "720") + "First bullet of a list that runs over more than one line of "
               "the page, so that a page break may fall inside it\\par\n";
        out += QByteArray(bullet).replace("%1", "1440") + "Inner bullet\\par\n";
        for (int i = 1; i <= 3; ++i)
            out += QByteArray(number).replace("%1", QByteArray::number(i)) + "Number " + n + "\\par\n";
        out += "\\pard\\li1440 An indented paragraph " + n + "\\par\n";
        out += "\\pard\\qc\\sb480 A centred paragraph with space before\\par\n";
        out += "\\pard\\qr A right-aligned paragraph\\par\n";
    }
    out += '}';
    const QString path = QDir(folder().path()).filePath(QStringLiteral("note-%1.rtf").arg(bytes >> 20));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(out);
    return path;
}

double megabytes() { return bench::residentKb() / 1024; }
double peakOver(double before) { return bench::peakKb() / 1024 - before; }

fnte_IDX* editor()
{
    static fnte_IDX* window = [] {
        fnte_IDX* e = form<fnte_IDX>();
        e->Show();
        return e;
    }();
    return window;
}

cls_PRN* engine() { return qobject_cast<cls_PRN*>(PrintEngine.data()); }

void BM_LongNotePrint(benchmark::State& state)
{
    cls_PRN* e = engine();
    if (!e || e->PrinterAvailableCheck().isEmpty()) {
        state.SkipWithError("no printer queue");
        return;
    }
    const qsizetype size = qsizetype(state.range(0)) << 20;
    const QString path = writeNote(size);
    const QString pdf = QDir(folder().path()).filePath(QStringLiteral("long.pdf"));
    if (auto* printer = dynamic_cast<QtPrinterDevice*>(&e->printer()))
        printer->setOutputFile(pdf);
    double opened = 0, openPeak = 0, shown = 0, shownPeak = 0, printed = 0, printPeak = 0, held = 0;
    int pagesShown = 0, pagesCounted = 0;
    for (auto _ : state) {
        malloc_trim(0);
        double before = megabytes();
        bench::peakReset();
        QElapsedTimer clock;
        clock.start();
        editor()->DocumentOpenFile(path);
        QCoreApplication::processEvents();
        opened = double(clock.elapsed()) / 1000;
        openPeak = peakOver(before);
        held = megabytes() - before;

        malloc_trim(0);
        before = megabytes();
        bench::peakReset();
        // The window is modal: what follows runs once it shows, then closes it.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            fnte_PRN* w = form<fnte_PRN>();
            if (!w->isLoaded() || !w->isVisible())
                return;
            poll.stop();
            shown = double(clock.elapsed()) / 1000;
            shownPeak = peakOver(before);
            pagesShown = w->control<ComboBox>(QStringLiteral("cboPAGENO"))->ListCount();
            const double beforePrint = megabytes();
            bench::peakReset();
            QElapsedTimer printClock;
            printClock.start();
            e->PagesPrint(-1);
            printed = double(printClock.elapsed()) / 1000;
            printPeak = peakOver(beforePrint);
            pagesCounted = e->pages().pageCount();
            w->Unload();
        });
        poll.start(5);
        clock.restart();
        editor()->DocumentPrint();
        editor()->DocumentClose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["note_MB"] = double(size >> 20);
    state.counters["open_s"] = opened;
    state.counters["open_peak_MB"] = openPeak;
    state.counters["open_held_MB"] = held;
    state.counters["window_s"] = shown;
    state.counters["window_peak_MB"] = shownPeak;
    state.counters["print_s"] = printed;
    state.counters["print_peak_MB"] = printPeak;
    state.counters["pages_listed"] = pagesShown;
    state.counters["pages"] = pagesCounted;
    state.counters["pdf_MB"] = double(QFile(pdf).size()) / (1 << 20);
}
BENCHMARK(BM_LongNotePrint)->ArgName("MB")->Arg(1)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    return tess::bench::programBenchMain(argc, argv, [] {
        ProgramGlobalsSet();
        // Questions answer "do not save": the benchmark closes its notes unasked.
        MessageBoxInstall({.show = {}, .ask = [](int, QWidget*, const QString&, const QString&) { return 7; }});
        PrintEngineCreate();
    });
}
