// The notes editor's find panel and read-backs.
//
//   build/bench/bench_note_find --benchmark_min_time=1
//
// Replace all of a word with about 40 000 hits in a 1 MB note, through the panel's
// button, against loading the same text into the note (setPlainText, laid out): goal
// within 3 times. One caret move with its read-backs into the panels in a 10 KB and a
// 1 MB note of mixed formats: goal the 1 MB note within 1.5 times the 10 KB note.

#include "ProgramBench.h"

#include "core/mlib_MSG.h"
#include "forms/Inputs.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

namespace {

fnte_IDX* editor()
{
    static fnte_IDX* window = [] {
        fnte_IDX* e = tess::form<fnte_IDX>();
        e->Show();
        e->Move(e->Left(), e->Top(), 9585, 6555);
        return e;
    }();
    return window;
}

tess::RichTextBox* noteBox() { return editor()->currentNote()->rtbPAGEBOX(); }

// About a megabyte of lines; every fourth word is "milk".
QString wordyText()
{
    const QString line = QStringLiteral("buy milk and bread, then milk for tea, more milk shakes, no milk\n");
    QString text;
    while (text.size() < (1 << 20))
        text += line;
    return text;
}

void laidOut() { benchmark::DoNotOptimize(noteBox()->document()->documentLayout()->documentSize()); }

void BM_LoadTextLaidOut1MB(benchmark::State& state)
{
    const QString text = wordyText();
    for (auto _ : state) {
        noteBox()->setText(text);
        laidOut();
    }
}
BENCHMARK(BM_LoadTextLaidOut1MB)->Unit(benchmark::kMillisecond);

void BM_ReplaceAllWord1MB(benchmark::State& state)
{
    const QString text = wordyText();
    auto* find = editor()->control<tess::ComboBox>("cboFINDWHAT");
    auto* with = editor()->control<tess::ComboBox>("cboREPLACEWITH");
    for (auto _ : state) {
        state.PauseTiming();
        noteBox()->setText(text);
        laidOut();
        find->setText(QStringLiteral("milk"));
        with->setText(QStringLiteral("cream"));
        state.ResumeTiming();
        emit editor()->control("btnREPLACEALL")->Click();
        laidOut();
    }
    state.counters["hits"] = double(text.count(QStringLiteral("milk")));
}
BENCHMARK(BM_ReplaceAllWord1MB)->Unit(benchmark::kMillisecond);

// Paragraphs of mixed formats: bold and italic runs, sizes, spacing, alignment, raised
// text and bullets.
QByteArray mixedNote(qsizetype bytes)
{
    QByteArray out = "{\\rtf1\\ansi{\\fonttbl{\\f0 Georgia;}{\\f1 Arial;}}\\f0\\fs24 ";
    for (int n = 0; out.size() < bytes; ++n) {
        out += n % 3 == 0 ? "\\pard\\qc\\sb100\\sl276\\slmult1 " : n % 3 == 1 ? "\\pard\\li720\\sa200 " : "\\pard ";
        out += "Plain words then \\b bold\\b0  and \\i italic\\i0  text, \\f1\\fs20 small Arial\\f0\\fs24  and E=mc{\\up6 2} "
               "with more words after it to fill the line.\\par\n";
    }
    return out + "}";
}

void BM_CaretMoveReadBack(benchmark::State& state)
{
    noteBox()->setTextRTF(mixedNote(state.range(0)));
    laidOut();
    const int middle = noteBox()->document()->characterCount() / 2;
    int step = 0;
    for (auto _ : state)
        noteBox()->select(middle + (++step % 2) * 37, 0);
}
BENCHMARK(BM_CaretMoveReadBack)->Arg(10 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    tess::MessageBoxInstall({.show = [](int, const QString&, QWidget*) {}, .ask = [](int, QWidget*, const QString&, const QString&) { return 7; }});
    return tess::bench::programBenchMain(argc, argv);
}
