// The notes spell checker: dictionary load, and a full check of a 100,000-word note with
// 1% misspellings against `hunspell -l` with Debian's en_US dictionary on the same text,
// in the same run; the same check driven from the editor's spell panel in a note window
// against the checker alone (goal: within twice its time), and the note window's own cost
// of moving its selection from one unknown word to the next.
//
//   bench_spell_check [benchmark options]
//
// Files: the dictionary made by the build (<build>/notes/wordsus.dct, found beside this
// program's folder; $SPELL_DICTIONARY overrides; made from /usr/share/dict/american-english
// when missing), the spell-check tool (<build>/tools/spell-check/spell-check;
// $SPELL_CHECK_TOOL overrides) and hunspell with hunspell-en-us (benchmarks that need
// them are skipped without them). After the runs the ratios are printed.

#include "ProgramBench.h"
#include "core/mlib_MSG.h"
#include "forms/FlowTextLayout.h"
#include "forms/RichTextBox.h"
#include "printing/SpellDictionary.h"
#include "printing/SpellEngine.h"
#include "printing/SpellPlainHost.h"
#include "printing/SpellScan.h"
#include "printing/cls_SPL.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace tess;

namespace {

constexpr int kNoteWords = 100000;
constexpr int kMisspelledEvery = 100;   // 1%

struct Fixture {
    std::unique_ptr<QTemporaryDir> dir;
    QString dictionary;      // wordsus.dct
    QString textFile;        // the note as a UTF-8 file
    QString text;
    int misspelled = 0;
    QString tool;            // spell-check, or empty
    QString hunspell;        // hunspell, or empty
    bool hunspellEnUs = false;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Mean seconds per iteration of each benchmark, for the ratios printed at the end.
std::map<std::string, double>& seconds()
{
    static std::map<std::string, double> s;
    return s;
}

QString here(const QString& relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + relative);
}

QString makeDictionaryFromWordList(const QString& folder)
{
    QFile list(QStringLiteral("/usr/share/dict/american-english"));
    if (!list.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = list.readAll();
    bytes.replace("\n", "\r\n");
    const QString path = folder + QStringLiteral("/wordsus.dct");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(bytes);
    return path;
}

// A note of kNoteWords words drawn from the dictionary's plain lower-case words, in
// sentences with capitals, commas and full stops and paragraphs; every hundredth word
// is misspelled (a letter changed or two swapped, giving no dictionary word).
void makeNote(Fixture& f)
{
    SpellDictionary dictionary;
    QFile file(f.dictionary);
    QStringList words;
    QSet<QString> all;
    if (file.open(QIODevice::ReadOnly)) {
        DictionaryLinesRead(file, 65536, [&](const QByteArray& line) {
            const QString w = QString::fromUtf8(line);
            all.insert(w.toLower());
            bool plain = w.size() >= 2;
            for (QChar c : w)
                plain = plain && c >= u'a' && c <= u'z';
            if (plain)
                words << w;
        });
    }
    QRandomGenerator random(20240610);
    QString text;
    text.reserve(kNoteWords * 9);
    bool sentenceStart = true;
    int sentenceLength = 0;
    int sentences = 0;
    for (int i = 0; i < kNoteWords; ++i) {
        QString word = words.at(int(random.bounded(quint32(words.size()))));
        if (i % kMisspelledEvery == kMisspelledEvery / 2) {
            QString wrong;
            for (int tries = 0; tries < 100; ++tries) {
                wrong = word;
                const int at = int(random.bounded(quint32(wrong.size())));
                if (tries % 2 == 0 && at + 1 < wrong.size())
                    std::swap(wrong[at], wrong[at + 1]);
                else
                    wrong[at] = QChar(u'a' + int(random.bounded(26u)));
                if (!all.contains(wrong))
                    break;
                word = words.at(int(random.bounded(quint32(words.size()))));
            }
            word = wrong;
            ++f.misspelled;
        }
        if (sentenceStart)
            word[0] = word[0].toUpper();
        text += word;
        ++sentenceLength;
        sentenceStart = false;
        if (sentenceLength >= 8 + int(random.bounded(10u))) {
            text += u'.';
            sentenceLength = 0;
            sentenceStart = true;
            text += (++sentences % 6 == 0) ? u'\n' : u' ';
        } else {
            if (random.bounded(12u) == 0)
                text += u',';
            text += u' ';
        }
    }
    text += u'\n';
    f.text = text;
    f.textFile = f.dir->path() + QStringLiteral("/note.txt");
    QFile out(f.textFile);
    if (out.open(QIODevice::WriteOnly))
        out.write(text.toUtf8());
}

void prepare()
{
    Fixture& f = fixture();
    f.dir = std::make_unique<QTemporaryDir>();
    f.dictionary = qEnvironmentVariable("SPELL_DICTIONARY");
    if (f.dictionary.isEmpty())
        f.dictionary = here(QStringLiteral("../notes/wordsus.dct"));
    if (!QFileInfo(f.dictionary).isFile())
        f.dictionary = makeDictionaryFromWordList(f.dir->path());
    f.tool = qEnvironmentVariable("SPELL_CHECK_TOOL");
    if (f.tool.isEmpty())
        f.tool = here(QStringLiteral("../tools/spell-check/spell-check"));
    if (!QFileInfo(f.tool).isExecutable())
        f.tool.clear();
    f.hunspell = QStandardPaths::findExecutable(QStringLiteral("hunspell"));
    f.hunspellEnUs = QFileInfo::exists(QStringLiteral("/usr/share/hunspell/en_US.dic"));
    makeNote(f);
}

void BM_DictionaryLoad(benchmark::State& state)
{
    const Fixture& f = fixture();
    int words = 0;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        SpellDictionary dictionary;
        dictionary.loadFile(f.dictionary);
        words = dictionary.wordCount();
        benchmark::DoNotOptimize(words);
    }
    seconds()["load"] = timer.nsecsElapsed() / 1e9 / double(state.iterations());
    state.counters["words"] = words;
}

// The checker as the editor drives it: Check Spelling, then Ignore on every unknown word
// until the check ends, on a QTextDocument note; the dictionary is loaded beforehand.
void BM_FullCheckInProcess(benchmark::State& state)
{
    const Fixture& f = fixture();
    cls_SPL checker;
    checker.setInstalledFolders({});
    checker.setDictionaryFile(f.dictionary);
    checker.setSettingReader([](const QString&, const QString& d) { return d; });
    SpellPlainHost host;
    checker.setHost(&host);
    checker.DatabaseLoadCheck();
    int unknown = 0;
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SpellDocumentNote note(f.text);
        note.select(0, 0);
        host.note = &note;
        bool ended = false;
        const QMetaObject::Connection c =
            QObject::connect(&checker, &cls_SPL::CompleteSpellCheck, [&ended] { ended = true; });
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        unknown = 0;
        checker.SpellChecker();
        while (!ended) {
            ++unknown;
            checker.WordIgnore();
        }
        total += timer.nsecsElapsed() / 1e9;
        state.PauseTiming();
        QObject::disconnect(c);
        host.note = nullptr;
        state.ResumeTiming();
    }
    seconds()["check"] = total / double(state.iterations());
    state.counters["unknown"] = unknown;
    state.counters["misspelled"] = f.misspelled;
}

// The editor's current note holding the text, laid out, the caret at its start. A note
// the user checks has been laid out already, as the editor does in the background after
// loading it: the event loop runs until the note's layout has finished.
RichTextBox* laidOutNote(fnte_IDX* editor, const QString& text)
{
    RichTextBox* page = editor->currentNote()->rtbPAGEBOX();
    page->setText(text);
    page->select(0, 0);
    const auto* layout = qobject_cast<const FlowTextLayout*>(page->document()->documentLayout());
    QElapsedTimer waited;
    waited.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    while (layout && !layout->laidOut() && waited.elapsed() < 60000);
    return page;
}

// The same check through the editor: the note in a note window, Check Spelling on the
// spell panel, then Ignore until message 1 says the check is done.
void BM_FullCheckInNoteWindow(benchmark::State& state)
{
    const Fixture& f = fixture();
    cls_SPL checker;
    checker.setInstalledFolders({});
    checker.setDictionaryFile(f.dictionary);
    checker.setSettingReader([](const QString&, const QString& d) { return d; });
    checker.DatabaseLoadCheck();
    SpellEngine = &checker;
    int ends = 0;
    const MessageBoxCalls boxes = MessageBoxInstall({.show = [&ends](int, const QString&, QWidget*) { ++ends; },
                                                     .ask = [](int, QWidget*, const QString&, const QString&) { return 7; }});
    fnte_IDX* editor = form<fnte_IDX>();
    editor->Show();
    editor->NoteTool(1);
    int unknown = 0;
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        laidOutNote(editor, f.text);
        ends = 0;
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        unknown = 0;
        editor->btnSPELLRCHK_Click();
        while (ends == 0) {
            ++unknown;
            editor->btnIGNORE_Click();
        }
        // What the window leaves to the event loop's next turn is part of the check.
        QCoreApplication::processEvents();
        total += timer.nsecsElapsed() / 1e9;
    }
    seconds()["panel"] = total / double(state.iterations());
    state.counters["unknown"] = unknown;
    editor->currentNote()->setDocumentEdited(false);
    editor->Unload();
    SpellEngine = nullptr;
    MessageBoxInstall(boxes);
}

// What the note window itself spends on showing each unknown word: the same note, laid
// out, and its selection moved from one unknown word to the next, without the panel. The
// text box places its caret by shaping the word's paragraph, which the panel cannot
// avoid while it shows every word in the note.
void BM_NoteSelectionMoves(benchmark::State& state)
{
    const Fixture& f = fixture();
    SpellDictionary dictionary;
    dictionary.loadFile(f.dictionary);
    std::vector<SpellHit> hits;
    for (SpellHit hit = SpellScanNext(f.text, 0, -1, dictionary, {}); hit.found;
         hit = SpellScanNext(f.text, hit.start + hit.length, -1, dictionary, {}))
        hits.push_back(hit);
    fnte_IDX* editor = form<fnte_IDX>();
    editor->Show();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RichTextBox* page = laidOutNote(editor, f.text);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        for (const SpellHit& hit : hits)
            page->select(hit.start, hit.length);
        QCoreApplication::processEvents();
        total += timer.nsecsElapsed() / 1e9;
    }
    seconds()["moves"] = total / double(state.iterations());
    state.counters["moves"] = double(hits.size());
    editor->currentNote()->setDocumentEdited(false);
    editor->Unload();
}

// One process run, timed from start to exit; its output is read (and counted) as well.
double runProcess(const QString& program, const QStringList& arguments, int* lines)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    process.waitForFinished(-1);
    const QByteArray out = process.readAllStandardOutput();
    const double elapsed = timer.nsecsElapsed() / 1e9;
    *lines = int(out.count('\n'));
    return elapsed;
}

void BM_SpellCheckTool(benchmark::State& state)
{
    const Fixture& f = fixture();
    if (f.tool.isEmpty()) {
        state.SkipWithError("spell-check tool not built");
        return;
    }
    int lines = 0;
    double total = 0;
    for (auto _ : state)
        total += runProcess(f.tool, {QStringLiteral("-l"), QStringLiteral("-d"), f.dictionary, f.textFile}, &lines);
    seconds()["tool"] = total / double(state.iterations());
    state.counters["unknown"] = lines;
}

void BM_HunspellList(benchmark::State& state)
{
    const Fixture& f = fixture();
    if (f.hunspell.isEmpty() || !f.hunspellEnUs) {
        state.SkipWithError("hunspell or hunspell-en-us not installed");
        return;
    }
    int lines = 0;
    double total = 0;
    for (auto _ : state)
        total += runProcess(f.hunspell, {QStringLiteral("-l"), QStringLiteral("-d"), QStringLiteral("en_US"), f.textFile},
                            &lines);
    seconds()["hunspell"] = total / double(state.iterations());
    state.counters["unknown"] = lines;
}

}  // namespace

BENCHMARK(BM_DictionaryLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullCheckInProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullCheckInNoteWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoteSelectionMoves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpellCheckTool)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_HunspellList)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    tess::bench::programBenchMain(argc, argv, [] {
        prepare();
        const Fixture& f = fixture();
        std::printf("dictionary %s\nnote: %d words, %d misspelled, %lld characters\n", qPrintable(f.dictionary),
                    kNoteWords, f.misspelled, static_cast<long long>(f.text.size()));
    });

    const auto& s = seconds();
    auto has = [&s](const char* k) { return s.count(k) != 0 && s.at(k) > 0; };
    if (has("hunspell") && has("tool"))
        std::printf("hunspell -l / spell-check -l (whole process each, load included): %.2f\n",
                    s.at("hunspell") / s.at("tool"));
    if (has("panel") && has("check"))
        std::printf("spell panel in a note window / checker alone: %.2f\n", s.at("panel") / s.at("check"));
    if (has("panel") && has("check") && has("moves"))
        std::printf("spell panel / (checker alone + the note's selection moves alone): %.2f\n",
                    s.at("panel") / (s.at("check") + s.at("moves")));
    if (has("hunspell") && has("check") && has("load"))
        std::printf("hunspell -l / (dictionary load + full check in process): %.2f\n",
                    s.at("hunspell") / (s.at("load") + s.at("check")));
    return 0;
}
