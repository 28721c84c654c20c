// The pagination fixtures (paragraphs split at page breaks, pictures at page breaks,
// lists and indents) printed to PDF on every paper of the paper table, upright and
// across, with four sets of margins, header and footer on and off. For each print, judged
// on the PDF as pdftotext and pdfimages read it:
// - every word stands inside the text area of its page, or wholly outside it as a word of
//   that page's header or footer: no line crosses the area's edge, none is hidden beside it;
// - the words inside the text areas, read in order, are the note's text with its list
//   labels, each character once (a word broken across two lines is still its letters);
// - every picture of the note is in the PDF once;
// - the header's and footer's words stand on the paper, none over another.
// Margins that leave no room for the note's tallest line are refused, not printed.
//
// The prints of one paper and turn go into one PDF (the eight margin and header sets one
// after the other), so that the sweep runs with a few tool runs a paper. The papers are
// dealt into groups, one test each, so that the groups run side by side and none runs long
// on a slow build (the sanitizers make every print many times slower).

#include "PdfQueue.h"
#include "core/DateTimeFormat.h"
#include "platform/rtf/RtfReader.h"
#include "printing/HeadFoot.h"
#include "printing/NotePages.h"
#include "printing/PagePrinting.h"
#include "printing/PaperSizes.h"
#include "printing/QtPrinterDevice.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

using namespace tess;

namespace {

struct MarginSet {
    const char* name;
    PrintMargins inches;  // left, right, top, bottom
};

const MarginSet kMarginSets[] = {
    {"1 inch", {1, 1, 1, 1}}, {"0", {0, 0, 0, 0}}, {"2 inches", {2, 2, 2, 2}}, {"0.5/2/1.5/0.3", {0.5, 2, 1.5, 0.3}}};

// A word of the PDF and its box, in points from the page's top-left corner.
struct PdfWord {
    QRectF box;
    QString text;
};

QList<QList<PdfWord>> pdfWords(const QString& pdf)
{
    QProcess p;
    p.start(tool("pdftotext"), {"-raw", "-bbox", pdf, "-"});
    p.waitForFinished(120000);
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    QList<QList<PdfWord>> pages;
    for (const QString& page : xml.split("<page ").mid(1)) {
        QList<PdfWord> words;
        for (auto m = word.globalMatch(page); m.hasNext();) {
            const auto found = m.next();
            QRectF box;
            box.setCoords(found.captured(1).toDouble(), found.captured(2).toDouble(), found.captured(3).toDouble(),
                          found.captured(4).toDouble());
            QString text = found.captured(5);
            if (text.contains('&'))
                text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
            words.push_back({box, text});
        }
        pages << words;
    }
    return pages;
}

// How many pictures each page of a PDF draws.
QList<int> pdfPictures(const QString& pdf, int pages)
{
    QList<int> count(pages, 0);
    QProcess p;
    p.start(tool("pdfimages"), {"-list", pdf});
    p.waitForFinished(60000);
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
    for (const QString& line : lines.mid(2)) {
        const QStringList fields = line.simplified().split(' ');
        // Soft masks belong to the picture before them.
        if (fields.size() > 2 && fields[2] == "image") {
            const int page = fields[0].toInt();
            if (page >= 1 && page <= pages)
                ++count[page - 1];
        }
    }
    return count;
}

QString withoutBlanks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// The note's text as it prints, blanks left out: each paragraph, a list item's label
// before it; pictures are no text.
QString printedText(const QTextDocument& note)
{
    QString text;
    for (QTextBlock block = note.begin(); block.isValid(); block = block.next()) {
        if (const QTextList* list = block.textList()) {
            const QTextListFormat::Style style = list->format().style();
            text += style == QTextListFormat::ListDisc     ? QString(QChar(0x2022))
                    : style == QTextListFormat::ListCircle ? QString(QChar(0x25E6))
                    : style == QTextListFormat::ListSquare ? QString(QChar(0x25AA))
                                                           : list->itemText(block);
        }
        text += block.text().remove(QChar::ObjectReplacementCharacter);
    }
    return withoutBlanks(text);
}

int picturesIn(const QTextDocument& note)
{
    int count = 0;
    for (QTextBlock block = note.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            count += it.fragment().charFormat().isImageFormat() ? 1 : 0;
    return count;
}

// One print of the sweep in a paper's PDF: its pages, its text area in points and the
// words of each page's header and footer.
struct Print {
    QString what;
    int firstPage = 0;
    int pages = 0;
    QRectF area;
    QRectF paper;
    QList<QStringList> headFootWords;
};

HeadFootSettings everyItem()
{
    HeadFootSettings s;
    s.headLine = s.date = s.time = s.title = s.footLine = s.footName = s.footFile = s.pageNumber = true;
    s.titleText = "Journal Report.";
    s.field1 = "Owner";
    s.field2 = "note.rtf";
    return s;
}

constexpr int kPaperGroups = 4;

// A fixture, whether the papers are turned across, and the group of papers: every
// kPaperGroups-th paper of the table from the group's number on.
class PrintSweep : public ::testing::TestWithParam<std::tuple<const char*, bool, int>> {};

}  // namespace

TEST_P(PrintSweep, EveryLineInsideItsTextAreaOnceOnEveryPaper)
{
    if (tool("pdftotext").isEmpty() || tool("pdfimages").isEmpty())
        FAIL() << "poppler-utils (pdftotext, pdfimages) are not installed";
    const auto [fixture, across, group] = GetParam();
    const QString file = test::fixture(QStringLiteral("rtf/print/") + fixture);
    QTextDocument note;
    RtfReader::read(test::readFile(file), &note);
    const QString expected = printedText(note);
    const int pictures = picturesIn(note);
    ASSERT_FALSE(expected.isEmpty());
    const QDateTime now(QDate(2026, 3, 14), QTime(9, 26, 53));
    const auto twips = [](double inches) { return int(std::lround(inches * 1440)); };
    // Lines stand within a point's fraction of where the layout put them; pdftotext's
    // boxes take the font's own ascent and descent.
    const double slack = 0.5;
    int printed = 0, refused = 0;

    const QList<PaperEntry>& papers = PaperTable();
    for (int index = group; index < papers.size(); index += kPaperGroups) {
        const PaperEntry& paper = papers[index];
        if (paper.code == PaperUserDefined)
            continue;
        {
            const QString name = QString::fromLatin1(paper.name).trimmed() + (across ? " across" : " upright");
            const QString pdf = test::folders().scratch + "/sweep.pdf";
            QtPrinterDevice printer;
            printer.setOutputFile(pdf);
            ASSERT_TRUE(printer.setPaperCode(paper.code)) << name.toStdString();
            printer.setOrientation(across ? 2 : 1);
            QPainter* painter = nullptr;
            QList<Print> prints;
            int pageInPdf = 0;
            for (const MarginSet& margins : kMarginSets) {
                NotePages pages;
                pages.layout(QTextCursor(&note), printer, margins.inches);
                if (!pages.geometry().marginsUsable() || !pages.linesFit()) {
                    ++refused;
                    continue;
                }
                const QSizeF paperTwips = printer.paperTwips();
                for (const bool headFoot : {false, true}) {
                    Print print{name + ", margins " + margins.name + (headFoot ? ", header and footer" : ""), pageInPdf,
                                pages.pageCount(), {}, QRectF(QPointF(), paperTwips / 20), {}};
                    const QRectF area = pages.geometry().textOnPaper();
                    print.area = QRectF(area.x() / 20, area.y() / 20, area.width() / 20, area.height() / 20);
                    PrintRun run;
                    run.fontFamily = "DejaVu Sans";
                    run.headFoot = [&](const QString& page) {
                        const QList<HeadFootItem> items =
                            HeadFootLayout(headFoot ? everyItem() : HeadFootSettings{}, HeadFootTarget::Paper, paperTwips,
                                           twips(margins.inches.left), twips(margins.inches.top),
                                           twips(margins.inches.bottom), twips(margins.inches.right), page, now,
                                           DateTimeFormat());
                        QStringList words;
                        for (const HeadFootItem& item : items)
                            words << item.text.split(' ', Qt::SkipEmptyParts);
                        print.headFootWords << words;
                        return items;
                    };
                    for (int page = 1; page <= pages.pageCount(); ++page) {
                        if (!painter)
                            painter = printer.jobBegin("sweep");
                        else
                            ASSERT_TRUE(printer.jobNewPage());
                        ASSERT_TRUE(painter) << name.toStdString();
                        PageDraw(*painter, pages, page, run);
                    }
                    pageInPdf += pages.pageCount();
                    prints << print;
                }
            }
            if (!painter)
                continue;
            ASSERT_TRUE(printer.jobEnd()) << name.toStdString();

            const QList<QList<PdfWord>> words = pdfWords(pdf);
            ASSERT_EQ(words.size(), pageInPdf) << name.toStdString();
            const QList<int> pagePictures = pictures > 0 ? pdfPictures(pdf, pageInPdf) : QList<int>(pageInPdf, 0);
            for (const Print& print : prints) {
                const std::string what = QString("%1 on %2").arg(fixture, print.what).toStdString();
                QString inside;
                int picturesPrinted = 0;
                const auto at = [](const PdfWord& word) {
                    return QString("\"%1\" at (%2, %3)-(%4, %5) pt")
                        .arg(word.text)
                        .arg(word.box.left())
                        .arg(word.box.top())
                        .arg(word.box.right())
                        .arg(word.box.bottom())
                        .toStdString();
                };
                for (int i = 0; i < print.pages; ++i) {
                    QStringList headFoot = print.headFootWords.value(i);
                    picturesPrinted += pagePictures[print.firstPage + i];
                    QList<PdfWord> headFootPrinted;
                    for (const PdfWord& word : words[print.firstPage + i]) {
                        const QRectF within = print.area.adjusted(-slack, -slack, slack, slack);
                        if (within.contains(word.box)) {
                            inside += word.text;
                            continue;
                        }
                        const bool outside = !print.area.adjusted(slack, slack, -slack, -slack).intersects(word.box);
                        EXPECT_TRUE(outside && headFoot.removeOne(word.text))
                            << what << ", page " << i + 1 << ": " << at(word) << ", the text area ("
                            << print.area.left() << ", " << print.area.top() << ")-(" << print.area.right() << ", "
                            << print.area.bottom() << ")";
                        EXPECT_TRUE(print.paper.adjusted(-slack, -slack, slack, slack).contains(word.box))
                            << what << ", page " << i + 1 << ": " << at(word) << " leaves the paper";
                        for (const PdfWord& before : headFootPrinted)
                            EXPECT_FALSE(before.box.adjusted(slack, slack, -slack, -slack).intersects(word.box))
                                << what << ", page " << i + 1 << ": " << at(word) << " over " << at(before);
                        headFootPrinted << word;
                    }
                }
                EXPECT_EQ(withoutBlanks(inside).toStdString(), expected.toStdString()) << what;
                EXPECT_EQ(picturesPrinted, pictures) << what;
                ++printed;
            }
        }
    }
    // Every paper takes most of the margin sets.
    EXPECT_GT(printed, refused * 4) << printed << " prints, " << refused << " margin sets refused";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PrintSweep,
                         ::testing::Combine(::testing::Values("paragraphs-breaks.rtf", "pictures-breaks.rtf",
                                                              "lists-indents.rtf"),
                                            ::testing::Bool(), ::testing::Range(0, kPaperGroups)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, bool, int>>& info) {
                             const QString name = QFileInfo(QString::fromLatin1(std::get<0>(info.param))).completeBaseName();
                             return (QString(name).remove('-') + (std::get<1>(info.param) ? "Across" : "Upright")
                                     + QString("Papers%1of%2").arg(std::get<2>(info.param) + 1).arg(kPaperGroups))
                                 .toStdString();
                         });
