// The print-note tool: PDF output with page ranges and footers, its exit codes, the paper
// table, and a job on the real PDF queue.

#include "PdfQueue.h"
#include "PrintNoteRun.h"
#include "printing/PaperSizes.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>


using namespace tess;

namespace {

// A plain-text note of n numbered lines, under a name no other note has: print-note names
// its job after the file, so the queue's PDF of it is found by that name.
QString noteWrite(int lines)
{
    static int notes = 0;
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text << QString("Line %1 of the note").arg(i);
    const QString path = test::folders().scratch + QString("/note%1x%2x%3.txt")
                                                        .arg(QCoreApplication::applicationPid())
                                                        .arg(QDateTime::currentMSecsSinceEpoch())
                                                        .arg(++notes);
    test::writeFile(path, text.join('\n').toUtf8());
    return path;
}

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(tool("pdftotext"), {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The page numbers the footers show, one per page (pages are split by form feeds).
QStringList footerNumbers(const QString& text)
{
    QStringList numbers;
    for (const QString& page : text.split('\f', Qt::SkipEmptyParts)) {
        const QStringList lines = page.split('\n', Qt::SkipEmptyParts);
        if (!lines.isEmpty())
            numbers << lines.last().trimmed();
    }
    return numbers;
}

}  // namespace

TEST(PrintNoteTool, PdfPagesRangesAndFooters)
{
    if (tool("pdfinfo").isEmpty() || tool("pdftotext").isEmpty())
        GTEST_FAIL() << "poppler-utils (pdfinfo, pdftotext) are not installed";
    // Enough lines for four pages at the default margins.
    const QString note = noteWrite(180);
    const PrintNoteResult count = printNoteRun({"--count-only", note});
    ASSERT_EQ(count.exit, 0) << count.err.toStdString();
    ASSERT_EQ(count.out.trimmed(), "4");

    const QString all = test::folders().scratch + "/all.pdf";
    ASSERT_EQ(printNoteRun({note, all}).exit, 0);
    EXPECT_EQ(pdfPages(all), 4);

    struct Case { QStringList range; QStringList footers; };
    const Case cases[] = {
        {{"--from", "2", "--to", "3"}, {"2", "3"}},
        {{"--from", "3", "--to", "9"}, {"3", "4"}},   // To past the end stops at the last page
    };
    for (const Case& c : cases) {
        const QString pdf = test::folders().scratch + "/range.pdf";
        const PrintNoteResult r = printNoteRun(QStringList{"--footer", "page"} + c.range + QStringList{note, pdf});
        ASSERT_EQ(r.exit, 0) << r.err.toStdString();
        EXPECT_EQ(r.out.trimmed(), "4");
        EXPECT_EQ(pdfPages(pdf), c.footers.size());
        EXPECT_EQ(footerNumbers(pdfText(pdf)), c.footers);
    }
}

// Nested numbered lists print with the numbers LibreOffice prints for the same file (its
// PDF's text is stored beside the file).
TEST(PrintNoteTool, NestedNumbersPrintAsLibreOfficePrintsThem)
{
    if (tool("pdftotext").isEmpty())
        GTEST_FAIL() << "poppler-utils (pdftotext) is not installed";
    const QString pdf = test::folders().scratch + "/nested.pdf";
    const PrintNoteResult r = printNoteRun({test::fixture("rtf/libreoffice/nested-numbers.rtf"), pdf});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    const auto lines = [](const QString& text) {
        QStringList out;
        for (const QString& line : text.split('\n'))
            if (const QString s = QString(line).remove('\f').simplified(); !s.isEmpty())
                out << s;
        return out;
    };
    QFile expected(test::fixture("rtf/libreoffice/nested-numbers.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(lines(pdfText(pdf)), lines(QString::fromUtf8(expected.readAll())));
}

TEST(PrintNoteTool, ExitCodes)
{
    const QString note = noteWrite(3);
    const QString empty = test::folders().scratch + "/empty.txt";
    test::writeFile(empty, "");
    const QString out = test::folders().scratch + "/out.pdf";
    const QString missingDir = test::folders().scratch + "/no/such/folder/out.pdf";
    struct Case { QStringList args; int exit; const char* err; };
    const Case cases[] = {
        {{empty, out}, 1, "nothing selected correctly"},
        {{"--selection", "2,0", note, out}, 0, ""},   // nothing selected: the whole note
        {{note}, 2, "OUTPUT"},
        {{"--paper", "18", note, out}, 2, "paper"},
        {{"--paper", "256", note, out}, 2, "paper"},
        {{"--header", "date,clock", note, out}, 2, "item"},
        {{test::folders().scratch + "/missing.txt", out}, 1, "cannot read"},
        {{"--margins", "1,1,1", note, out}, 2, "four"},
        {{"--margins", "1,-0.5,1,1", note, out}, 3, "0 inches or more"},
        {{"--margins", "1,inf,1,1", note, out}, 3, "0 inches or more"},
        {{"--margins", "4.2,4.2,1,1", note, out}, 3, "leave room on this paper for a line"},
        {{note, missingDir}, 4, "cannot"},
    };
    for (const Case& c : cases) {
        QFile::remove(out);
        const PrintNoteResult r = printNoteRun(c.args);
        EXPECT_EQ(r.exit, c.exit) << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
        if (c.exit != 0) {
            EXPECT_FALSE(QFile::exists(out)) << c.args.join(' ').toStdString();
        }
    }
    EXPECT_TRUE(QDir(test::folders().scratch).entryList({"*.part"}).isEmpty());
}

// A selection whose length runs past the note's end, however far, prints from its start
// to the note's end.
TEST(PrintNoteTool, ASelectionPastTheNotesEndPrintsToTheEnd)
{
    const QString note = noteWrite(3);
    const QString pdf = test::folders().scratch + "/past-end.pdf";
    for (const char* selection : {"5,1000", "5,2147483647"}) {
        QFile::remove(pdf);
        const PrintNoteResult r = printNoteRun({"--selection", selection, note, pdf});
        ASSERT_EQ(r.exit, 0) << selection << ": " << r.err.toStdString();
        const QString text = pdfText(pdf);
        EXPECT_FALSE(text.contains("Line 1 of")) << selection;
        EXPECT_TRUE(text.contains("1 of the note")) << selection;
        EXPECT_TRUE(text.contains("Line 3 of the note")) << selection;
    }
}

TEST(PrintNoteTool, PaperTableRows)
{
    const PrintNoteResult r = printNoteRun({"--paper-table"});
    ASSERT_EQ(r.exit, 0);
    const QStringList rows = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 38);
    EXPECT_EQ(rows.first(), "8\tA3, 297 X 420 mm");
    EXPECT_EQ(rows.at(34), "15\tQuarto, 215 X 275 mm ");
    EXPECT_EQ(rows.last(), "256\tUser-defined");
    EXPECT_EQ(printNoteRun({"--papers", "No_Such_Queue"}).exit, 2);
}

TEST_F(PdfQueue, JobCompletesWithTheCountedPages)
{
    const QString note = noteWrite(100);
    const PrintNoteResult r = printNoteRun({"--printer", "Tessarine_PDF", "--footer", "page", note});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    const int count = r.out.trimmed().toInt();
    ASSERT_GE(count, 2);
    const QString pdf = pdfQueueJobFile(out, QFileInfo(note).completeBaseName());
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue in " << out.toStdString();
    EXPECT_EQ(pdfPages(pdf), count);
    EXPECT_EQ(footerNumbers(pdfText(pdf)).last(), QString::number(count));
    QFile::remove(pdf);
}

// Every paper of the table the queue's driver takes is offered (the queue names some in
// its own way and rounds them to whole points), and a paper printed through the queue has
// its standard size within 1 pt: Envelope C3 is 324 x 458 mm.
TEST_F(PdfQueue, QueueOffersThePapersItTakesAtTheirSizes)
{
    const PrintNoteResult r = printNoteRun({"--papers", "Tessarine_PDF"});
    ASSERT_EQ(r.exit, 0);
    for (const char* paper : {"9\tA4, 210 X 297 mm\n", "1\tLetter, 8 1/2 X 11 in\n", "29\tEnvelope C3, 324 X 458 mm\n",
                              "12\tB4, 250 X 354 mm\n", "13\tB5, 170 X 257 mm\n", "20\tEnvelope #10, 4 1/8 X 9 1/2 in\n"})
        EXPECT_TRUE(r.out.contains(paper)) << paper;
    EXPECT_FALSE(r.out.contains("Envelope C6"));

    const QString note = noteWrite(3);
    ASSERT_EQ(printNoteRun({"--printer", "Tessarine_PDF", "--paper", "29", note}).exit, 0);
    const QString pdf = pdfQueueJobFile(out, QFileInfo(note).completeBaseName());
    ASSERT_FALSE(pdf.isEmpty());
    const QStringList size = pdfInfo(pdf, "Page size").split(' ');
    ASSERT_GE(size.size(), 3);
    EXPECT_NEAR(size[0].toDouble(), 324 * 72 / 25.4, 1);
    EXPECT_NEAR(size[2].toDouble(), 458 * 72 / 25.4, 1);
    QFile::remove(pdf);
}

// A queue of this test's own that refuses jobs, or is stopped: a refused job is a failure
// that leaves nothing queued; a job the stopped queue holds is said to wait there.
TEST_F(PdfQueue, AJobTheQueueRefusesFailsAndOneItHoldsWaits)
{
    const QString ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
    if (tool("lpadmin").isEmpty() || tool("cupsreject").isEmpty() || !QFile::exists(ppd))
        GTEST_FAIL() << "lpadmin, cupsreject or the PDF printer driver is missing";
    const QString queue = QString("Tessarine_Test_%1").arg(QCoreApplication::applicationPid());
    const auto jobs = [&] {
        QProcess p;
        p.start(tool("lpstat"), {"-o", queue});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput()).count(queue + "-");
    };
    if (!printerAdmin("lpadmin", {"-p", queue, "-E", "-v", "cups-pdf:/" + queue, "-P", ppd}))
        GTEST_FAIL() << "cannot add a queue of the test's own (neither root nor sudo without a password)";
    struct Case { const char* what; const char* program; int exit; const char* says; int jobsLeft; };
    for (const Case& c : {Case{"refusing jobs", "cupsreject", 4, "the print job failed: The printer \"%1\" is not accepting jobs", 0},
                          Case{"stopped", "cupsdisable", 5, "the print job waits in the queue: The printer \"%1\" is stopped", 1}}) {
        printerAdmin("cancel", {"-a", queue});
        ASSERT_TRUE(printerAdmin("cupsaccept", {queue}) && printerAdmin("cupsenable", {queue}));
        ASSERT_TRUE(printerAdmin(c.program, {queue})) << c.what;
        const PrintNoteResult r = printNoteRun({"--printer", queue, noteWrite(3)});
        EXPECT_EQ(r.exit, c.exit) << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString(c.says).arg(queue))) << c.what << ": " << r.err.toStdString();
        EXPECT_EQ(jobs(), c.jobsLeft) << c.what;
    }
    printerAdmin("cancel", {"-a", queue});
    printerAdmin("lpadmin", {"-x", queue});
}

TEST(PrintNoteTool, NoSchedulerMeansNoPrinter)
{
    const QString note = noteWrite(3);
    const PrintNoteResult r = printNoteRun({"--printer", "Tessarine_PDF", note}, {"CUPS_SERVER=/nonexistent/cups.sock"});
    EXPECT_EQ(r.exit, 2);
    EXPECT_TRUE(r.err.contains("no printer queue")) << r.err.toStdString();
}
