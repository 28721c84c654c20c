// RTF reading and writing of a 1 MB and a 10 MB note with mixed formatting and
// pictures, against Qt's own HTML import and export of the same document. Each RTF
// benchmark also reports html_ms (Qt's HTML import or export of the same document,
// the best of three runs made in the same process) and vs_html (RTF time / HTML time).
//
//   build/bench/bench_rtf --benchmark_min_time=1
//
// A 10 MB note must open (BM_RtfRead/10) in well under a second.

#include "platform/rtf/RtfFormat.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

// A note of about `megabytes` MB of RTF: paragraphs of text in several fonts, sizes,
// colours and styles, bullets, alignments and line spacings, and a picture (a PNG of
// some 10 kB) every 25 paragraphs.
QByteArray makeNote(int megabytes)
{
    // Each benchmark and each size asks for the note, and building it takes many full writes, so
    // the first call for a size stores the result here and later calls return a copy.
    static std::map<int, QByteArray> cache;
    if (auto it = cache.find(megabytes); it != cache.end())
        return it->second;
    // Seeding with the size gives the same note for a size on every run, so timings compare across
    // runs.
    std::mt19937 rng(megabytes);
    static const char* const words[] = {"note", "remember", "buy", "milk", "meeting", "Tuesday", "call", "the", "a",
                                        "garden", "project", "café", "über", "deadline", "draft", "and", "of", "plan",
                                        "Привет", "letter", "report", "€", "—", "quick", "brown", "fox"};
    static const char* const families[] = {"Georgia", "Arial", "Times New Roman", "Courier New", "Tahoma"};
    QTextDocument doc;
    QTextCursor c(&doc);
    int picture = 0;
    QByteArray rtf;
    // The loop has no bound of its own; it ends only at the size check below.
    for (int para = 0;; ++para) {
        QTextBlockFormat bf;
        // The first test wins: paragraphs 0, 7, 14 and 77 are centred, 11, 22 and 33 are
        // justified, and the rest are left-aligned.
        bf.setAlignment(para % 7 == 0 ? Qt::AlignHCenter : para % 11 == 0 ? Qt::AlignJustify : Qt::AlignLeft);
        if (para % 5 == 0)
            tess::RtfLineSpacing::fromRule(tess::RtfLineSpacing::Multiple, 23).applyTo(bf);
        bf.setBottomMargin(para % 3 == 0 ? 4 : 0);
        // Paragraph 0 reuses the block an empty document already has, so the note does not start
        // with an empty paragraph.
        if (para > 0)
            c.insertBlock(bf);
        else
            c.setBlockFormat(bf);
        // Three paragraphs in every thirteen are disc bullets: paragraph 13 starts a new list, and
        // 14 and 15 join the list of the block before them.
        if (para % 13 < 3) {
            QTextListFormat lf;
            lf.setStyle(QTextListFormat::ListDisc);
            lf.setIndent(1);
            if (para % 13 == 0)
                c.createList(lf);
            else if (QTextList* prev = c.block().previous().textList())
                prev->add(c.block());
        }
        // Each paragraph has 4 to 11 runs, and each run has 3 to 14 words, with a space after
        // every word.
        const int runs = 4 + int(rng() % 8);
        for (int r = 0; r < runs; ++r) {
            QTextCharFormat f;
            f.setFontFamilies({QString::fromUtf8(families[rng() % std::size(families)])});
            // rng() % 9 gives 0 to 8, so sizes run from 10 to 14 points in half-point steps.
            f.setFontPointSize(10 + (rng() % 9) * 0.5);
            if (rng() % 4 == 0) f.setFontWeight(QFont::Bold);
            if (rng() % 5 == 0) f.setFontItalic(true);
            if (rng() % 9 == 0) f.setFontUnderline(true);
            if (rng() % 6 == 0) f.setForeground(QColor::fromRgb(rng() % 256, rng() % 256, rng() % 256));
            QString text;
            const int n = 3 + int(rng() % 12);
            for (int w = 0; w < n; ++w) {
                text += QString::fromUtf8(words[rng() % std::size(words)]);
                text += QLatin1Char(' ');
            }
            c.insertText(text, f);
        }
        // A picture goes after paragraphs 24, 49, 74 and so on.
        if (para % 25 == 24) {
            QImage image(96, 64, QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgb((x * 3 + picture * 17) & 255, (y * 5) & 255, int(rng() % 64)));
            // The image is registered under this name before it is inserted, because the image
            // format refers to it only by the name.
            const QString name = QStringLiteral("bench:%1").arg(picture++);
            doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
            QTextImageFormat img;
            img.setName(name);
            img.setWidth(96);
            img.setHeight(64);
            c.insertImage(img);
        }
        // A full write is costly, so the size is checked only after paragraphs 199, 399 and so on;
        // the note can overshoot the target by up to 200 paragraphs.
        if (para % 200 == 199) {
            rtf = tess::RtfWriter::write(&doc);
            // For example, 10 << 20 is 10,485,760 bytes. The note returned is the last write,
            // which is at least this size.
            if (rtf.size() >= qsizetype(megabytes) << 20)
                break;
        }
    }
    cache[megabytes] = rtf;
    return rtf;
}

template<typename F> double bestOfThreeMs(F&& f)
{
    // Starting far above any real time means the first run always sets best.
    double best = 1e300;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

void BM_RtfRead(benchmark::State& state)
{
    const QByteArray rtf = makeNote(int(state.range(0)));
    QTextDocument reference;
    tess::RtfReader::read(rtf, &reference);
    // The HTML comes from the RTF as read, so the HTML import parses the same content as the RTF
    // read.
    const QString html = reference.toHtml();
    const double htmlMs = bestOfThreeMs([&] {
        QTextDocument d;
        d.setHtml(html);
    });
    QElapsedTimer total;
    total.start();
    int64_t n = 0;
    for (auto _ : state) {
        QTextDocument doc;
        tess::RtfReader::read(rtf, &doc);
        benchmark::DoNotOptimize(doc.characterCount());
        ++n;
    }
    // The timer spans every iteration. For example, 20 iterations in 1000 ms give 50 ms; with
    // html_ms at 100, vs_html is 0.5. The max with 1 avoids a division by zero when no iteration
    // ran.
    const double rtfMs = total.nsecsElapsed() / 1e6 / double(std::max<int64_t>(1, n));
    // Throughput counts RTF input bytes for reading and, below, for writing, whatever size each
    // write produces.
    state.SetBytesProcessed(int64_t(rtf.size()) * state.iterations());
    state.counters["rtf_MB"] = rtf.size() / 1048576.0;
    state.counters["html_ms"] = htmlMs;
    state.counters["vs_html"] = rtfMs / htmlMs;
}

void BM_RtfWrite(benchmark::State& state)
{
    const QByteArray rtf = makeNote(int(state.range(0)));
    QTextDocument doc;
    // The document written is the one the reader produced, so the RTF write and the HTML export
    // start from the same content.
    tess::RtfReader::read(rtf, &doc);
    const double htmlMs = bestOfThreeMs([&] { benchmark::DoNotOptimize(doc.toHtml().size()); });
    QElapsedTimer total;
    total.start();
    int64_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tess::RtfWriter::write(&doc).size());
        ++n;
    }
    const double rtfMs = total.nsecsElapsed() / 1e6 / double(std::max<int64_t>(1, n));
    state.SetBytesProcessed(int64_t(rtf.size()) * state.iterations());
    state.counters["html_ms"] = htmlMs;
    state.counters["vs_html"] = rtfMs / htmlMs;
}

void BM_HtmlImport(benchmark::State& state)
{
    QTextDocument reference;
    tess::RtfReader::read(makeNote(int(state.range(0))), &reference);
    const QString html = reference.toHtml();
    for (auto _ : state) {
        QTextDocument doc;
        doc.setHtml(html);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.counters["html_MB"] = html.toUtf8().size() / 1048576.0;
}

void BM_HtmlExport(benchmark::State& state)
{
    QTextDocument doc;
    tess::RtfReader::read(makeNote(int(state.range(0))), &doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.toHtml().size());
}

// Wall time is reported, matching the QElapsedTimer totals the ratios are built from.
BENCHMARK(BM_RtfRead)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HtmlImport)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RtfWrite)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HtmlExport)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks the platform plugin when the application object is built, so the variable must be
    // set first. A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Any argument Google Benchmark does not know ends the run with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
