// A note long enough that its pages, laid end to end at the printer's resolution, reach
// past 2^31 / 64 device pixels (some 33.5 million: where lengths kept in 64ths of a pixel
// in 32 bits end): built here, not stored. Pages past that mark hold their lines as the
// first pages do, in the layout, in print-note's count and in the PDF.

#include "PdfQueue.h"
#include "PrintNoteRun.h"
#include "platform/rtf/RtfReader.h"
#include "printing/NotePages.h"
#include "printing/QtPrinterDevice.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace tess;

TEST(LongNotePrint, PagesPastTheFixedPointRangeHoldTheirLines)
{
    // Paragraphs of one line in 72-point letters: an inch a line, some 28,000 inches of
    // lines in a note of a few hundred kilobytes.
    constexpr int kLines = 30000;
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}\\pard\\f0\\fs144 ";
    for (int i = 1; i <= kLines; ++i)
        rtf += "Line " + QByteArray::number(i) + "\\par\n";
    rtf += '}';
    const QString file = test::folders().scratch + "/long-note.rtf";
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(rtf);
    }
    QTextDocument note;
    RtfReader::read(rtf, &note);

    QtPrinterDevice printer;
    printer.setOutputFile(test::folders().scratch + "/long-layout.pdf");
    ASSERT_TRUE(printer.setPaperCode(9));  // A4
    NotePages pages;
    pages.layout(QTextCursor(&note), printer, PrintMargins{});
    ASSERT_GT(pages.pageHeight(), 0);
    // Every page but the last holds as many lines as the first.
    int perPage = 0;
    pages.pageLines(1, [&](const QTextBlock&, const QTextLine&, qreal) { ++perPage; });
    ASSERT_GT(perPage, 3);
    ASSERT_EQ(pages.pageCount(), (kLines + perPage - 1) / perPage);
    const double mark = double(1u << 31) / 64;
    const int pastMark = int(mark / pages.pageHeight()) + 2;
    ASSERT_LT(pastMark + 5, pages.pageCount()) << "the note does not reach past the mark";
    for (const int page : {1, pastMark - 3, pastMark, pastMark + 5, pages.pageCount() - 1}) {
        QStringList lines;
        pages.pageLines(page, [&](const QTextBlock& block, const QTextLine& line, qreal top) {
            lines << block.text();
            EXPECT_GE(top + line.y(), 0) << "page " << page;
            EXPECT_LE(top + line.y() + line.height(), pages.pageHeight()) << "page " << page;
        });
        ASSERT_EQ(lines.size(), perPage) << "page " << page;
        EXPECT_EQ(lines.first(), QString("Line %1").arg((page - 1) * perPage + 1)) << "page " << page;
        EXPECT_EQ(note.toPlainText().mid(pages.pageStart(page), 10).section('\n', 0, 0), lines.first());
    }

    // print-note counts the same pages and prints a page past the mark with its lines.
    const PrintNoteResult counted = printNoteRun({"--count-only", file});
    ASSERT_EQ(counted.exit, 0) << counted.err.toStdString();
    EXPECT_EQ(counted.out.trimmed().toInt(), pages.pageCount());
    if (tool("pdftotext").isEmpty())
        FAIL() << "poppler-utils (pdftotext) are not installed";
    const QString pdf = test::folders().scratch + "/long-page.pdf";
    const PrintNoteResult printed =
        printNoteRun({"--from", QString::number(pastMark), "--to", QString::number(pastMark), file, pdf});
    ASSERT_EQ(printed.exit, 0) << printed.err.toStdString();
    const QStringList text = pdfPagesText(pdf);
    ASSERT_EQ(text.size(), 1);
    QStringList expected;
    for (int i = 1; i <= perPage; ++i)
        expected << QString("Line %1").arg((pastMark - 1) * perPage + i);
    EXPECT_EQ(text.first().simplified(), expected.join(' '));
}
