// Printing long notes through the program: for notes of 1, 10 and 100 MB (a note of
// lists, indents and paragraphs repeated, as RTF), the time and the memory
//   - to open the note in the notes editor (until it is shown); the note's own memory is
//     what the process holds once the editor has laid the note out, over what it held
//     before (note_held_MB);
//   - from Ctrl+P until the busy pointer shows, until the print window shows its first
//     page, and until every page is counted (the page list whole), each with the peak the
//     process reached over what it held before Ctrl+P (window_peak_MB, counted_peak_MB),
//     and that peak as a share of the note's own memory (peak_x_note); what the process
//     holds with every page counted, over the same (counted_held_MB); and the longest the
//     program took to serve its events meanwhile (counting_stall_ms): a key or click
//     pressed while the pages are counted waits no longer than that;
//   - to print every page to a PDF file from the print window, with its peak over what
//     the process held before the print (print_peak_MB);
// peaks read from the kernel's high-water mark (VmHWM), set back to the resident memory
// at each start. The page count the print window lists when it shows and once counted,
// and the PDF's size, go with them. Then the time Escape takes to give the program back,
// pressed while the window is being prepared and pressed as soon as it shows (its pages
// still being counted), and the time closing it takes once the whole note is copied and
// printed. And for notes of 1 and 10 MB, and a note of nested lists of every alignment
// in both directions with a picture (about 7 MB), selected whole with Ctrl+A and printed
// with Ctrl+P, keys as the user presses them: the time from Ctrl+A until the print window
// shows and until every page is counted, the peak over what the process held before
// Ctrl+A, and what it still holds over that once the window has closed.
// And for a note of one numbered list of 1,000, 6,000 and 24,000 items: the time to read it
// from RTF, to open it in the editor until it is laid out, to count its pages for the
// printer (as `print-note --count-only` does) and to save it as RTF again.
//
//   build/bench/bench_print_long_note [--benchmark_filter=MB:10/]
//
// On a display (QT_QPA_PLATFORM=xcb) the selection also goes to the window system, as in
// the program; offscreen there is no such selection.
//
// Goals: the busy pointer at once, the print window within the time opening the note takes,
// its peak within the memory the open note holds (peak_x_note at most 1), and Escape back
// at once.
//
// Needs a printer queue (any: the print goes to a file); settings go to a temporary folder.

#include "ProgramBench.h"
#include "ResidentMemory.h"
#include "core/ProgramGlobals.h"
#include "core/ProgramValues.h"
#include "core/mlib_MSG.h"
#include "forms/BusyPointer.h"
#include "forms/FlowTextLayout.h"
#include "forms/Inputs.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "printing/NotePages.h"
#include "printing/QtPrinterDevice.h"
#include "printing/cls_PRN.h"
#include "printing/fnte_PRN.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>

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

// Nested lists (bullets, numbers to a third level) under a heading, for each alignment in
// both directions, and a small picture, repeated to `bytes`.
QString writeListNote(qsizetype bytes)
{
    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}{\\*\\listtable"
                     "{\\list\\listtemplateid1{\\listlevel\\levelnfc23\\leveljc0\\levelstartat1{\\leveltext\\'01\\u8226 ?;}"
                     "{\\levelnumbers;}\\fi-360\\li720}{\\listlevel\\levelnfc23\\leveljc0\\levelstartat1{\\leveltext\\'01o;}"
                     "{\\levelnumbers;}\\fi-360\\li1440}\\listid1}"
                     "{\\list\\listtemplateid2{\\listlevel\\levelnfc0\\leveljc0\\levelstartat1{\\leveltext\\'02\\'00.;}"
                     "{\\levelnumbers\\'01;}\\fi-360\\li720}{\\listlevel\\levelnfc4\\leveljc0\\levelstartat1{\\leveltext\\'02\\'01.;}"
                     "{\\levelnumbers\\'01;}\\fi-360\\li1440}{\\listlevel\\levelnfc2\\leveljc0\\levelstartat1"
                     "{\\leveltext\\'02\\'02.;}{\\levelnumbers\\'01;}\\fi-360\\li2160}\\listid2}}"
                     "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}"
                     "{\\listoverride\\listid2\\listoverridecount0\\ls2}}\\f0\\fs24\n";
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QByteArray pictureRtf = "\\pard\\ql Picture follows\\par{\\pict\\pngblip\\picw60\\pich40\\picwgoal900\\pichgoal600 "
                                  + png.toHex() + "}\\par\n";
    const char* items[][3] = {{"", "Heading", ""},
                              {"\\ls1\\ilvl0\\fi-360\\li720", "Bullet", " one with enough words to wrap across the line"},
                              {"\\ls1\\ilvl1\\fi-360\\li1440", "Sub", ""},
                              {"\\ls2\\ilvl0\\fi-360\\li720", "Num", "A"},
                              {"\\ls2\\ilvl1\\fi-360\\li1440", "Sub", "Alpha"},
                              {"\\ls2\\ilvl2\\fi-360\\li2160", "Deep", "Roman"},
                              {"\\ls2\\ilvl0\\fi-360\\li720", "Num", "B"},
                              {"\\ls2\\ilvl1\\fi-360\\li1440", "Sub", "Beta"}};
    for (int round = 0; out.size() < bytes; ++round) {
        for (const char* direction : {"LTR", "RTL"})
            for (const auto& [align, name] : {std::pair("ql", "left"), std::pair("qc", "centre"), std::pair("qr", "right"),
                                              std::pair("qj", "justified")})
                for (const auto& item : items)
                    out += QByteArray("\\pard\\") + (direction[0] == 'L' ? "ltrpar" : "rtlpar") + "\\" + align + item[0] + " "
                           + item[1] + direction + name + item[2] + "\\par\n";
        out += pictureRtf + "\\pard\\ql EndOfCopy" + QByteArray::number(round) + "\\par\n";
    }
    out += '}';
    const QString path = QDir(folder().path()).filePath(QStringLiteral("lists-%1.rtf").arg(bytes >> 20));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(out);
    return path;
}

// A note of one numbered list of `items` items, as a list of the list table.
QString writeLongListNote(int items)
{
    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}{\\*\\listtable{\\list\\listtemplateid1"
                     "{\\listlevel\\levelnfc0\\leveljc0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}"
                     "\\fi-360\\li720}\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}"
                     "\\pard\\f0\\fs24 Before the list\\par\n";
    for (int i = 1; i <= items; ++i)
        out += "\\pard\\ls1\\ilvl0\\fi-360\\li720 Item " + QByteArray::number(i) + "\\par\n";
    out += "\\pard After the list\\par}";
    const QString path = QDir(folder().path()).filePath(QStringLiteral("list-%1.rtf").arg(items));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(out);
    return path;
}

fnte_IDX* editor()
{
    static fnte_IDX* window = [] {
        fnte_IDX* e = form<fnte_IDX>();
        e->Show();
        return e;
    }();
    return window;
}

// Waits until the editor has laid its note out whole: until then it lays the note out in
// steps, and the memory its layout takes would be counted to what comes next.
void noteLaidOutWait()
{
    fnte_DOC* note = editor()->currentNote();
    auto* layout = note ? qobject_cast<FlowTextLayout*>(note->rtbPAGEBOX()->document()->documentLayout()) : nullptr;
    QDeadlineTimer patience(std::chrono::minutes(30));
    while (layout && !layout->laidOut() && !patience.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Opens the note in the editor and waits until it is laid out: the seconds until it shows,
// and the memory the open took (its peak, and what it holds) over what the process held.
struct Opened {
    double seconds = 0, peakMb = 0, heldMb = 0;
};
Opened noteOpen(const QString& path)
{
    bench::MemoryStep opening;
    QElapsedTimer clock;
    clock.start();
    editor()->DocumentOpenFile(path);
    QCoreApplication::processEvents();
    Opened opened;
    opened.seconds = double(clock.elapsed()) / 1000;
    noteLaidOutWait();
    opened.peakMb = opening.peakMb();
    opened.heldMb = opening.heldMb();
    return opened;
}

cls_PRN* engine() { return qobject_cast<cls_PRN*>(PrintEngine.data()); }

// The engine, where a printer queue is there to lay notes out for; else the benchmark is
// skipped.
cls_PRN* engineWithPrinter(benchmark::State& state)
{
    cls_PRN* e = engine();
    if (e && !e->PrinterAvailableCheck().isEmpty())
        return e;
    state.SkipWithError("no printer queue");
    return nullptr;
}

// Waits while the print window counts the note's pages.
void pagesCountedWait(cls_PRN& e)
{
    QDeadlineTimer patience(std::chrono::minutes(30));
    while (!e.pages().counted() && !patience.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// Escape as the user presses it, on `to` or, within it, the control that has the keys.
void escapePress(QWidget* to)
{
    if (QWidget* focus = to->focusWidget())
        to = focus;
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
}

void BM_LongNotePrint(benchmark::State& state)
{
    cls_PRN* e = engineWithPrinter(state);
    if (!e)
        return;
    const qsizetype size = qsizetype(state.range(0)) << 20;
    const QString path = writeNote(size);
    const QString pdf = QDir(folder().path()).filePath(QStringLiteral("long.pdf"));
    if (auto* printer = dynamic_cast<QtPrinterDevice*>(&e->printer()))
        printer->setOutputFile(pdf);
    double opened = 0, openPeak = 0, busy = 0, shown = 0, shownPeak = 0, counted = 0, countedPeak = 0, countedHeld = 0, printed = 0,
           printPeak = 0, windowPeak = 0, held = 0, escapeBefore = 0, escapeShown = 0, closedWhole = 0, countingStall = 0;
    int pagesShown = 0, pagesCounted = 0;
    for (auto _ : state) {
        const Opened open = noteOpen(path);
        opened = open.seconds;
        openPeak = open.peakMb;
        held = open.heldMb;
        QElapsedTimer clock;

        // Ctrl+P: the busy pointer, the window, every page counted, the print to PDF.
        bench::MemoryStep window;
        busy = -1;
        QElapsedTimer closeClock;
        const auto pointerSeen = [&] {
            if (busy < 0 && BusyPointer::isBusy())
                busy = double(clock.elapsed()) / 1000;
        };
        {
            const bench::PrintWindowWait wait([&](fnte_PRN& w) {
                pointerSeen();
                shown = double(clock.elapsed()) / 1000;
                shownPeak = window.peakMb();
                pagesShown = w.control<ComboBox>(QStringLiteral("cboPAGENO"))->ListCount();
                // The longest turn of the program's event loop while the pages are counted:
                // how long a key or click may wait meanwhile.
                QElapsedTimer turn;
                QTimer served;
                QObject::connect(&served, &QTimer::timeout, [&] { countingStall = std::max(countingStall, double(turn.restart())); });
                turn.start();
                served.start(0);
                pagesCountedWait(*e);
                served.stop();
                counted = double(clock.elapsed()) / 1000;
                countedPeak = window.peakMb();
                countedHeld = window.heldMb(false);
                // The print's own peak, over what the window holds with every page counted.
                const bench::MemoryStep printing;
                QElapsedTimer printClock;
                printClock.start();
                e->PagesPrint(-1);
                printed = double(printClock.elapsed()) / 1000;
                printPeak = printing.peakMb();
                windowPeak = std::max(countedPeak, printing.startMb() + printPeak - window.startMb());
                pagesCounted = e->pages().pageCount();
                closeClock.start();
                w.Unload();
            }, pointerSeen);
            clock.restart();
            editor()->DocumentPrint();
            closedWhole = double(closeClock.elapsed()) / 1000;
        }

        // Escape while the window is being prepared, and once it shows while pages are
        // still counted: the time until the program is back.
        // (A window that shows before Escape reached the program is closed by Escape
        // pressed there, and timed from then.)
        QElapsedTimer escapeClock;
        const auto escapeOnce = [&](QWidget* to) {
            if (escapeClock.isValid())
                return;
            escapeClock.start();
            escapePress(to);
        };
        {
            const bench::PrintWindowWait wait([&](fnte_PRN& w) {
                escapeClock.invalidate();
                escapeOnce(&w);
            }, [&] {
                if (BusyPointer::isBusy())
                    escapeOnce(editor());
            });
            editor()->DocumentPrint();
        }
        escapeBefore = escapeClock.isValid() ? double(escapeClock.elapsed()) / 1000 : -1;
        escapeClock.invalidate();
        {
            const bench::PrintWindowWait wait([&](fnte_PRN& w) { escapeOnce(&w); });
            editor()->DocumentPrint();
        }
        escapeShown = escapeClock.isValid() ? double(escapeClock.elapsed()) / 1000 : -1;
        editor()->DocumentClose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["note_MB"] = double(size >> 20);
    state.counters["open_s"] = opened;
    state.counters["open_peak_MB"] = openPeak;
    state.counters["note_held_MB"] = held;
    state.counters["pointer_s"] = busy;
    state.counters["window_s"] = shown;
    state.counters["window_peak_MB"] = shownPeak;
    state.counters["counted_s"] = counted;
    state.counters["counting_stall_ms"] = countingStall;
    state.counters["counted_peak_MB"] = countedPeak;
    state.counters["counted_held_MB"] = countedHeld;
    state.counters["peak_x_note"] = held > 0 ? countedPeak / held : 0;
    state.counters["print_s"] = printed;
    state.counters["print_peak_MB"] = printPeak;
    state.counters["window_print_peak_MB"] = windowPeak;
    state.counters["escape_preparing_s"] = escapeBefore;
    state.counters["escape_shown_s"] = escapeShown;
    state.counters["close_whole_s"] = closedWhole;
    state.counters["pages_listed"] = pagesShown;
    state.counters["pages"] = pagesCounted;
    state.counters["pdf_MB"] = double(QFile(pdf).size()) / (1 << 20);
}
BENCHMARK(BM_LongNotePrint)->ArgName("MB")->Arg(1)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

// A key chord as the window system delivers it to the control with the keys: first asked
// whether it is a shortcut, then pressed and released.
void chordPress(QWidget* to, Qt::Key key, const QString& text)
{
    for (const QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::ControlModifier, text);
        QCoreApplication::sendEvent(to, &event);
    }
}

// The whole note selected with Ctrl+A and printed with Ctrl+P, keys sent to the note's
// text box as the user's keys are: the time from Ctrl+A until the print window shows and
// until every page is counted, the peak over what the process held before Ctrl+A, that
// peak as a share of the note's own memory (selection_peak_x_note), and what the process
// holds over the same once the window has closed (closed_held_MB).
void BM_LongNoteSelectionPrint(benchmark::State& state)
{
    cls_PRN* e = engineWithPrinter(state);
    if (!e)
        return;
    const qsizetype size = qsizetype(state.range(0)) << 20;
    const bool lists = state.range(1) != 0;
    const QString path = lists ? writeListNote(size) : writeNote(size);
    double held = 0, shown = 0, counted = 0, countedPeak = 0, closedHeld = 0;
    int pages = 0;
    for (auto _ : state) {
        held = noteOpen(path).heldMb;
        QWidget* text = editor()->currentNote()->rtbPAGEBOX()->editor();
        bench::MemoryStep window;
        QElapsedTimer clock;
        {
            const bench::PrintWindowWait wait([&](fnte_PRN& w) {
                shown = double(clock.elapsed()) / 1000;
                pagesCountedWait(*e);
                counted = double(clock.elapsed()) / 1000;
                countedPeak = window.peakMb();
                pages = e->pages().pageCount();
                w.Unload();
            });
            clock.start();
            chordPress(text, Qt::Key_A, QStringLiteral("\x01"));
            chordPress(text, Qt::Key_P, QStringLiteral("\x10"));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        closedHeld = window.heldMb();
        editor()->DocumentClose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["note_MB"] = double(QFileInfo(path).size()) / (1 << 20);
    state.counters["note_held_MB"] = held;
    state.counters["window_s"] = shown;
    state.counters["counted_s"] = counted;
    state.counters["selection_peak_MB"] = countedPeak;
    state.counters["selection_peak_x_note"] = held > 0 ? countedPeak / held : 0;
    state.counters["closed_held_MB"] = closedHeld;
    state.counters["pages"] = pages;
}
BENCHMARK(BM_LongNoteSelectionPrint)
    ->ArgNames({"MB", "lists"})
    ->Args({1, 0})
    ->Args({10, 0})
    ->Args({7, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_LongListNote(benchmark::State& state)
{
    cls_PRN* e = engineWithPrinter(state);
    if (!e)
        return;
    const int items = int(state.range(0));
    const QString path = writeLongListNote(items);
    QFile file(path);
    const QByteArray rtf = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    double read = 0, opened = 0, counted = 0, saved = 0;
    int pages = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QTextDocument note;
        RtfReader::read(rtf, &note);
        read = double(clock.elapsed()) / 1000;

        clock.restart();
        NotePages notePages;
        notePages.layout(QTextCursor(&note), e->printer(), PrintMargins());
        pages = notePages.pageCount();
        counted = double(clock.elapsed()) / 1000;

        clock.restart();
        benchmark::DoNotOptimize(RtfWriter::write(&note));
        saved = double(clock.elapsed()) / 1000;

        opened = noteOpen(path).seconds;
        editor()->DocumentClose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["items"] = items;
    state.counters["read_s"] = read;
    state.counters["count_s"] = counted;
    state.counters["save_s"] = saved;
    state.counters["open_s"] = opened;
    state.counters["pages"] = pages;
}
BENCHMARK(BM_LongListNote)->ArgName("items")->Arg(1000)->Arg(6000)->Arg(24000)->Iterations(1)->Unit(benchmark::kSecond);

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
