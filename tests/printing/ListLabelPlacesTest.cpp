// A list item's label (its bullet or number) stands a space before the item's text, on
// the side its text begins: left of it in a paragraph written left to right, right of it in
// one written right to left, whatever the paragraph's alignment and indent, and inside the
// text's column. On paper (the words of print-note's PDF) and in the notes editor (the ink
// of its layout's drawing) alike.

#include "PdfQueue.h"
#include "PrintNoteRun.h"
#include "forms/FlowTextLayout.h"
#include "platform/rtf/RtfReader.h"
#include "printing/NotePages.h"
#include "support/TestEnvironment.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace tess;

namespace {

// One list item of the note: its alignment, direction and level (0, 1 or 2).
struct Item {
    const char* align;  // RTF: ql, qc, qr, qj
    bool rightToLeft;
    int level;
    bool numbered;
};

std::vector<Item> items()
{
    std::vector<Item> all;
    for (const bool rtl : {false, true})
        for (const char* align : {"ql", "qc", "qr", "qj"})
            for (int level = 0; level < 3; ++level)
                all.push_back({align, rtl, level, (level + int(all.size() / 3)) % 2 == 1});
    return all;
}

std::string caseName(const Item& item)
{
    return std::string(item.rightToLeft ? "right to left, " : "left to right, ") + item.align + ", level "
           + std::to_string(item.level) + (item.numbered ? ", numbered" : ", bulleted");
}

// A word of the item's script, and, for a justified item, enough of them to fill a line.
QByteArray itemText(const Item& item)
{
    const QByteArray word = item.rightToLeft ? "\\u1513?\\u1500?\\u1493?\\u1501?" : "Wordy";
    QByteArray text = word;
    if (QByteArray(item.align) == "qj")
        for (int i = 0; i < 40; ++i)
            text += ' ' + word;
    return text;
}

// The note: every item a list of its own, indented by its level, in DejaVu Sans 12 pt.
QByteArray noteRtf()
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss DejaVu Sans;}{\\f1\\fnil\\fcharset2 Symbol;}}\\f0\\fs24 ";
    for (const Item& item : items()) {
        rtf += "\\pard\\fi-360\\li" + QByteArray::number(720 * (item.level + 1)) + '\\' + item.align;
        rtf += item.numbered ? "{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec{\\pntxta.}}"
                             : "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}";
        rtf += itemText(item) + "\\par\n";
    }
    return rtf + "}";
}

QString noteFile()
{
    const QString path = test::folders().scratch + "/list-labels.rtf";
    test::writeFile(path, noteRtf());
    return path;
}

// A word of a PDF page and its box, in points.
struct Word {
    QString text;
    double left, top, right, bottom;
};

QList<Word> pdfWords(const QString& pdf)
{
    QProcess p;
    p.start(tool("pdftotext"), {"-bbox", pdf, "-"});
    p.waitForFinished(60000);
    static const QRegularExpression word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    QList<Word> words;
    for (auto m = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); m.hasNext();) {
        const auto w = m.next();
        words.push_back({w.captured(5), w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                         w.captured(4).toDouble()});
    }
    return words;
}

// A bullet, or a number with its full stop (which pdftotext reads after the number in a
// line written right to left).
bool isLabel(const QString& word)
{
    static const QRegularExpression number(QStringLiteral("^([0-9]+\\.|\\.[0-9]+)$"));
    return word == QString(QChar(0x2022)) || number.match(word).hasMatch();
}

// The width of a space of DejaVu Sans 12 pt, in points.
double spacePoints()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(1200);
    return QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) / 100;
}

}  // namespace

// On A4 with 1" margins: each item's label is a word of its own on the item's first line,
// a space (within half a point) before the first word of its text, and within the margins.
TEST(ListLabels, StandASpaceBeforeTheirTextOnPaper)
{
    if (tool("pdftotext").isEmpty())
        GTEST_FAIL() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = test::folders().scratch + "/list-labels.pdf";
    const PrintNoteResult run = printNoteRun({"--paper", "9", noteFile(), pdf});
    ASSERT_EQ(run.exit, 0) << run.err.toStdString();
    const QList<Word> words = pdfWords(pdf);
    const double space = spacePoints();
    const double left = 72, right = 595.3 - 72;

    QList<Word> labels;
    for (const Word& w : words)
        if (isLabel(w.text))
            labels << w;
    const std::vector<Item> all = items();
    ASSERT_EQ(size_t(labels.size()), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        const Item& item = all[i];
        const Word& label = labels[qsizetype(i)];
        SCOPED_TRACE(caseName(item));
        EXPECT_EQ(label.text != QString(QChar(0x2022)), item.numbered);
        // The text's first word (or letter: pdftotext reads right-to-left words a letter at a time): the nearest on the label's line, on the side the text begins.
        const Word* first = nullptr;
        for (const Word& w : words) {
            if (isLabel(w.text) || std::abs(w.bottom - label.bottom) > 2)
                continue;
            if (!first || (item.rightToLeft ? w.right > first->right : w.left < first->left))
                first = &w;
        }
        ASSERT_NE(first, nullptr);
        if (item.rightToLeft)
            EXPECT_NEAR(label.left - first->right, space, 0.5);
        else
            EXPECT_NEAR(first->left - label.right, space, 0.5);
        EXPECT_GE(label.left, left - 0.5);
        EXPECT_LE(label.right, right + 0.5);
    }
}

namespace {

// The runs of ink across a band of rows of a picture: [first, last] columns each.
std::vector<std::pair<int, int>> inkRuns(const QImage& image, int top, int bottom)
{
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = std::max(0, top); y < std::min(image.height(), bottom) && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 160;
        if (!ink)
            continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

// The note drawn, and the rows of each paragraph's first line: [top, bottom), the
// line's outer rows left out.
struct Drawn {
    QImage image;
    std::vector<std::pair<int, int>> firstLines;
};

// The note in the editor's text box, 700 pixels wide, as its layout draws it.
Drawn noteInTheEditor()
{
    QTextEdit box;
    box.setFrameStyle(0);
    box.resize(700, 2000);
    FlowTextLayout::install(&box);
    QTextDocument* doc = box.document();
    RtfReader::read(noteRtf(), doc);
    doc->setTextWidth(700);
    Drawn drawn{QImage(700, 2000, QImage::Format_RGB32), {}};
    drawn.image.fill(Qt::white);
    {
        QPainter painter(&drawn.image);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        context.clip = QRectF(drawn.image.rect());
        doc->documentLayout()->draw(&painter, context);
    }
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QRectF lines = doc->documentLayout()->blockBoundingRect(block);
        const QTextLine line = block.layout()->lineAt(0);
        drawn.firstLines.emplace_back(int(lines.top() + line.y()) + 1, int(lines.top() + line.y() + line.height()) - 1);
    }
    return drawn;
}

// The note printed at 96 pixels an inch on a paper that holds it on one page, its text
// area 700 pixels wide.
Drawn noteOnPaper()
{
    const QSizeF paper((700 + 2 * 96) * 15, 3000 * 15);  // twips
    Drawn drawn{QImage(int(paper.width() / 15), int(paper.height() / 15), QImage::Format_RGB32), {}};
    drawn.image.fill(Qt::white);
    QTextDocument note;
    RtfReader::read(noteRtf(), &note);
    NotePages pages;
    pages.layout(QTextCursor(&note), &drawn.image, 96, PageGeometry{paper, QMarginsF(), PrintMargins{}});
    EXPECT_EQ(pages.pageCount(), 1);
    {
        QPainter painter(&drawn.image);
        pages.drawText(painter, 1);
    }
    pages.pageLines(1, [&](const QTextBlock&, const QTextLine& line, qreal top) {
        if (line.lineNumber() == 0)
            drawn.firstLines.emplace_back(int(96 + top + line.y()) + 1, int(96 + top + line.y() + line.height()) - 1);
    });
    return drawn;
}

// The note's font, DejaVu Sans 12 pt, on a picture.
QFontMetricsF noteMetrics(const QImage& image) { return QFontMetricsF(QFont(QStringLiteral("DejaVu Sans"), 12), &image); }

}  // namespace

// The note in the editor's text box, 700 pixels wide: on each item's first line the ink
// falls in two parts, the label and the text's first word, the label on the side the text
// begins, a space away (within half a space, for the ink's edges: a full stop's ink stands
// inside its advance), and inside the box.
TEST(ListLabels, StandASpaceBeforeTheirTextInTheNote)
{
    const Drawn drawn = noteInTheEditor();
    const QImage& image = drawn.image;
    const double space = noteMetrics(image).horizontalAdvance(QLatin1Char(' '));
    const std::vector<Item> all = items();
    ASSERT_EQ(drawn.firstLines.size(), all.size());
    for (size_t n = 0; n < all.size(); ++n) {
        const Item& item = all[n];
        SCOPED_TRACE(caseName(item));
        const auto [top, bottom] = drawn.firstLines[n];
        // The label and the text's first word: the ink on either side of the first gap of
        // half a space or more, counted from the label's side (letters and the label's own
        // parts stand closer together).
        const auto runs = inkRuns(image, top, bottom);
        ASSERT_GE(runs.size(), 2u) << "the label is not drawn inside the box";
        const auto gapAfter = [&](size_t i) { return runs[i + 1].first - runs[i].second - 1; };
        size_t gap = item.rightToLeft ? runs.size() - 2 : 0;
        if (item.rightToLeft)
            while (gap > 0 && gapAfter(gap) < space / 2)
                --gap;
        else
            while (gap + 2 < runs.size() && gapAfter(gap) < space / 2)
                ++gap;
        const int labelWidth = item.rightToLeft ? runs.back().second - runs[gap + 1].first
                                                : runs[gap].second - runs.front().first;
        EXPECT_LT(labelWidth, space * 3) << "the text, not the label, stands on the label's side";
        EXPECT_NEAR(gapAfter(gap), space, space / 2);
        EXPECT_GT(runs.front().first, 0);
        EXPECT_LT(runs.back().second, image.width() - 1);
    }
}

// A note LibreOffice wrote whose list items are written right to left (\rtlpar), some kept
// to the left, some to the right, one of Latin words: printed on papers of several widths,
// upright and across, every item's label stands right of its text, on its first line, as
// LibreOffice prints the same file, and inside the text area.
TEST(ListLabels, RightToLeftItemsOfLibreOfficeStandRightOfTheirText)
{
    if (tool("pdftotext").isEmpty())
        GTEST_FAIL() << "pdftotext (poppler-utils) is not installed";
    struct Paper {
        const char* code;
        bool across;
        double width;  // points, as it is turned
    };
    const Paper papers[] = {{"9", false, 595.3}, {"1", true, 792}, {"11", false, 419.5}, {"27", false, 311.8},
                            {"13", true, 728.5}};
    const QString note = test::fixture(QStringLiteral("rtf/libreoffice/rtl-lists.rtf"));
    for (const Paper& paper : papers) {
        SCOPED_TRACE(std::string("paper ") + paper.code + (paper.across ? " across" : " upright"));
        const QString pdf = test::folders().scratch + "/rtl-lists.pdf";
        QStringList args{"--paper", paper.code, "--margins", "1,1,1,1", note, pdf};
        if (paper.across)
            args.prepend("--landscape");
        const PrintNoteResult run = printNoteRun(args);
        ASSERT_EQ(run.exit, 0) << run.err.toStdString();
        const QList<Word> words = pdfWords(pdf);
        QList<Word> labels;
        for (const Word& w : words)
            if (isLabel(w.text))
                labels << w;
        // Two bullets and four numbers.
        ASSERT_EQ(labels.size(), 6);
        for (const Word& label : labels) {
            SCOPED_TRACE(label.text.toStdString());
            int text = 0;
            for (const Word& w : words)
                if (!isLabel(w.text) && std::abs(w.bottom - label.bottom) < 2) {
                    ++text;
                    EXPECT_LT(w.right, label.left) << '"' << w.text.toStdString() << "\" right of its label";
                }
            EXPECT_GT(text, 0) << "no text on the label's line";
            EXPECT_GE(label.left, 72 - 0.5);
            EXPECT_LE(label.right, paper.width - 72 + 0.5);
        }
    }
}

// A numbered item's label reads the same in the note as on paper: its full stop stands
// between its number and its text, right of the number in a paragraph written left to
// right and left of it in one written right to left (".1", as LibreOffice shows it).
TEST(ListLabels, NumbersReadTheSameInTheNoteAsOnPaper)
{
    const std::vector<Item> all = items();
    for (const auto& [where, drawn] : {std::pair("in the note", noteInTheEditor()), std::pair("on paper", noteOnPaper())}) {
        SCOPED_TRACE(where);
        ASSERT_EQ(drawn.firstLines.size(), all.size());
        // A label's ink lies within its advance, a space or more from its text's.
        const double advance = noteMetrics(drawn.image).horizontalAdvance(QStringLiteral("1."));
        for (size_t i = 0; i < all.size(); ++i) {
            const Item& item = all[i];
            if (!item.numbered)
                continue;
            SCOPED_TRACE(caseName(item));
            const auto [top, bottom] = drawn.firstLines[i];
            const auto runs = inkRuns(drawn.image, top, bottom);
            ASSERT_FALSE(runs.empty());
            // The label's ink from its first column to its last; the number's, the ink of
            // the line's upper half (a full stop has none there).
            int left = runs.front().first, right = runs.back().second;
            if (item.rightToLeft)
                left = std::find_if(runs.begin(), runs.end(), [&](const auto& r) { return r.first >= right - advance; })->first;
            else
                right = std::find_if(runs.rbegin(), runs.rend(), [&](const auto& r) { return r.second <= left + advance; })->second;
            int numberLeft = right + 1, numberRight = left - 1;
            for (const auto& [first, last] : inkRuns(drawn.image, top, (top + bottom) / 2))
                if (first >= left && last <= right)
                    numberLeft = std::min(numberLeft, first), numberRight = std::max(numberRight, last);
            ASSERT_LE(numberLeft, numberRight) << "no number in the label";
            const int inkLeftOfNumber = numberLeft - left, inkRightOfNumber = right - numberRight;
            if (item.rightToLeft)
                EXPECT_GT(inkLeftOfNumber, inkRightOfNumber) << "the full stop stands right of the number";
            else
                EXPECT_GT(inkRightOfNumber, inkLeftOfNumber) << "the full stop stands left of the number";
        }
    }
}
