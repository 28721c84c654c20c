// The text rectangle, the page count at the printer's resolution and printing page ranges.

#include "FakePrinter.h"
#include "printing/NotePages.h"
#include "printing/PagePrinting.h"
#include "support/QtPrinters.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>

#include <cmath>

#include <gtest/gtest.h>

using namespace tess;

namespace {

PageGeometry geometryOf(const FakePrinter& printer, PrintMargins margins)
{
    return {printer.paperTwips(), printer.offsetsTwips(), margins};
}

// A note of n one-line paragraphs in a fixed-pitch font.
void linesFill(QTextDocument& doc, int n)
{
    doc.setDefaultFont(QFont("DejaVu Sans Mono", 12));
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QString("line %1").arg(i);
    doc.setPlainText(lines.join('\n'));
}

// Lines of the font that fit the text area, measured as the layout measures one line.
int linesPerPage(FakePrinter& printer, const PageGeometry& geometry)
{
    QTextDocument one;
    linesFill(one, 1);
    one.setDocumentMargin(0);
    one.documentLayout()->setPaintDevice(printer.metricsDevice());
    one.setTextWidth(1e5);
    const double line = one.documentLayout()->blockBoundingRect(one.begin()).height();
    const double height = geometry.textOnPaper().height() * printer.dpi / 1440.0;
    return static_cast<int>(std::floor(height / line));
}

}  // namespace

TEST(PageGeometry, TextRectangleInTwipsFromThePrintableCorner)
{
    FakePrinter printer;
    printer.portraitOffsets = QMarginsF(300, 200, 100, 400);
    PageGeometry g = geometryOf(printer, {1.5, 1.5, 1.5, 1.5});
    EXPECT_EQ(g.textRect(), (TwipRect{2160 - 300, 2160 - 200, 11906 - 2160 - 300, 16838 - 2160 - 200}));
    EXPECT_EQ(g.pageRect(), (TwipRect{0, 0, 11906 - 400, 16838 - 600}));

    // Landscape turns the paper and the offsets with it.
    printer.setOrientation(2);
    g = geometryOf(printer, {1, 1, 1, 1});
    EXPECT_EQ(g.paper, QSizeF(16838, 11906));
    EXPECT_EQ(g.offsets, QMarginsF(400, 300, 200, 100));
    EXPECT_EQ(g.textRect(), (TwipRect{1440 - 400, 1440 - 300, 16838 - 1440 - 400, 11906 - 1440 - 300}));
}

TEST(PageGeometry, UsableMargins)
{
    struct Case { PrintMargins margins; bool usable; };
    const double nan = std::nan("");
    const Case cases[] = {
        {{1, 1, 1, 1}, true},
        {{0, 0, 0, 0}, true},
        {{-0.1, 1, 1, 1}, false},
        {{1, 1, INFINITY, 1}, false},
        {{1, nan, 1, 1}, false},
        {{4.2, 4.2, 1, 1}, false},   // A4 is 8.27 inches wide
        {{4.1, 4.1, 1, 1}, true},
        {{1, 1, 6, 6}, false},
    };
    for (const Case& c : cases) {
        const PageGeometry g{{11906, 16838}, {}, c.margins};
        EXPECT_EQ(g.marginsUsable(), c.usable) << c.margins.left << " " << c.margins.right << " " << c.margins.top;
    }
}

TEST(NotePages, CountIsLinesOverLinesPerPage)
{
    FakePrinter printer;
    for (double margin : {1.0, 1.5}) {
        const PageGeometry g = geometryOf(printer, {margin, margin, margin, margin});
        const int perPage = linesPerPage(printer, g);
        ASSERT_GT(perPage, 10);
        for (int n : {1, perPage, perPage + 1, 3 * perPage + perPage / 2}) {
            QTextDocument doc;
            linesFill(doc, n);
            NotePages pages;
            pages.layout(doc, printer.metricsDevice(), printer.dpi, g);
            EXPECT_EQ(pages.pageCount(), (n + perPage - 1) / perPage) << "margin " << margin << ", lines " << n;
        }
    }
}

TEST(NotePages, EmptyNoteAndNoTextAreaGiveOnePage)
{
    FakePrinter printer;
    QTextDocument empty;
    NotePages pages;
    pages.layout(empty, printer.metricsDevice(), printer.dpi, geometryOf(printer, {1, 1, 1, 1}));
    EXPECT_EQ(pages.pageCount(), 1);

    QTextDocument doc;
    linesFill(doc, 500);
    for (PrintMargins m : {PrintMargins{5, 5, 1, 1}, PrintMargins{1, 1, 6, 6}, PrintMargins{-1, 1, 1, 1}}) {
        pages.layout(doc, printer.metricsDevice(), printer.dpi, geometryOf(printer, m));
        EXPECT_EQ(pages.pageCount(), 1);
    }
    // A text area lower than one line still advances page by page and ends.
    pages.layout(doc, printer.metricsDevice(), printer.dpi, geometryOf(printer, {1, 1, 5.8, 5.8}));
    EXPECT_GE(pages.pageCount(), 500);
    EXPECT_LE(pages.pageCount(), 5000);
}

TEST(NotePages, SelectionIsTheCopy)
{
    FakePrinter printer;
    const PageGeometry g = geometryOf(printer, {1, 1, 1, 1});
    const int perPage = linesPerPage(printer, g);
    QTextDocument doc;
    linesFill(doc, 4 * perPage);
    QTextCursor selection(&doc);
    selection.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, perPage + 2);

    PrintCopy copy;
    copy.copyFrom(selection);
    NotePages pages;
    pages.layout(copy, printer.metricsDevice(), printer.dpi, g);
    EXPECT_EQ(pages.pageCount(), 2);
    EXPECT_TRUE(copy.toPlainText().startsWith("line 1\nline 2"));

    copy.copyFrom(QTextCursor(&doc));  // nothing selected: the whole note
    pages.layout(copy, printer.metricsDevice(), printer.dpi, g);
    EXPECT_EQ(pages.pageCount(), 4);
    EXPECT_FALSE(copy.nothingToPrint());
    QTextDocument none;
    copy.copyFrom(QTextCursor(&none));
    EXPECT_TRUE(copy.nothingToPrint());
}

TEST(PagePrinting, RangesFailuresAndTheJobAlwaysClosed)
{
    FakePrinter printer;
    const PageGeometry g = geometryOf(printer, {1, 1, 1, 1});
    const int perPage = linesPerPage(printer, g);
    QTextDocument doc;
    linesFill(doc, 4 * perPage);
    NotePages pages;
    pages.layout(doc, printer.metricsDevice(), printer.dpi, g);
    ASSERT_EQ(pages.pageCount(), 4);

    QStringList pageTexts;
    PrintRun run;
    run.headFoot = [&](const QString& page) {
        pageTexts << page;
        return QList<HeadFootItem>{{HeadFootItem::Line, {0, 100}, {3000, 100}, {}}};
    };

    struct Case { int from, to; PrintOutcome outcome; QStringList pages; };
    const Case cases[] = {
        {2, 3, PrintOutcome::Printed, {"2", "3"}},
        {3, 99, PrintOutcome::Printed, {"3", "4"}},
        {1, 1, PrintOutcome::Printed, {"1"}},
        {5, 9, PrintOutcome::NothingToDo, {}},
    };
    for (const Case& c : cases) {
        pageTexts.clear();
        run.from = c.from;
        run.to = c.to;
        int printed = -1;
        EXPECT_EQ(PagesPrintRun(printer, pages, run, &printed), c.outcome) << c.from << "-" << c.to;
        EXPECT_EQ(pageTexts, c.pages);
        EXPECT_EQ(printed, c.pages.size());
        if (c.outcome == PrintOutcome::Printed) {
            EXPECT_EQ(printer.pages.size(), c.pages.size());
        }
    }
    EXPECT_EQ(printer.jobsBegun, printer.jobsEnded);

    run.from = 1;
    run.to = 4;
    printer.failOnPage = 3;
    EXPECT_EQ(PagesPrintRun(printer, pages, run), PrintOutcome::Failed);
    EXPECT_EQ(printer.jobsAborted, 1);
    printer.failOnPage = 0;
    printer.failBegin = true;
    EXPECT_EQ(PagesPrintRun(printer, pages, run), PrintOutcome::CannotBegin);
    printer.failBegin = false;
    printer.failEnd = true;
    EXPECT_EQ(PagesPrintRun(printer, pages, run), PrintOutcome::Failed);
}

TEST(PagePrinting, TextAndHeaderReachThePage)
{
    FakePrinter printer;
    const PageGeometry g = geometryOf(printer, {1, 1, 1, 1});
    QTextDocument doc;
    linesFill(doc, 3);
    NotePages pages;
    pages.layout(doc, printer.metricsDevice(), printer.dpi, g);
    PrintRun run;
    run.from = 1;
    run.to = 1;
    run.fontFamily = "DejaVu Sans";
    // A footer line across the page 200 twips below the footer base.
    run.headFoot = [](const QString&) {
        return QList<HeadFootItem>{{HeadFootItem::Line, {1440, 15000}, {10000, 15000}, {}}};
    };
    ASSERT_EQ(PagesPrintRun(printer, pages, run), PrintOutcome::Printed);
    const QImage& page = printer.pages.first();
    const auto dark = [&](double xTwips, double yTwips) {
        return qGray(page.pixel(int(xTwips * 72 / 1440), int(yTwips * 72 / 1440))) < 128;
    };
    // The line is drawn on the printable area, whose corner lies at the offsets.
    EXPECT_TRUE(dark(5000 + 360, 15000 + 300));
    EXPECT_FALSE(dark(5000, 15000 - 200));
    // Some ink of the first line of text inside the top-left of the text area.
    int ink = 0;
    for (int y = 72; y < 72 + 14; ++y)
        for (int x = 72; x < 72 + 40; ++x)
            ink += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(ink, 5);
}
