// The text rectangle, the page count at the printer's resolution, printing page ranges,
// and notes with pictures and lists as they are laid out on paper.

#include "FakePrinter.h"
#include "platform/rtf/RtfReader.h"
#include "printing/NotePages.h"
#include "printing/PagePrinting.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QHash>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextImageFormat>
#include <QTextLayout>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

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
            pages.layout(QTextCursor(&doc), printer.metricsDevice(), printer.dpi, g);
            EXPECT_EQ(pages.pageCount(), (n + perPage - 1) / perPage) << "margin " << margin << ", lines " << n;
        }
    }
}

TEST(NotePages, EmptyNoteAndNoTextAreaGiveOnePage)
{
    FakePrinter printer;
    QTextDocument empty;
    NotePages pages;
    pages.layout(QTextCursor(&empty), printer.metricsDevice(), printer.dpi, geometryOf(printer, {1, 1, 1, 1}));
    EXPECT_EQ(pages.pageCount(), 1);

    QTextDocument doc;
    linesFill(doc, 500);
    for (PrintMargins m : {PrintMargins{5, 5, 1, 1}, PrintMargins{1, 1, 6, 6}, PrintMargins{-1, 1, 1, 1}}) {
        pages.layout(QTextCursor(&doc), printer.metricsDevice(), printer.dpi, geometryOf(printer, m));
        EXPECT_EQ(pages.pageCount(), 1);
    }
    // A text area lower than one line still advances page by page and ends.
    pages.layout(QTextCursor(&doc), printer.metricsDevice(), printer.dpi, geometryOf(printer, {1, 1, 5.8, 5.8}));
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
    pages.layout(QTextCursor(&copy), printer.metricsDevice(), printer.dpi, g);
    EXPECT_EQ(pages.pageCount(), 2);
    EXPECT_TRUE(copy.toPlainText().startsWith("line 1\nline 2"));

    copy.copyFrom(QTextCursor(&doc));  // nothing selected: the whole note
    pages.layout(QTextCursor(&copy), printer.metricsDevice(), printer.dpi, g);
    EXPECT_EQ(pages.pageCount(), 4);
    EXPECT_FALSE(copy.nothingToPrint());
    QTextDocument none;
    copy.copyFrom(QTextCursor(&none));
    EXPECT_TRUE(copy.nothingToPrint());
}

// A long note is counted in steps: the first pages at once, then more with each step,
// to the count and the page starts of the whole note laid out at once.
TEST(NotePages, CountedInStepsToTheCountAtOnce)
{
    FakePrinter printer;
    const PageGeometry g = geometryOf(printer, {1, 1, 1, 1});
    const int perPage = linesPerPage(printer, g);
    QTextDocument doc;
    linesFill(doc, 200 * perPage);
    NotePages whole;
    whole.layout(QTextCursor(&doc), printer.metricsDevice(), printer.dpi, g);
    ASSERT_EQ(whole.pageCount(), 200);

    NotePages steps;
    steps.start(QTextCursor(&doc), printer.metricsDevice(), printer.dpi, g);
    EXPECT_FALSE(steps.counted());
    EXPECT_GE(steps.pageCount(), 1);
    EXPECT_LT(steps.pageCount(), 200);
    int counts = 0;
    for (int before = steps.pageCount(); !steps.countFor(0); before = steps.pageCount(), ++counts)
        EXPECT_GE(steps.pageCount(), before);
    EXPECT_GT(counts, 0);
    EXPECT_TRUE(steps.counted());
    EXPECT_EQ(steps.pageCount(), 200);
    for (int page : {1, 2, 100, 200})
        EXPECT_EQ(steps.pageStart(page), whole.pageStart(page)) << "page " << page;
}

// A whole note is copied paragraph by paragraph: the copy holds what a copy through a
// fragment holds (formats, a picture, lines of plain text, an empty last paragraph), but
// of its lists only their indents, added to their paragraphs', and their items' labels
// (two lists of one format kept apart, each counting from 1); a copy of the copy keeps
// them too.
TEST(PrintCopy, WholeNoteCopiedAsAFragmentCopiesIt)
{
    QTextDocument note;
    note.setDefaultFont(QFont("DejaVu Serif", 11));
    QTextCursor at(&note);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    at.insertText("Title", bold);
    at.insertBlock(QTextBlockFormat(), QTextCharFormat());
    at.insertList(QTextListFormat::ListDecimal);
    at.insertText("one");
    at.insertBlock();
    at.insertText("two");
    at.insertBlock(QTextBlockFormat());
    at.insertText("between");
    at.insertBlock();
    at.insertList(QTextListFormat::ListDecimal);
    at.insertText("again");
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setLeftMargin(24);
    at.insertBlock(centred);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    at.insertText("a picture ", italic);
    QTextImageFormat picture;
    picture.setName("rtfimage:copy-test");
    picture.setWidth(40);
    picture.setHeight(30);
    at.insertImage(picture);
    // Lines of plain text in one format (an empty one and a line break among them), a line
    // of other formats between, and lines again.
    for (const QString& line : {QString("plain 1"), QString(), QString("plain\u2028three"), QString("plain 4")}) {
        at.insertBlock(QTextBlockFormat(), QTextCharFormat());
        at.insertText(line, QTextCharFormat());
    }
    at.insertBlock(centred, italic);
    at.insertText("centred", italic);
    for (const char* line : {"after", "more"}) {
        at.insertBlock(QTextBlockFormat(), QTextCharFormat());
        at.insertText(line, QTextCharFormat());
    }
    at.insertBlock(QTextBlockFormat());

    PrintCopy copy;
    copy.copyFrom(QTextCursor(&note));
    // The fragment's list paragraphs leave their lists (taking the lists' indents).
    QTextDocument fragment;
    fragment.setDefaultFont(note.defaultFont());
    QTextCursor(&fragment).insertFragment(QTextDocumentFragment(&note));
    for (QTextBlock block = fragment.begin(); block.isValid(); block = block.next())
        if (QTextList* list = block.textList())
            list->remove(block);
    EXPECT_EQ(copy.toHtml(), fragment.toHtml());
    const auto labelsOf = [](const QTextDocument& doc) {
        QStringList labels;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
            labels << PrintCopy::listLabel(block);
        return labels;
    };
    const QStringList labels = labelsOf(note);
    ASSERT_EQ(labels.mid(2, 5), QStringList({"1.", "2.", "", "", "1."}));
    EXPECT_EQ(labelsOf(copy), labels);
    for (QTextBlock block = copy.begin(); block.isValid(); block = block.next())
        EXPECT_EQ(block.textList(), nullptr) << block.text().toStdString();

    PrintCopy again;
    again.copyFrom(QTextCursor(&copy));
    EXPECT_EQ(again.toHtml(), copy.toHtml());
    EXPECT_EQ(labelsOf(again), labels);
}

// A selection from the note's start (Ctrl+A, or to anywhere in the note) is copied
// paragraph by paragraph as the whole note is: the copy holds what a copy through the
// selection's fragment holds, its last paragraph cut where the selection ends, with its
// lists' items' labels and indents in place of lists. Every note with lists and pictures of
// the fixtures, the selection ending at every paragraph's start and end and in its middle.
TEST(PrintCopy, SelectionFromTheStartCopiedAsItsFragment)
{
    const auto labelsOf = [](const QTextDocument& doc) {
        QStringList labels;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
            labels << PrintCopy::listLabel(block);
        return labels;
    };
    for (const char* fixture : {"rtf/print/lists-indents.rtf", "rtf/libreoffice/lists.rtf", "rtf/libreoffice/nested-numbers.rtf",
                                "rtf/libreoffice/bullets-and-numbers.rtf", "rtf/print/pictures-kinds.rtf",
                                "rtf/libreoffice/paragraphs.rtf", "rtf/libreoffice/characters.rtf"}) {
        QTextDocument note;
        note.clear();
        RtfReader::read(test::readFile(test::fixture(fixture)), &note);
        std::vector<int> ends;
        for (QTextBlock block = note.begin(); block.isValid(); block = block.next())
            for (const int at : {block.position(), block.position() + block.length() / 2, block.position() + block.length() - 1})
                if (at > 0)
                    ends.push_back(at);
        for (const int end : ends) {
            QTextCursor selection(&note);
            selection.setPosition(end, QTextCursor::KeepAnchor);
            PrintCopy copy;
            copy.copyFrom(selection);
            QTextDocument fragment;
            fragment.setDefaultFont(note.defaultFont());
            fragment.setDefaultTextOption(note.defaultTextOption());
            QTextCursor(&fragment).insertFragment(selection.selection());
            const QStringList labels = labelsOf(fragment);
            for (QTextBlock block = fragment.begin(); block.isValid(); block = block.next())
                if (QTextList* list = block.textList())
                    list->remove(block);
            ASSERT_EQ(copy.toHtml(), fragment.toHtml()) << fixture << " to " << end;
            ASSERT_EQ(labelsOf(copy), labels) << fixture << " to " << end;
            for (QTextBlock block = copy.begin(); block.isValid(); block = block.next())
                ASSERT_EQ(block.textList(), nullptr) << fixture << " to " << end;
        }
    }
}

TEST(PagePrinting, RangesFailuresAndTheJobAlwaysClosed)
{
    FakePrinter printer;
    const PageGeometry g = geometryOf(printer, {1, 1, 1, 1});
    const int perPage = linesPerPage(printer, g);
    QTextDocument doc;
    linesFill(doc, 4 * perPage);
    NotePages pages;
    pages.layout(QTextCursor(&doc), printer.metricsDevice(), printer.dpi, g);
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
    pages.layout(QTextCursor(&doc), printer.metricsDevice(), printer.dpi, g);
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

namespace {

void noteRead(QTextDocument& note, const QString& fixture)
{
    note.clear();
    RtfReader::read(test::readFile(test::fixture(fixture)), &note);
}

// A page of the layout drawn as the printer draws it, on white paper.
QImage pageDrawn(const NotePages& pages, int page)
{
    QImage image(pages.paperPixels().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    pages.drawText(painter, page);
    return image;
}

// Pixels of a colour that text in black does not have.
int colouredPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - c.green()) + std::abs(c.green() - c.blue()) > 60 ? 1 : 0;
        }
    return n;
}

}  // namespace

// A note copied and counted a paragraph at a time, as the print window copies a long note
// while it shows, gives the copy and the pages of the note laid out at once: every line on
// the same page at the same place, lists numbered on, pictures made to fit.
TEST(NotePages, CopiedInPartsAsAtOnce)
{
    FakePrinter printer;
    const PageGeometry g = geometryOf(printer, {1, 1, 1, 1});
    // Each page's lines: the paragraph's text, the list label, and where the line stands.
    const auto linesOf = [](const NotePages& pages) {
        QStringList lines;
        for (int page = 1; page <= pages.pageCount(); ++page)
            pages.pageLines(page, [&](const QTextBlock& block, const QTextLine& line, qreal top) {
                const QString label = block.textList() ? block.textList()->itemText(block) : QString();
                lines << QString("%1 %2 %3 %4").arg(page).arg(label, block.text().mid(line.textStart(), line.textLength()))
                             .arg(top + line.y());
            });
        return lines;
    };
    QTextDocument note;
    for (const char* fixture : {"rtf/print/lists-indents.rtf", "rtf/libreoffice/lists.rtf", "rtf/print/paragraphs-breaks.rtf",
                                "rtf/print/pictures-breaks.rtf", "rtf/print/pictures-large.rtf", ""}) {
        // Each note repeated to many pages: past what is copied before the window shows.
        if (*fixture) {
            noteRead(note, fixture);
            const QTextDocumentFragment once(&note);
            QTextCursor end(&note);
            end.movePosition(QTextCursor::End);
            while (note.characterCount() < 50000) {
                end.insertBlock();
                end.insertFragment(once);
            }
        } else {
            linesFill(note, 5000);  // plain lines, copied together
        }
        NotePages whole;
        whole.layout(QTextCursor(&note), printer.metricsDevice(), printer.dpi, g);
        NotePages parts;
        parts.start(QTextCursor(&note), printer.metricsDevice(), printer.dpi, g);
        EXPECT_FALSE(parts.counted()) << fixture;
        for (int before = parts.pageCount(); !parts.countFor(0); before = parts.pageCount())
            EXPECT_GE(parts.pageCount(), before) << fixture;
        EXPECT_EQ(parts.laidOutCopy()->toHtml(), whole.laidOutCopy()->toHtml()) << fixture;
        EXPECT_EQ(parts.pageCount(), whole.pageCount()) << fixture;
        EXPECT_EQ(linesOf(parts), linesOf(whole)) << fixture;
    }
}

// The engine keeps one print copy: a note with a picture, then another note with the same
// picture, each laid out and drawn. The copy finds the pictures of the note it came from
// (it asked itself for them without end before, and crashed).
TEST(PrintCopy, FindsTheNotesPicturesWithoutAskingItselfAgain)
{
    FakePrinter printer;
    const PageGeometry g = geometryOf(printer, {1, 1, 1, 1});
    PrintCopy copy;
    for (const char* fixture : {"rtf/print/same-picture-a.rtf", "rtf/print/same-picture-b.rtf",
                                "rtf/libreoffice/pictures.rtf", "rtf/print/pictures-kinds.rtf"}) {
        QTextDocument note;
        noteRead(note, fixture);
        copy.copyFrom(QTextCursor(&note));
        NotePages pages;
        pages.layout(QTextCursor(&copy), printer.metricsDevice(), printer.dpi, g);
        EXPECT_GT(colouredPixels(pageDrawn(pages, 1)), 200) << fixture << ": no picture on the page";
    }
}

// A selection that begins anywhere in the note prints as the note shows it: each paragraph
// it touches is copied with its own format and the list label the note gives it (its
// numbers counted in the whole note, at every level), its text and runs those of the note
// within the selection. Judged against the copy of the whole note, for every note with
// lists, nested numbers, alignments, indents and pictures of the fixtures, the selection
// beginning at every paragraph's start, middle and end and ending at the note's end or in a
// paragraph further on.
TEST(PrintCopy, SelectionCopiedWithTheFormatsAndLabelsTheNoteShows)
{
    // A paragraph's runs from `from` to `to` (offsets in it): text and format, the runs of
    // one format joined.
    using Runs = std::vector<std::pair<QString, QTextCharFormat>>;
    const auto runsOf = [](const QTextBlock& block, int from, int to) {
        Runs runs;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int start = std::max(from, f.position() - block.position());
            const int end = std::min(to, f.position() - block.position() + f.length());
            if (start >= end)
                continue;
            const QString text = f.text().mid(start - (f.position() - block.position()), end - start);
            if (!runs.empty() && runs.back().second == f.charFormat())
                runs.back().first += text;
            else
                runs.emplace_back(text, f.charFormat());
        }
        return runs;
    };
    QTextDocument note;
    for (const char* fixture : {"rtf/print/lists-indents.rtf", "rtf/libreoffice/nested-numbers.rtf", "rtf/libreoffice/lists.rtf",
                                "rtf/libreoffice/list-labels.rtf", "rtf/libreoffice/paragraphs.rtf",
                                "rtf/print/pictures-kinds.rtf"}) {
        noteRead(note, fixture);
        PrintCopy whole;
        whole.copyFrom(QTextCursor(&note));
        const int noteEnd = note.characterCount() - 1;
        for (QTextBlock first = note.begin(); first.isValid(); first = first.next()) {
            const QTextBlock later = note.findBlockByNumber(first.blockNumber() + 2);
            for (const int start : {first.position(), first.position() + first.length() / 2, first.position() + first.length() - 1})
                for (const int end : {noteEnd, later.isValid() ? later.position() + later.length() / 2 : -1}) {
                    if (end <= start)
                        continue;
                    QTextCursor selection(&note);
                    selection.setPosition(start);
                    selection.setPosition(end, QTextCursor::KeepAnchor);
                    PrintCopy copy;
                    copy.copyFrom(selection);
                    const std::string at = std::string(fixture) + " from " + std::to_string(start) + " to " + std::to_string(end);
                    ASSERT_EQ(copy.blockCount(), note.findBlock(end).blockNumber() - first.blockNumber() + 1) << at;
                    for (QTextBlock printed = copy.begin(); printed.isValid(); printed = printed.next()) {
                        const int number = first.blockNumber() + printed.blockNumber();
                        const QTextBlock shown = note.findBlockByNumber(number), kept = whole.findBlockByNumber(number);
                        const std::string where = at + ", paragraph " + std::to_string(number);
                        ASSERT_TRUE(printed.blockFormat() == kept.blockFormat()) << where;
                        ASSERT_TRUE(printed.charFormat() == kept.charFormat()) << where;
                        ASSERT_EQ(PrintCopy::listLabel(printed), PrintCopy::listLabel(shown)) << where;
                        ASSERT_EQ(printed.textList(), nullptr) << where;
                        const int from = std::max(start, shown.position()) - shown.position();
                        const int to = std::min(end, shown.position() + shown.length() - 1) - shown.position();
                        ASSERT_TRUE(runsOf(printed, 0, printed.length() - 1) == runsOf(kept, from, to))
                            << where << ": " << printed.text().toStdString();
                    }
                }
        }
    }
}

// Margins, first-line indents and list indents stand on paper where the note shows them:
// every line's left and right edges, at the printer's resolution, are the screen's scaled.
TEST(NotePages, ParagraphsStandOnPaperWhereTheNoteShowsThem)
{
    FakePrinter printer;
    const PageGeometry g = geometryOf(printer, {1, 1, 1, 1});
    for (const char* fixture : {"rtf/print/lists-indents.rtf", "rtf/libreoffice/lists.rtf", "rtf/libreoffice/paragraphs.rtf"}) {
        QTextDocument note;
        noteRead(note, fixture);
        NotePages pages;
        pages.layout(QTextCursor(&note), printer.metricsDevice(), printer.dpi, g);
        const double scale = printer.dpi / 96.0;
        std::unique_ptr<QTextDocument> screen(note.clone());
        screen->setDocumentMargin(0);
        screen->setTextWidth(g.textOnPaper().width() / 15);
        screen->documentLayout()->documentSize();
        // The left and right edges of each paragraph's first line on paper.
        QHash<int, std::pair<double, double>> onPaper;
        for (int page = 1; page <= pages.pageCount(); ++page)
            pages.pageLines(page, [&](const QTextBlock& block, const QTextLine& line, qreal) {
                if (line.lineNumber() == 0)
                    onPaper.insert(block.blockNumber(), {line.x(), line.x() + line.width()});
            });
        for (QTextBlock shown = screen->begin(); shown.isValid(); shown = shown.next()) {
            const QTextLine a = shown.layout()->lineAt(0);
            if (!a.isValid() || !onPaper.contains(shown.blockNumber()))
                continue;
            const auto [left, right] = onPaper.value(shown.blockNumber());
            EXPECT_NEAR(left / scale, a.x(), 1.5) << fixture << ": " << shown.text().toStdString();
            EXPECT_NEAR(right / scale, a.x() + a.width(), 1.5) << fixture << ": " << shown.text().toStdString();
        }
    }
}

// A picture taller than the text area (by more than a line) or wider than it is made
// smaller to fit, keeping its proportions; one that fits keeps its size; no picture's
// line stands across two pages.
TEST(NotePages, PicturesTooLargeForThePageAreScaledToFitKeepingProportions)
{
    FakePrinter printer;
    for (const PrintMargins margins : {PrintMargins{1, 1, 1, 1}, PrintMargins{2, 2, 4, 4}}) {
        const PageGeometry g = geometryOf(printer, margins);
        for (const char* fixture : {"rtf/print/pictures-large.rtf", "rtf/print/pictures-kinds.rtf"}) {
            QTextDocument note;
            noteRead(note, fixture);
            NotePages pages;
            pages.layout(QTextCursor(&note), printer.metricsDevice(), printer.dpi, g);
            const double scale = printer.dpi / 96.0;
            const double width = g.textOnPaper().width() * printer.dpi / 1440.0;
            for (QTextBlock block = pages.laidOutCopy()->begin(); block.isValid(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextImageFormat picture = it.fragment().charFormat().toImageFormat();
                    if (!picture.isValid())
                        continue;
                    // The copy holds the note's text: the same picture at the same place.
                    QTextCursor at(&note);
                    at.setPosition(it.fragment().position() + 1);
                    const QTextImageFormat before = at.charFormat().toImageFormat();
                    ASSERT_TRUE(before.isValid()) << fixture;
                    const bool fits = before.height() * scale < pages.pageHeight() - 40 && before.width() * scale <= width;
                    if (fits) {
                        EXPECT_EQ(picture.height(), before.height()) << fixture;
                    } else {
                        EXPECT_LE(picture.width() * scale, width + 0.5) << fixture;
                        EXPECT_LT(picture.height() * scale, pages.pageHeight()) << fixture;
                    }
                    EXPECT_NEAR(picture.width() / picture.height(), before.width() / before.height(), 0.01) << fixture;
                }
            }
            for (int page = 1; page <= pages.pageCount(); ++page)
                pages.pageLines(page, [&](const QTextBlock&, const QTextLine& line, qreal paragraphTop) {
                    const double top = paragraphTop + line.y();
                    EXPECT_TRUE(top >= 0 && top + line.height() <= pages.pageHeight())
                        << fixture << ": a line from " << top << " to " << top + line.height() << " on page " << page
                        << " of " << pages.pageHeight();
                });
        }
    }
}

// Every input of the reader's robustness corpus (the fixtures, the fuzzer's finds, and
// cut and mutated copies of them) is copied, paginated and drawn without a crash.
TEST(NotePages, EveryReaderInputPaginates)
{
    FakePrinter printer;
    const PageGeometry g = geometryOf(printer, {1, 1, 1, 1});
    QList<QByteArray> inputs;
    for (const char* folder : {"rtf/libreoffice", "rtf/print", "rtf/fuzz"}) {
        const QDir dir(test::fixture(QString::fromLatin1(folder)));
        for (const QString& name : dir.entryList({"*.rtf"}, QDir::Files, QDir::Name))
            inputs << test::readFile(dir.filePath(name));
    }
    std::mt19937 rng(43);
    const qsizetype files = inputs.size();
    for (qsizetype f = 0; f < files; ++f) {
        const QByteArray file = inputs[f];
        for (int cut = 1; cut <= 12; ++cut)
            inputs << file.left(file.size() * cut / 13);
        for (int m = 0; m < 12; ++m) {
            QByteArray mutated = file;
            for (int k = 0; k < 8; ++k)
                mutated[std::uniform_int_distribution<qsizetype>(0, mutated.size() - 1)(rng)] =
                    "{}\\ 0a9'-\n"[std::uniform_int_distribution<int>(0, 9)(rng)];
            inputs << mutated;
        }
    }
    for (const QByteArray& input : inputs) {
        QTextDocument note;
        RtfReader::read(input, &note);
        PrintCopy copy;
        copy.copyFrom(QTextCursor(&note));
        NotePages pages;
        pages.layout(QTextCursor(&copy), printer.metricsDevice(), printer.dpi, g);
        ASSERT_GE(pages.pageCount(), 1);
        for (int page = 1; page <= std::min(pages.pageCount(), 3); ++page)
            pageDrawn(pages, page);
    }
}
