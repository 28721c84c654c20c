// The notes editor: opening and saving a 10 MB note against the RTF reader and writer
// alone (the same bytes, the same document work), the same for 10 MB of plain text, a
// keystroke to the status line in a 1 MB note against a 1 KB note, the process's
// memory with 20 open 1 MB notes and after closing them, and the time and memory to open
// a 120 MB plain-text note, near the largest the editor opens.
//
//   build/bench/bench_notes --benchmark_min_time=1
//   build/bench/bench_notes --benchmark_filter=LargeNote
//
// LargeNoteStages says where the 120 MB note's memory goes: the document's own share (its
// text in UTF-16 and Qt's per-paragraph data) against the editor's (word counts, layout).
//
// Goals: open and save in the editor within 1.5 times the reader and writer alone; a
// keystroke in a 1 MB note within twice the time of one in a 1 KB note; the 120 MB note
// held in at most 4 times its size, laid out in full.

#include "ResidentMemory.h"
#include "core/ProgramGlobals.h"
#include "core/mlib_MSG.h"
#include "forms/FlowTextLayout.h"
#include "forms/Graphics.h"
#include "platform/Fonts.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "widgets/notes/NoteCounts.h"
#include "widgets/notes/NoteFile.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>
#include <malloc.h>

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// About `bytes` of note text: short paragraphs of words, some bold or italic in RTF.
QByteArray makeNote(qsizetype bytes, bool rtf)
{
    static const char* const words[] = {"note", "remember", "buy", "milk", "meeting", "Tuesday", "call", "the",
                                        "garden", "project", "deadline", "draft", "and", "of", "plan", "co-"};
    QByteArray out = rtf ? "{\\rtf1\\ansi{\\fonttbl{\\f0 Georgia;}}\\f0\\fs24 " : "";
    int n = 0;
    while (out.size() < bytes) {
        for (int w = 0; w < 12; ++w, ++n) {
            const QByteArray word = words[n % 16];
            out += (rtf && n % 7 == 0) ? "\\b " + word + "\\b0 " : word + ' ';
        }
        out += rtf ? "\\par\n" : "\n";
    }
    if (rtf)
        out += '}';
    return out;
}

QString writeNote(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(folder().path()).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

fnte_IDX* editor()
{
    static fnte_IDX* window = [] {
        fnte_IDX* e = tess::form<fnte_IDX>();
        e->Show();
        return e;
    }();
    return window;
}

void editorOpenSave(benchmark::State& state, const char* name, bool rtf)
{
    const QString path = writeNote(name, makeNote(10 << 20, rtf));
    for (auto _ : state) {
        editor()->DocumentOpenFile(path);
        fnte_DOC* note = editor()->currentNote();
        benchmark::DoNotOptimize(editor()->DocumentSaveMain(note->DocumentType(), note->Tag()));
        editor()->DocumentClose();
    }
}

void aloneOpenSave(benchmark::State& state, const char* name, bool rtf)
{
    const QString path = writeNote(name, makeNote(10 << 20, rtf));
    for (auto _ : state) {
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        QTextDocument doc;
        QByteArray outBytes;
        if (rtf) {
            tess::RtfReader::read(bytes, &doc);
            outBytes = tess::RtfWriter::write(&doc);
        } else {
            doc.setPlainText(QString::fromUtf8(bytes));
            outBytes = doc.toPlainText().toUtf8();
        }
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(outBytes);
    }
}

void BM_EditorOpenSaveRtf10MB(benchmark::State& s) { editorOpenSave(s, "e.rtf", true); }
void BM_ReaderWriterAloneRtf10MB(benchmark::State& s) { aloneOpenSave(s, "a.rtf", true); }
void BM_EditorOpenSaveText10MB(benchmark::State& s) { editorOpenSave(s, "e.txt", false); }
void BM_ReadWriteAloneText10MB(benchmark::State& s) { aloneOpenSave(s, "a.txt", false); }
BENCHMARK(BM_EditorOpenSaveRtf10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderWriterAloneRtf10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorOpenSaveText10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWriteAloneText10MB)->Unit(benchmark::kMillisecond);

// A keystroke through to the status line showing its effect, at the note's middle (and in
// the large note also at its end, where no paragraph below the caret moves): a key
// event as the box gets it from the window system, then the event loop until the frame's
// lblCHARS caption has changed, so work left for a later turn of the loop is counted too.
// Keystrokes alternate between a letter and Backspace, so the note and the paragraph
// typed in keep their size however many iterations run. The note is laid out in full
// before the first key, as it is by the time a user types in it.
void BM_KeystrokeToStatus(benchmark::State& state)
{
    const QString path = writeNote(QStringLiteral("k%1.txt").arg(state.range(0)), makeNote(state.range(0), false));
    editor()->DocumentOpenFile(path);
    QTextEdit* box = editor()->currentNote()->rtbPAGEBOX()->editor();
    box->document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();
    QTextCursor c = box->textCursor();
    c.setPosition(int((box->document()->characterCount() - 1) * state.range(1) / 100));
    box->setTextCursor(c);
    QCoreApplication::processEvents();
    const tess::Label* chars = editor()->control<tess::Label>("lblCHARS");
    bool letter = true;
    for (auto _ : state) {
        const QString before = chars->Caption();
        QKeyEvent key(QEvent::KeyPress, letter ? Qt::Key_X : Qt::Key_Backspace, Qt::NoModifier,
                      letter ? QStringLiteral("x") : QString(QChar(u'\b')));
        QApplication::sendEvent(box, &key);
        while (chars->Caption() == before)
            QCoreApplication::processEvents();
        letter = !letter;
    }
    editor()->currentNote()->setDocumentEdited(false);
    editor()->DocumentClose();
}
BENCHMARK(BM_KeystrokeToStatus)
    ->ArgNames({"bytes", "caret%"})
    ->Args({1 << 10, 50})
    ->Args({1 << 20, 50})
    ->Args({1 << 20, 100})
    ->Unit(benchmark::kMicrosecond);

double residentMegabytes() { return tess::bench::residentKb() / 1024; }

// Memory with 20 open 1 MB notes laid out, and what stays after they are closed.
void BM_TwentyNotesMemory(benchmark::State& state)
{
    const QString path = writeNote(QStringLiteral("m.rtf"), makeNote(1 << 20, true));
    double before = 0, open = 0, closed = 0;
    for (auto _ : state) {
        before = residentMegabytes();
        QStringList copies;
        for (int i = 0; i < 20; ++i) {
            const QString copy = QDir(folder().path()).filePath(QStringLiteral("m%1.rtf").arg(i));
            QFile::remove(copy);
            QFile::copy(path, copy);
            editor()->DocumentOpenFile(copy);
        }
        // Open notes are laid out in the background; the memory is read once they all are.
        const QList<tess::FlowTextLayout*> layouts = editor()->findChildren<tess::FlowTextLayout*>();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 120000
               && std::any_of(layouts.begin(), layouts.end(), [](const tess::FlowTextLayout* l) { return !l->laidOut(); }))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        state.counters["layouts"] = double(layouts.size());
        open = residentMegabytes();
        for (int i = 0; i < 20; ++i)
            editor()->DocumentClose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Freed memory the allocator keeps for reuse is handed back first, so what stays
        // is what the closed notes still hold.
        malloc_trim(0);
        closed = residentMegabytes();
    }
    state.counters["rss_before_MB"] = before;
    state.counters["rss_20_open_MB"] = open;
    state.counters["rss_after_close_MB"] = closed;
}
BENCHMARK(BM_TwentyNotesMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// A 120 MB plain-text note: the time until the editor has it in a note, until it shows it
// and until it is laid out in full (in the background); the memory at its peak and once
// laid out, over the memory before, and the same as a multiple of the file's size. Then
// the note saved to its file: the time, and the memory at the save's peak over what the
// opened note holds (save_peak_MB, and as a multiple of the file's size).
void BM_LargeNoteOpen(benchmark::State& state)
{
    const qsizetype size = qsizetype(120) << 20;
    const QString path = writeNote(QStringLiteral("large.txt"), makeNote(size, false));
    double opened = 0, shown = 0, laid = 0, before = 0, peak = 0, held = 0, saved = 0, savePeak = 0;
    for (auto _ : state) {
        malloc_trim(0);
        before = residentMegabytes();
        tess::bench::peakReset();
        QElapsedTimer clock;
        clock.start();
        editor()->DocumentOpenFile(path);
        opened = double(clock.elapsed()) / 1000;
        QCoreApplication::processEvents();
        shown = double(clock.elapsed()) / 1000;
        auto* layout = qobject_cast<tess::FlowTextLayout*>(
            editor()->currentNote()->rtbPAGEBOX()->editor()->document()->documentLayout());
        while (layout && !layout->laidOut() && clock.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        laid = double(clock.elapsed()) / 1000;
        peak = tess::bench::peakKb() / 1024 - before;
        held = residentMegabytes() - before;

        malloc_trim(0);
        const double open = residentMegabytes();
        tess::bench::peakReset();
        clock.restart();
        fnte_DOC* note = editor()->currentNote();
        benchmark::DoNotOptimize(editor()->DocumentSaveMain(note->DocumentType(), note->Tag()));
        saved = double(clock.elapsed()) / 1000;
        savePeak = tess::bench::peakKb() / 1024 - open;
        editor()->DocumentClose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const double megabytes = double(size >> 20);
    state.counters["opened_s"] = opened;
    state.counters["shown_s"] = shown;
    state.counters["laid_out_s"] = laid;
    state.counters["peak_MB"] = peak;
    state.counters["held_MB"] = held;
    state.counters["peak_x_file"] = peak / megabytes;
    state.counters["held_x_file"] = held / megabytes;
    state.counters["saved_s"] = saved;
    state.counters["save_peak_MB"] = savePeak;
    state.counters["save_peak_x_file"] = savePeak / megabytes;
}
BENCHMARK(BM_LargeNoteOpen)->Iterations(1)->Unit(benchmark::kSecond);

// One resize of the editor's frame with a long plain-text note open and laid out in full,
// maximised in the frame as a first note is: the time from the frame's new size until
// the note has been drawn at it, and the longest single turn of the event loop in the
// second after (the time the program stays frozen by work the resize left for later).
// Resizes alternate between two sizes, as a maximise and a restore do.
void BM_LargeNoteFrameResize(benchmark::State& state)
{
    const qsizetype size = qsizetype(state.range(0)) << 20;
    const QString path = writeNote(QStringLiteral("resize%1.txt").arg(state.range(0)), makeNote(size, false));
    editor()->Move(0, 0, 9000, 7000);
    editor()->DocumentOpenFile(path);
    QTextEdit* box = editor()->currentNote()->rtbPAGEBOX()->editor();
    auto* layout = qobject_cast<tess::FlowTextLayout*>(box->document()->documentLayout());
    QElapsedTimer clock;
    clock.start();
    while (layout && !layout->laidOut() && clock.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum() * state.range(1) / 100);
    QCoreApplication::processEvents();
    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            seen = seen || event->type() == QEvent::Paint;
            return false;
        }
    } paints;
    box->viewport()->installEventFilter(&paints);
    bool wide = true;
    double longest = 0;
    for (auto _ : state) {
        paints.seen = false;
        clock.restart();
        editor()->Move(0, 0, wide ? 14000 : 9000, wide ? 10000 : 7000);
        while (!paints.seen && clock.elapsed() < 600000)
            QCoreApplication::processEvents();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        QElapsedTimer after, turn;
        after.start();
        while (after.elapsed() < 1000) {
            turn.start();
            QCoreApplication::processEvents();
            longest = std::max(longest, double(turn.nsecsElapsed()) / 1e6);
        }
        state.ResumeTiming();
        wide = !wide;
    }
    box->viewport()->removeEventFilter(&paints);
    state.counters["longest_turn_after_ms"] = longest;
    editor()->DocumentClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_LargeNoteFrameResize)->ArgNames({"MB", "view%"})->Args({10, 0})->Args({10, 100})->Args({120, 0})->Args({120, 50})->Args({120, 100})->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);

// Where the memory of a 120 MB plain-text note goes, stage by stage, each over the stage
// before: the file read (its bytes), the text in a document without a page (over the
// memory before the read: the bytes are let go of as the text goes in, so this is what
// the document alone holds), the note's word counts, and the note's layout laid out in
// full at the editor's width. peak_x_file is the highest the memory went, over the memory
// before the read, as a multiple of the file's size.
void BM_LargeNoteStages(benchmark::State& state)
{
    const qsizetype size = qsizetype(120) << 20;
    const QString path = writeNote(QStringLiteral("large.txt"), makeNote(size, false));
    std::vector<std::pair<const char*, double>> stages;
    double peak = 0;
    for (auto _ : state) {
        stages.clear();
        malloc_trim(0);
        const double start = residentMegabytes();
        double last = start;
        auto stage = [&](const char* name) {
            malloc_trim(0);
            const double now = residentMegabytes();
            stages.emplace_back(name, now - last);
            last = now;
        };
        tess::bench::peakReset();
        tess::NoteFileRead read = tess::NoteFileLoad(path);
        stage("read_MB");
        // A box of the note's kind, laid out at the width of the editor's note.
        const QSizeF page = editor()->currentNote()->rtbPAGEBOX()->document()->pageSize();
        QTextEdit box;
        tess::FlowTextLayout::install(&box);
        QTextDocument* document = box.document();
        document->setPageSize(QSizeF(0, 0));
        tess::NoteDocumentFillReleasing(document, read.content);
        last = start;
        stage("document_MB");
        tess::NoteTextStats counts(document);
        stage("counts_MB");
        document->setPageSize(page);
        auto* layout = qobject_cast<tess::FlowTextLayout*>(document->documentLayout());
        QElapsedTimer clock;
        clock.start();
        while (layout && !layout->laidOut() && clock.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        stage("layout_MB");
        peak = tess::bench::peakKb() / 1024 - start;
    }
    const double megabytes = double(size >> 20);
    double held = 0;
    for (const auto& [name, mb] : stages) {
        state.counters[name] = mb;
        if (std::strcmp(name, "read_MB") != 0) {
            held += mb;
            state.counters[QByteArray(name).replace("_MB", "_x_file").toStdString()] = mb / megabytes;
        }
    }
    state.counters["held_x_file"] = held / megabytes;
    state.counters["peak_x_file"] = peak / megabytes;
}
BENCHMARK(BM_LargeNoteStages)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tess::ProgramGlobalsSet();
    tess::Fonts::registerApplicationFonts();
    // Questions answer "do not save": the benchmark closes its notes unasked.
    tess::MessageBoxInstall({.show = {}, .ask = [](int, QWidget*, const QString&, const QString&) { return 7; }});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    editor()->Unload();
    return 0;
}
