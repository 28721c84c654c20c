// Printing on a real desktop: a note opened in the notes editor, the print window, Qt's
// print dialog answered with Enter, the job on the PDF queue; and the print window and a
// widget opened and closed again and again under the window manager.
#include "DesktopSession.h"
#include "ProgramProfile.h"
#include "printing/PdfQueue.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace tess::test;

namespace {

// A note of numbered lines in a fixed font, as RTF.
QString noteWrite(int lines)
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans Mono;}}\\f0\\fs24 ";
    for (int i = 1; i <= lines; ++i)
        rtf += "Line " + QByteArray::number(i) + " of the note" + (i < lines ? "\\par\n" : "}");
    const QString path = folders().scratch + "/lines.rtf";
    writeFile(path, rtf);
    return path;
}

// The first line of text of each page of a PDF.
QStringList firstLines(const QString& pdf)
{
    QProcess p;
    p.start(tool("pdftotext"), {pdf, "-"});
    p.waitForFinished(30000);
    QStringList lines;
    for (const QString& page : QString::fromUtf8(p.readAllStandardOutput()).split('\f'))
        if (!page.trimmed().isEmpty())
            lines << page.trimmed().section('\n', 0, 0).trimmed();
    return lines;
}

// The same note printed by print-note, which lays pages out as the print window's preview
// does: the first line of each of its pages.
QStringList previewFirstLines(const QString& note, bool landscape)
{
    const QString pdf = folders().scratch + "/expected.pdf";
    QStringList args{"--paper", "1", note, pdf};
    if (landscape)
        args.prepend("--landscape");
    QProcess p;
    p.start(PRINT_NOTE_PROGRAM, args);
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return firstLines(pdf);
}

// The print window is open while the active window is Qt's print dialog: no form's role.
// Brings the notes editor to the front by a click on its title bar, left of its buttons.
bool editorActivate(DesktopSession& desk)
{
    desk.input().click(desk.window("fnte_IDX")->client.topLeft() + QPoint(60, 15));
    return desk.waitForActive("fnte_IDX");
}

// The Print glyph on the editor's title bar, clicked once the pointer over it lights it.
void printGlyphClick(DesktopSession& desk)
{
    const QPoint printGlyph = desk.window("fnte_IDX")->client.topLeft() + QPoint(316, 15);
    const QPoint glyphCorner = printGlyph - QPoint(13, 13);
    // The pointer comes from the note's page, where it leaves the glyph unlit.
    desk.input().move(desk.window("fnte_IDX")->client.center());
    const QColor barBackground = desk.windows().pixel(glyphCorner - QPoint(60, 0));
    EXPECT_TRUE(desk.waitFor([&] { return desk.windows().pixel(glyphCorner) == barBackground; }));
    desk.input().move(printGlyph);
    EXPECT_TRUE(desk.waitFor([&] { return desk.windows().pixel(glyphCorner) != barBackground; }));
    desk.input().click(printGlyph);
}

bool printDialogActive(DesktopSession& desk)
{
    const auto active = desk.windows().active();
    return active && active->role.isEmpty() && active->title.contains("Print");
}

}  // namespace

// Letter applied in the print window: Print..., Enter in the real print dialog, and the
// queue's PDF is Letter with the preview's page breaks, upright and across.
TEST(PrintJourney, LetterInTheWindowIsLetterOnPaper)
{
    QString whyNot;
    const QString out = pdfQueueFolder(whyNot);
    if (out.isEmpty())
        GTEST_SKIP() << whyNot.toStdString();
    const QString note = noteWrite(120);
    for (const bool landscape : {false, true}) {
        DesktopSession desk;
        ProfileStartWith({"Start-Load-Notes"});
        ProfileSet("fnte_PRN\\Details", "Print Page Paper", "1");
        ASSERT_TRUE(desk.programStart());
        ASSERT_TRUE(desk.waitForMapped("fnte_IDX"));
        ASSERT_TRUE(editorActivate(desk));
        // The Open glyph on the editor's title bar.
        desk.input().click(desk.window("fnte_IDX")->client.topLeft() + QPoint(258, 15));
        ASSERT_TRUE(desk.waitFor([&] { return desk.activeRole().isEmpty() && desk.windows().active(); }));
        desk.input().type(note);
        desk.input().key("Return");
        ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
        printGlyphClick(desk);
        ASSERT_TRUE(desk.waitForActive("fnte_PRN"));
        if (landscape)
            desk.input().key("alt+l");
        const QStringList before = QDir(out).entryList({"*.pdf"}, QDir::Files);
        desk.input().key("alt+p");
        ASSERT_TRUE(desk.waitFor([&] { return printDialogActive(desk); }));
        desk.input().key("Return");
        const QString pdf = pdfQueueNewFile(out, before);
        ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue in " << out.toStdString();
        // The queue prints across on upright paper.
        EXPECT_TRUE(pdfInfo(pdf, "Page size").startsWith("612 x 792")) << pdfInfo(pdf, "Page size").toStdString();
        const QStringList expected = previewFirstLines(note, landscape);
        EXPECT_GE(expected.size(), 3);
        EXPECT_EQ(firstLines(pdf), expected) << (landscape ? "across" : "upright");
        QFile::remove(pdf);
        EXPECT_TRUE(desk.waitForUnmapped("fnte_PRN"));
    }
}

// A widget keeps its size exactly, closed with the program and opened with it again five
// times under the window manager.
TEST(PrintJourney, AWidgetsSizeHoldsAcrossReopening)
{
    DesktopSession desk;
    ProfileStartWith({"Start-Load-Clock"});
    ASSERT_TRUE(desk.programStart());
    ASSERT_TRUE(desk.waitForMapped("falc_IDX"));
    QList<QSize> sizes{desk.window("falc_IDX")->client.size()};
    for (int round = 1; round <= 5; ++round) {
        ASSERT_TRUE(desk.programEnd()) << round;
        ASSERT_TRUE(desk.programStart()) << round;
        ASSERT_TRUE(desk.waitForMapped("falc_IDX")) << round;
        sizes << desk.window("falc_IDX")->client.size();
    }
    EXPECT_EQ(sizes, QList<QSize>(6, sizes.first()));
}

// The print window opened and closed five times under the window manager keeps its size
// exactly.
TEST(PrintJourney, ThePrintWindowsSizeHoldsAcrossReopening)
{
    DesktopSession desk;
    ProfileStartWith({"Start-Load-Notes"});
    ASSERT_TRUE(desk.programStart());
    ASSERT_TRUE(desk.waitForMapped("fnte_IDX"));
    ASSERT_TRUE(editorActivate(desk));
    QList<QSize> sizes;
    for (int round = 1; round <= 5; ++round) {
        printGlyphClick(desk);
        ASSERT_TRUE(desk.waitForActive("fnte_PRN")) << round;
        sizes << desk.window("fnte_PRN")->client.size();
        desk.input().key("Escape");
        ASSERT_TRUE(desk.waitForUnmapped("fnte_PRN")) << round;
        ASSERT_TRUE(desk.waitForActive("fnte_IDX")) << round;
    }
    EXPECT_EQ(sizes, QList<QSize>(5, sizes.first()));
}
