// Printing notes, on a 200-page note of mixed formats:
// - laying it out on pages, and a print to PDF against Qt's own QTextDocument::print of
//   the same note in the same run;
// - laying out and previewing every page of the note with 20 pictures (PNG, 3 x 1.8
//   inches, one of them taller than the page) against the same note without them;
// - in the print window: a page turn, the memory after visiting every page at 200 %, and
//   margins Apply until the preview is painted again (against one layout);
// - probing the 38 papers on a printer queue (Tessarine_PDF when installed);
// - printing the note to that queue through the real path (the print window's Print, Qt's
//   print dialog answered with Enter, the job handed to the queue) against the print-note
//   tool printing the same note to the same queue, in the same run: the time until the
//   job is handed over and the time until the queue's PDF is written.
//
//   build/bench/bench_printing
//
// Goals: layout within 1 s, with or without pictures; a page turn within 50 ms; no printer-resolution bitmaps kept
// (memory after the visit close to before); the print within 1.5 times Qt's; margins
// Apply within 1.2 times one layout; the paper probe within 50 ms.
//
// Settings are written to a temporary folder, never the user's.

#include "core/DateTimeFormat.h"
#include "core/ProgramGlobals.h"
#include "core/ProgramValues.h"
#include "core/mlib_MSG.h"
#include "forms/EventLoop.h"
#include "forms/Inputs.h"
#include "platform/Fonts.h"
#include "platform/rtf/RtfImages.h"
#include "platform/rtf/RtfWriter.h"
#include "printing/NotePages.h"
#include "printing/PagePrinting.h"
#include "printing/PaperSizes.h"
#include "printing/QtPrinterDevice.h"
#include "printing/cls_PRN.h"
#include "printing/fnte_PRN.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <unistd.h>

using namespace tess;

namespace {

constexpr const char* kQueue = "Tessarine_PDF";

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Mixed formats: headings, bold, italic and larger runs, another font, bullet lists.
QString mixedNoteHtml(int paragraphs)
{
    static const char* const words[] = {"note", "remember", "buy", "milk", "meeting", "Tuesday", "call", "the",
                                        "garden", "project", "deadline", "draft", "and", "of", "plan", "letters"};
    QString html = QStringLiteral("<html><body style=\"font-family:'DejaVu Serif'; font-size:12pt\">");
    int n = 0;
    for (int p = 0; p < paragraphs; ++p) {
        if (p % 25 == 0)
            html += QStringLiteral("<h2>Section %1</h2>").arg(p / 25 + 1);
        const bool list = p % 10 == 9;
        html += list ? QStringLiteral("<ul>") : QStringLiteral("<p>");
        for (int w = 0; w < 60; ++w, ++n) {
            const QString word = QString::fromLatin1(words[n % 16]);
            if (list && w % 15 == 0)
                html += (w ? QStringLiteral("</li>") : QString()) + QStringLiteral("<li>");
            if (n % 11 == 0)
                html += QStringLiteral("<b>%1</b> ").arg(word);
            else if (n % 13 == 0)
                html += QStringLiteral("<i>%1</i> ").arg(word);
            else if (n % 29 == 0)
                html += QStringLiteral("<span style=\"font-family:'DejaVu Sans Mono'; font-size:14pt\">%1</span> ").arg(word);
            else
                html += word + ' ';
        }
        html += list ? QStringLiteral("</li></ul>") : QStringLiteral("</p>");
    }
    return html + QStringLiteral("</body></html>");
}

cls_PRN* engine() { return qobject_cast<cls_PRN*>(PrintEngine.data()); }

// The printer the layout is measured on: the engine's (the queue), else a PDF file.
PrinterDevice& layoutPrinter()
{
    static QtPrinterDevice pdf;
    if (cls_PRN* e = engine(); e && !e->PrinterAvailableCheck().isEmpty())
        return e->printer();
    pdf.setOutputFile(QDir(folder().path()).filePath("layout.pdf"));
    return pdf;
}

// The note, grown until it fills about 200 pages of A4 at one-inch margins.
QTextDocument& note()
{
    static QTextDocument* doc = [] {
        auto* d = new QTextDocument;
        int paragraphs = 600;
        for (int round = 0; round < 3; ++round) {
            d->setHtml(mixedNoteHtml(paragraphs));
            PrintCopy copy;
            copy.copyFrom(QTextCursor(d));
            NotePages pages;
            pages.layout(QTextCursor(&copy), layoutPrinter(), PrintMargins{});
            if (pages.pageCount() >= 195 && pages.pageCount() <= 205)
                break;
            paragraphs = paragraphs * 200 / std::max(1, pages.pageCount());
        }
        return d;
    }();
    return *doc;
}

void BM_Pagination200Pages(benchmark::State& state)
{
    PrintCopy copy;
    copy.copyFrom(QTextCursor(&note()));
    NotePages pages;
    for (auto _ : state) {
        pages.layout(QTextCursor(&copy), layoutPrinter(), PrintMargins{});
        benchmark::DoNotOptimize(pages.pageCount());
    }
    state.counters["pages"] = pages.pageCount();
    state.counters["dpi"] = pages.dpi();
}
BENCHMARK(BM_Pagination200Pages)->Unit(benchmark::kMillisecond);

// The note with `count` pictures spread evenly through it, each at the end of a paragraph
// (the last one 14 inches tall, taller than the page): as the editor holds a picture, PNG
// data under its picture-store name.
QTextDocument& noteWithPictures(int count)
{
    static QHash<int, QTextDocument*> notes;
    if (QTextDocument* found = notes.value(count))
        return *found;
    auto* doc = note().clone();
    QImage image(600, 360, QImage::Format_RGB32);
    image.fill(QColor(90, 160, 220));
    QPainter(&image).drawEllipse(image.rect().adjusted(20, 20, -20, -20));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QString name = QStringLiteral("rtfimage:bench-picture");
    RtfImages::put(name, png);
    doc->addResource(QTextDocument::ImageResource, QUrl(name), png);
    const int blocks = doc->blockCount();
    for (int i = 0; i < count; ++i) {
        QTextCursor at(doc->findBlockByNumber((i + 1) * blocks / (count + 1)));
        at.movePosition(QTextCursor::EndOfBlock);
        QTextImageFormat picture;
        picture.setName(name);
        picture.setWidth(288);
        picture.setHeight(i == count - 1 ? 1344 : 173);
        at.insertImage(picture);
    }
    notes.insert(count, doc);
    return *doc;
}

void BM_Pagination200PagesPictures(benchmark::State& state)
{
    PrintCopy copy;
    copy.copyFrom(QTextCursor(&noteWithPictures(int(state.range(0)))));
    NotePages pages;
    for (auto _ : state) {
        pages.layout(QTextCursor(&copy), layoutPrinter(), PrintMargins{});
        benchmark::DoNotOptimize(pages.pageCount());
    }
    state.counters["pages"] = pages.pageCount();
}
BENCHMARK(BM_Pagination200PagesPictures)->ArgName("pictures")->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

// Every page drawn as the preview draws it: the text, scaled to the page picture at 70 %
// on a 96 DPI screen. The time is per page.
void BM_PreviewEveryPagePictures(benchmark::State& state)
{
    PrintCopy copy;
    copy.copyFrom(QTextCursor(&noteWithPictures(int(state.range(0)))));
    NotePages pages;
    pages.layout(QTextCursor(&copy), layoutPrinter(), PrintMargins{});
    const QSizeF paper = pages.paperPixels();
    QImage image(QSize(qRound(paper.width() * 0.7 * 96 / pages.dpi()), qRound(paper.height() * 0.7 * 96 / pages.dpi())),
                 QImage::Format_RGB32);
    int page = 0;
    for (auto _ : state) {
        page = page % pages.pageCount() + 1;
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(image.width() / paper.width(), image.height() / paper.height());
        pages.drawText(painter, page);
    }
    state.counters["pages"] = pages.pageCount();
}
BENCHMARK(BM_PreviewEveryPagePictures)->ArgName("pictures")->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

QList<HeadFootItem> pageNumberOnly(const QSizeF& paper, const QString& page)
{
    HeadFootSettings s;
    s.pageNumber = true;
    return HeadFootLayout(s, HeadFootTarget::Paper, paper, 1440, 1440, 1440, 1440, page, QDateTime(), DateTimeFormat());
}

void BM_PrintToPdf200Pages(benchmark::State& state)
{
    const QString out = QDir(folder().path()).filePath("ours.pdf");
    QtPrinterDevice printer;
    printer.setOutputFile(out);
    PrintCopy copy;
    copy.copyFrom(QTextCursor(&note()));
    for (auto _ : state) {
        NotePages pages;
        pages.layout(QTextCursor(&copy), printer, PrintMargins{});
        PrintRun run;
        run.to = pages.pageCount();
        run.title = QStringLiteral("bench");
        run.fontFamily = QStringLiteral("DejaVu Sans");
        const QSizeF paper = printer.paperTwips();
        run.headFoot = [&](const QString& page) { return pageNumberOnly(paper, page); };
        if (PagesPrintRun(printer, pages, run) != PrintOutcome::Printed)
            state.SkipWithError("the print failed");
    }
    state.counters["pdf_KB"] = QFile(out).size() / 1024.0;
}
BENCHMARK(BM_PrintToPdf200Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_QtDocumentPrintToPdf200Pages(benchmark::State& state)
{
    const QString out = QDir(folder().path()).filePath("qt.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out);
    printer.setPageSize(QPageSize(QPageSize::A4));
    for (auto _ : state)
        note().print(&printer);
    state.counters["pdf_KB"] = QFile(out).size() / 1024.0;
}
BENCHMARK(BM_QtDocumentPrintToPdf200Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PaperProbe38(benchmark::State& state)
{
    if (QPrinterInfo::printerInfo(kQueue).isNull()) {
        state.SkipWithError("no printer Tessarine_PDF (scripts/print-queue adds it)");
        return;
    }
    QtPrinterDevice printer;
    int accepted = 0;
    for (auto _ : state) {
        printer.selectPrinter(kQueue);  // a fresh printer: its sizes are asked once
        accepted = 0;
        for (const QString& name : PaperListOrder())
            accepted += printer.acceptsPaper(PaperCodeOf(name)) ? 1 : 0;
    }
    state.counters["accepted"] = accepted;
}
BENCHMARK(BM_PaperProbe38)->Unit(benchmark::kMillisecond);

// --- In the print window (shown by the engine's preview while these run) -------------

fnte_PRN* shownWindow(benchmark::State& state)
{
    fnte_PRN* w = form<fnte_PRN>();
    if (!w->isLoaded() || !w->isVisible()) {
        state.SkipWithError("no print window (no printer installed)");
        return nullptr;
    }
    return w;
}

void BM_PreviewPageTurn(benchmark::State& state)
{
    fnte_PRN* w = shownWindow(state);
    if (!w)
        return;
    auto* pages = w->control<ComboBox>(QStringLiteral("cboPAGENO"));
    for (auto _ : state) {
        if (pages->ListIndex() == pages->ListCount() - 1)
            engine()->PagesGotoStart();
        else
            engine()->PagesGotoNext();
        w->repaint();
    }
    state.counters["pages"] = pages->ListCount();
}
BENCHMARK(BM_PreviewPageTurn)->Unit(benchmark::kMillisecond);

double rssMB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20) : 0;
}

void BM_PreviewEveryPageAt200Percent(benchmark::State& state)
{
    fnte_PRN* w = shownWindow(state);
    if (!w)
        return;
    auto* zoom = w->control<ComboBox>(QStringLiteral("cboPAGEZOOM"));
    auto* pages = w->control<ComboBox>(QStringLiteral("cboPAGENO"));
    double before = 0, after = 0;
    for (auto _ : state) {
        zoom->setText(QStringLiteral("200 %"));
        engine()->PagesGotoStart();
        w->repaint();
        before = rssMB();
        for (int i = 1; i < pages->ListCount(); ++i) {
            engine()->PagesGotoNext();
            w->repaint();
        }
        after = rssMB();
    }
    state.counters["rss_page1_MB"] = before;
    state.counters["rss_all_pages_MB"] = after;
    state.counters["pages"] = pages->ListCount();
}
BENCHMARK(BM_PreviewEveryPageAt200Percent)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MarginsApplyToPainted(benchmark::State& state)
{
    fnte_PRN* w = shownWindow(state);
    if (!w)
        return;
    auto* left = w->control<TextBox>(QStringLiteral("txtUDNMARGINS"), 0);
    auto* apply = w->control<CommandButton>(QStringLiteral("btnSAVE"));
    int runs = engine()->layoutRuns();
    bool wide = false;
    for (auto _ : state) {
        left->setText((wide = !wide) ? QStringLiteral("1.1") : QStringLiteral("1.0"));
        emit apply->Click();
        w->repaint();
    }
    state.counters["layouts_per_apply"] = double(engine()->layoutRuns() - runs) / double(state.iterations());
}
BENCHMARK(BM_MarginsApplyToPainted)->Unit(benchmark::kMillisecond);

// --- To the queue: print-note, then the print window's real path ---------------------

// The queue's output folder (from its cups-pdf set-up); empty when there is none.
QString queueFolder()
{
    QFile conf(QStringLiteral("/etc/cups/cups-pdf-tessarine.conf"));
    if (!conf.open(QIODevice::ReadOnly))
        return {};
    for (const QString& line : QString::fromUtf8(conf.readAll()).split('\n'))
        if (line.startsWith(QStringLiteral("Out ")))
            return line.mid(4).trimmed();
    return {};
}

QStringList queuePdfs() { return QDir(queueFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }

// Seconds until a PDF not in `before` is written completely (its size stops changing);
// the file is then removed. -1 after two minutes.
double queuePdfSeconds(const QStringList& before, const QElapsedTimer& since)
{
    const QDir out(queueFolder());
    qint64 lastSize = -1;
    while (since.elapsed() < 120000) {
        for (const QString& name : out.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            if (before.contains(name))
                continue;
            const qint64 size = QFileInfo(out.filePath(name)).size();
            if (size > 0 && size == lastSize) {
                const double seconds = since.elapsed() / 1000.0;
                QFile::remove(out.filePath(name));
                return seconds;
            }
            lastSize = size;
        }
        QThread::msleep(50);
    }
    return -1;
}

void BM_PrintNoteToolToQueue200Pages(benchmark::State& state)
{
    if (QPrinterInfo::printerInfo(kQueue).isNull() || queueFolder().isEmpty()) {
        state.SkipWithError("no printer Tessarine_PDF (scripts/print-queue adds it)");
        return;
    }
    const QString rtf = QDir(folder().path()).filePath("note.rtf");
    QFile file(rtf);
    if (!file.open(QIODevice::WriteOnly) || file.write(RtfWriter::write(&note())) <= 0) {
        state.SkipWithError("cannot write the note");
        return;
    }
    file.close();
    double inQueue = 0;
    int pages = 0;
    for (auto _ : state) {
        const QStringList before = queuePdfs();
        QElapsedTimer clock;
        clock.start();
        QProcess tool;
        tool.start(QStringLiteral(PRINT_NOTE_PROGRAM), {QStringLiteral("--printer"), QString::fromLatin1(kQueue), rtf});
        if (!tool.waitForFinished(120000) || tool.exitCode() != 0) {
            state.SkipWithError("print-note failed");
            return;
        }
        pages = QString::fromUtf8(tool.readAllStandardOutput()).trimmed().toInt();
        state.PauseTiming();
        inQueue = queuePdfSeconds(before, clock);
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    state.counters["in_queue_s"] = inQueue;
}
BENCHMARK(BM_PrintNoteToolToQueue200Pages)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Print in the window, Enter in Qt's print dialog as soon as it shows; the time is until
// the job is handed over (the window then closes, so this runs last, once).
void BM_PrintWindowDialogToQueue200Pages(benchmark::State& state)
{
    fnte_PRN* w = shownWindow(state);
    if (!w || queueFolder().isEmpty())
        return;
    const int pages = w->control<ComboBox>(QStringLiteral("cboPAGENO"))->ListCount();
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        answer.stop();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog, &enter);
    });
    double inQueue = 0;
    for (auto _ : state) {
        const QStringList before = queuePdfs();
        QElapsedTimer clock;
        clock.start();
        answer.start(5);
        emit w->control<CommandButton>(QStringLiteral("btnPRINT"))->Click();
        state.PauseTiming();
        inQueue = queuePdfSeconds(before, clock);
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    state.counters["in_queue_s"] = inQueue;
}
BENCHMARK(BM_PrintWindowDialogToQueue200Pages)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(folder().path()).filePath("config")));
    qputenv("TESSARINE_HOME", QFile::encodeName(QDir(folder().path()).filePath("home")));
    QDir().mkpath(QDir(folder().path()).filePath("home"));
    QApplication app(argc, argv);
    ProgramGlobalsSet();
    Fonts::registerApplicationFonts();
    MessageBoxInstall({.show = {}, .ask = [](int, QWidget*, const QString&, const QString&) { return 2; }});
    benchmark::Initialize(&argc, argv);
    PrintEngineCreate();
    note();

    cls_PRN* e = engine();
    if (!e || e->PrinterAvailableCheck().isEmpty()) {
        benchmark::RunSpecifiedBenchmarks();
        return 0;
    }
    e->printer().selectPrinter(QString::fromLatin1(kQueue));
    // The preview is modal: the benchmarks run once it shows, then close it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        fnte_PRN* w = form<fnte_PRN>();
        if (!w->isLoaded() || !w->isVisible())
            return;
        poll.stop();
        benchmark::RunSpecifiedBenchmarks();
        w->Unload();
    });
    poll.start(10);
    e->PrintPreview(&note());
    return 0;
}
