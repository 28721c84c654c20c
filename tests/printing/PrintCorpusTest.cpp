// Every note the project has (the RTF fixtures: LibreOffice's, the printing ones with
// pictures and lists, the reader's fuzz finds), printed by print-note on A4, Letter,
// Envelope B4 and Envelope C3, upright and across, with header and footer: it paginates
// without a crash into the preview's pages, each page of the PDF holds the lines the
// preview shows on it, every bullet and list number is in the PDF's text, and no line
// stands across the top or the bottom of the text area.

#include "PdfQueue.h"
#include "PrintNoteRun.h"
#include "platform/rtf/RtfReader.h"
#include "printing/NotePages.h"
#include "printing/QtPrinterDevice.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace tess;

namespace {

struct Paper {
    int code;
    bool landscape;
    const char* name;
};

QStringList corpus()
{
    QStringList files;
    for (const char* folder : {"rtf/libreoffice", "rtf/print", "rtf/fuzz"}) {
        const QDir dir(test::fixture(QString::fromLatin1(folder)));
        for (const QString& name : dir.entryList({"*.rtf"}, QDir::Files, QDir::Name))
            files << dir.filePath(name);
    }
    return files;
}

// One line of text on a page: its top and bottom, in points from the page's top.
struct TextLine {
    double top;
    double bottom;
};

// The lines of each page of a PDF, as pdftotext finds them.
QList<QList<TextLine>> pdfLines(const QString& pdf)
{
    QProcess p;
    p.start(tool("pdftotext"), {"-bbox-layout", pdf, "-"});
    p.waitForFinished(60000);
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression line(R"re(<line xMin="[-0-9.]+" yMin="([-0-9.]+)" xMax="[-0-9.]+" yMax="([-0-9.]+)")re");
    QList<QList<TextLine>> pages;
    for (const QString& page : xml.split("<page ").mid(1)) {
        QList<TextLine> lines;
        for (auto m = line.globalMatch(page); m.hasNext();) {
            const auto found = m.next();
            lines.push_back({found.captured(1).toDouble(), found.captured(2).toDouble()});
        }
        pages << lines;
    }
    return pages;
}

// Lines of the text area, lines that pdftotext found in pieces (a list's label, raised
// text) counted once: pieces that share most of their height are one line.
int linesIn(const QList<TextLine>& lines, double top, double bottom)
{
    QList<TextLine> merged;
    for (const TextLine& l : lines) {
        if (l.top < top - 0.5 || l.bottom > bottom + 0.5)
            continue;
        bool joined = false;
        for (TextLine& m : merged) {
            const double overlap = std::min(m.bottom, l.bottom) - std::max(m.top, l.top);
            if (overlap > 0.5 * std::min(m.bottom - m.top, l.bottom - l.top)) {
                m = {std::min(m.top, l.top), std::max(m.bottom, l.bottom)};
                joined = true;
                break;
            }
        }
        if (!joined)
            merged << l;
    }
    return int(merged.size());
}

// What the preview shows: the lines with text on each page of the one layout, for the
// printer set up as print-note sets it up; the list labels of the note, each with the
// first word of its item (items written right to left apart: their label and first word).
struct Preview {
    int pages = 0;
    QList<int> lines;
    QStringList labels;
    QList<std::pair<QString, QString>> rightToLeftLabels;
};

// Whether a line shows text: a list item's first line shows its label; other lines need
// a character other than blanks that a font of the machine has (a script without a font
// shows no text at all).
bool textShown(const QTextBlock& block, const QTextLine& line)
{
    if (line.lineNumber() == 0 && block.textList())
        return true;
    QString text = block.text().mid(line.textStart(), line.textLength());
    text.remove(QChar::ObjectReplacementCharacter);
    const qsizetype blanks = text.count(' ') + text.count('\t') + text.count(QChar::LineSeparator);
    if (text.trimmed().isEmpty())
        return false;
    qsizetype glyphs = 0;
    for (const QGlyphRun& run : line.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            glyphs += glyph != 0 ? 1 : 0;
    return glyphs > blanks;
}

Preview previewOf(const QString& file, const Paper& paper)
{
    QTextDocument note;
    RtfReader::read(test::readFile(file), &note);
    PrintCopy copy;
    copy.copyFrom(QTextCursor(&note));
    QtPrinterDevice printer;
    printer.setOutputFile(test::folders().scratch + "/layout.pdf");
    EXPECT_TRUE(printer.setPaperCode(paper.code));
    printer.setOrientation(paper.landscape ? 2 : 1);
    NotePages pages;
    pages.layout(QTextCursor(&copy), printer, PrintMargins{});

    Preview preview;
    preview.pages = pages.pageCount();
    preview.lines = QList<int>(preview.pages, 0);
    for (int page = 1; page <= preview.pages; ++page)
        pages.pageLines(page, [&](const QTextBlock& block, const QTextLine& line, qreal) {
            if (textShown(block, line))
                ++preview.lines[page - 1];
        });
    for (QTextBlock block = note.begin(); block.isValid(); block = block.next()) {
        const QTextList* list = block.textList();
        const QString first = block.text().simplified().section(' ', 0, 0);
        if (!list || first.isEmpty())
            continue;
        const QTextListFormat::Style style = list->format().style();
        const QString label = style == QTextListFormat::ListDisc     ? QString(QChar(0x2022))
                              : style == QTextListFormat::ListCircle ? QString(QChar(0x25E6))
                              : style == QTextListFormat::ListSquare ? QString(QChar(0x25AA))
                                                                     : list->itemText(block);
        if (block.textDirection() == Qt::RightToLeft)
            preview.rightToLeftLabels.push_back({label, first});
        else
            preview.labels << label + ' ' + first;
    }
    return preview;
}

class PrintCorpus : public ::testing::TestWithParam<Paper> {};

}  // namespace

TEST_P(PrintCorpus, PdfPagesHoldThePreviewsLines)
{
    if (tool("pdftotext").isEmpty() || tool("pdfinfo").isEmpty())
        GTEST_FAIL() << "poppler-utils (pdfinfo, pdftotext) are not installed";
    const Paper paper = GetParam();
    for (const QString& file : corpus()) {
        const std::string what = QFileInfo(file).fileName().toStdString() + " on " + paper.name;
        const QString pdf = test::folders().scratch + "/" + QFileInfo(file).completeBaseName() + ".pdf";
        QStringList args{"--paper", QString::number(paper.code), "--header", "date,title,line", "--footer", "page,line",
                         file, pdf};
        if (paper.landscape)
            args.prepend("--landscape");
        const PrintNoteResult printed = printNoteRun(args);
        if (printed.exit == 1)
            continue;  // nothing to print
        ASSERT_EQ(printed.exit, 0) << what << ": " << printed.err.toStdString();
        const Preview preview = previewOf(file, paper);
        ASSERT_EQ(printed.out.trimmed().toInt(), preview.pages) << what;
        ASSERT_EQ(pdfPages(pdf), preview.pages) << what;

        const QList<QList<TextLine>> pages = pdfLines(pdf);
        ASSERT_EQ(pages.size(), preview.pages) << what;
        const QStringList size = pdfInfo(pdf, "Page size").split(' ');
        ASSERT_GE(size.size(), 3) << what;
        const double top = 72, bottom = size[2].toDouble() - 72;  // one-inch margins
        for (int i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(linesIn(pages[i], top, bottom), preview.lines[i]) << what << ", page " << i + 1;
            for (const TextLine& l : pages[i])
                for (const double edge : {top, bottom})
                    EXPECT_FALSE(l.top < edge - 0.5 && l.bottom > edge + 0.5)
                        << what << ", page " << i + 1 << ": a line from " << l.top << " to " << l.bottom << " pt across "
                        << edge;
        }
        const QString text = pdfPagesText(pdf).join(' ').simplified();
        for (const QString& label : preview.labels)
            EXPECT_TRUE(text.contains(label)) << what << ": no \"" << label.toStdString() << "\"";
        // A label right of its item's text is read after it, a number's full stop first:
        // the label, as either, on a line with the item's first word (Arabic letters read
        // in the shapes drawn).
        QStringList lines = pdfPagesText(pdf).join('\n').split('\n');
        for (QString& line : lines)
            line = line.remove(QRegularExpression(QStringLiteral("[\u200E\u200F\u202A-\u202E]")))
                       .normalized(QString::NormalizationForm_KC);
        for (const auto& [label, first] : preview.rightToLeftLabels) {
            QString reversed = label;
            std::reverse(reversed.begin(), reversed.end());
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
                return line.contains(first.normalized(QString::NormalizationForm_KC))
                       && (line.contains(label) || line.contains(reversed));
            })) << what << ": no \"" << label.toStdString() << "\" with \"" << first.toStdString() << "\"";
        }
    }
}

// Paragraphs split across page breaks, printed without header and footer: every line of
// the PDF lies inside the text area of its page, so that no page holds a line of the page
// before or after it, even as text hidden outside the area.
TEST_P(PrintCorpus, PdfPagesHoldNoLineOutsideTheTextArea)
{
    if (tool("pdftotext").isEmpty() || tool("pdfinfo").isEmpty())
        GTEST_FAIL() << "poppler-utils (pdfinfo, pdftotext) are not installed";
    const Paper paper = GetParam();
    const QString file = test::fixture("rtf/print/paragraphs-breaks.rtf");
    const QString pdf = test::folders().scratch + "/paragraphs-breaks.pdf";
    QStringList args{"--paper", QString::number(paper.code), file, pdf};
    if (paper.landscape)
        args.prepend("--landscape");
    const PrintNoteResult printed = printNoteRun(args);
    ASSERT_EQ(printed.exit, 0) << paper.name << ": " << printed.err.toStdString();
    const QList<QList<TextLine>> pages = pdfLines(pdf);
    ASSERT_GE(pages.size(), 2) << paper.name;
    const QStringList size = pdfInfo(pdf, "Page size").split(' ');
    ASSERT_GE(size.size(), 3) << paper.name;
    const double top = 72, bottom = size[2].toDouble() - 72;  // one-inch margins
    for (int i = 0; i < pages.size(); ++i) {
        EXPECT_FALSE(pages[i].isEmpty()) << paper.name << ", page " << i + 1;
        for (const TextLine& l : pages[i])
            EXPECT_TRUE(l.top >= top - 0.5 && l.bottom <= bottom + 0.5)
                << paper.name << ", page " << i + 1 << ": a line from " << l.top << " to " << l.bottom
                << " pt outside the text area from " << top << " to " << bottom;
    }
}

INSTANTIATE_TEST_SUITE_P(Papers, PrintCorpus,
                         ::testing::Values(Paper{9, false, "A4"}, Paper{9, true, "A4 across"}, Paper{1, false, "Letter"},
                                           Paper{1, true, "Letter across"}, Paper{33, false, "Envelope B4"},
                                           Paper{33, true, "Envelope B4 across"}, Paper{29, false, "Envelope C3"},
                                           Paper{29, true, "Envelope C3 across"}),
                         [](const ::testing::TestParamInfo<Paper>& info) {
                             return QString::fromLatin1(info.param.name).remove(' ').toStdString();
                         });
