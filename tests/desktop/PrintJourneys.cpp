// Printing on a real desktop: a note opened in the notes editor, Letter chosen in the print
// window with the mouse, Qt's print dialog answered with Enter, and the job's PDF on the
// PDF queue compared with the preview's pages; two notes with the same picture previewed
// one after the other, and the page keys after a click on the page.
#include "DesktopSession.h"
#include "NotesDesk.h"
#include "ProgramProfile.h"
#include "printing/PdfQueue.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

using namespace tess::test;

namespace {

// Places in the print window's client area, in pixels at 96 DPI.
const QPoint kPortrait(57, 61);       // the Portrait option
const QPoint kLandscape(57, 82);      // the Landscape option
const QPoint kPageTab(173, 112);      // the strip's Page tab
const QPoint kLetter(60, 281);  // the fourth paper of the list: A4, B5, A5, Letter
const QPoint kApply(124, 364);        // the paper panel's Apply
const QPoint kPrint(450, 457);        // Print...
const QPoint kPage(330, 120);         // on the page in the preview

// A note of numbered lines in a fixed font, as RTF, under a name no other job has.
QString noteWrite(int lines)
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans Mono;}}\\f0\\fs24 ";
    for (int i = 1; i <= lines; ++i)
        rtf += "Line " + QByteArray::number(i) + " of the note" + (i < lines ? "\\par\n" : "}");
    const QString name = QStringLiteral("letternote%1x%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
    const QString path = folders().scratch + "/" + name + ".rtf";
    writeFile(path, rtf);
    return path;
}

// The same note on Letter printed by print-note, which lays pages out as the print
// window's preview does: the first line of each of its pages.
QStringList previewFirstLines(const QString& note, bool landscape)
{
    const QString pdf = folders().scratch + (landscape ? "/across.pdf" : "/upright.pdf");
    QStringList args{"--paper", "1", note, pdf};
    if (landscape)
        args.prepend("--landscape");
    QProcess p;
    p.start(PRINT_NOTE_PROGRAM, args);
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return pdfFirstLines(pdf);
}

bool printDialogActive(const DesktopSession& desk)
{
    const auto active = desk.windows().active();
    return active && active->role.isEmpty() && active->title.contains("Print");
}

void printWindowClick(DesktopSession& desk, QPoint at)
{
    desk.input().click(desk.window("fnte_PRN")->client.topLeft() + at);
}

}  // namespace

// Letter chosen and applied in the print window: Print..., Enter in the real print dialog,
// and the queue's PDF is Letter with the preview's page breaks, upright and then across.
TEST(PrintJourney, LetterInTheWindowIsLetterOnPaper)
{
    QString whyNot;
    const QString out = pdfQueueFolder(whyNot);
    if (out.isEmpty())
        GTEST_FAIL() << whyNot.toStdString();
    const QString note = noteWrite(120);
    const QString jobName = QFileInfo(note).baseName();

    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    ASSERT_TRUE(NoteOpen(desk, note));

    for (const bool landscape : {false, true}) {
        const std::string what = landscape ? "across" : "upright";
        NotesPrintGlyphClick(desk);
        ASSERT_TRUE(desk.waitForActive("fnte_PRN")) << what;
        if (landscape) {
            printWindowClick(desk, kLandscape);
        } else {
            printWindowClick(desk, kPageTab);
            printWindowClick(desk, kLetter);
            printWindowClick(desk, kApply);
            EXPECT_TRUE(desk.waitFor([] { return ProfileValue("fnte_PRN\\Details", "Print Page Paper") == "1"; }));
        }
        printWindowClick(desk, kPrint);
        ASSERT_TRUE(desk.waitFor([&] { return printDialogActive(desk); })) << what;
        desk.input().key("Return");
        const QString pdf = pdfQueueJobFile(out, jobName);
        ASSERT_FALSE(pdf.isEmpty()) << what << ": no PDF of " << jobName.toStdString() << " in " << out.toStdString();
        // The queue prints across on upright paper.
        EXPECT_TRUE(pdfInfo(pdf, "Page size").startsWith("612 x 792")) << what << " " << pdfInfo(pdf, "Page size").toStdString();
        const QStringList expected = previewFirstLines(note, landscape);
        EXPECT_GE(expected.size(), 3) << what;
        EXPECT_EQ(pdfFirstLines(pdf), expected) << what;
        QFile::remove(pdf);
        ASSERT_TRUE(desk.waitForActive("fnte_IDX")) << what;
    }
}

// A note with a picture previewed (Ctrl+P) and closed (Escape), then a second note with
// the same picture: the preview shows it and the program lives. A click on the page zooms
// in one step; End then turns to the last page and leaves that zoom, which Escape stores.
TEST(PrintJourney, TheSamePictureInTwoNotesPreviewsAndEndTurnsToTheLastPage)
{
    if (const QString why = NotesPrintUnavailable(); !why.isEmpty())
        GTEST_FAIL() << why.toStdString();
    DesktopSession desk;
    ProfileSet("fnte_PRN\\Details", "Print Zoom", "70 %");
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    ASSERT_TRUE(NoteOpen(desk, fixture("rtf/print/same-picture-a.rtf")));
    desk.input().key("ctrl+p");
    ASSERT_TRUE(desk.waitForActive("fnte_PRN"));
    desk.input().key("Escape");
    ASSERT_TRUE(desk.waitForUnmapped("fnte_PRN"));
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));

    ASSERT_TRUE(NoteOpen(desk, fixture("rtf/print/same-picture-b.rtf")));
    desk.input().key("ctrl+p");
    ASSERT_TRUE(desk.waitForActive("fnte_PRN"));
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    EXPECT_TRUE(desk.programRunning());
    // The picture shows at the top of page 1: the preview holds its green.
    const QRect preview(desk.window("fnte_PRN")->client.topLeft() + QPoint(215, 8), QSize(350, 360));
    const auto greenShown = [](const QImage& shot) {
        return DesktopSession::imageShows(shot, [](const QColor& c) {
            return c.green() > 140 && c.red() < 110 && c.blue() < 140;
        });
    };
    EXPECT_TRUE(desk.waitForScreen("the picture's green in the preview", preview, greenShown));

    printWindowClick(desk, kPage);
    const QImage zoomed = desk.screenSettled(preview);
    desk.input().key("End");
    // The last page holds no picture: the page changed and the green is gone.
    EXPECT_TRUE(desk.waitForScreen("the last page, without the picture's green", preview,
                                   [&](const QImage& shot) { return shot != zoomed && !greenShown(shot); }));
    desk.input().key("Escape");
    ASSERT_TRUE(desk.waitForUnmapped("fnte_PRN"));
    EXPECT_TRUE(desk.programRunning());
    ASSERT_TRUE(desk.programEnd());
    EXPECT_EQ(ProfileValue("fnte_PRN\\Details", "Print Zoom"), "80 %");
}

// "Print..." clicked right after an orientation, while the preview is laid out again for
// it: the click is taken once the layout is done, and the print dialog opens (Escape closes
// it and the print window). The note is long, so that the layout is under way as the click
// comes (the click was taken and dropped while the layout let the screen be drawn).
TEST(PrintJourney, PrintClickedWhileTheOrientationIsLaidOutOpensThePrintDialog)
{
    if (const QString why = NotesPrintUnavailable(); !why.isEmpty())
        GTEST_FAIL() << why.toStdString();
    const QString note = noteWrite(300000);
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    ASSERT_TRUE(NoteOpen(desk, note));
    for (const bool landscape : {true, false, true}) {
        const std::string what = landscape ? "across" : "upright";
        NotesPrintGlyphClick(desk);
        ASSERT_TRUE(desk.waitForActive("fnte_PRN")) << what;
        ASSERT_TRUE(desk.waitForProgramCaughtUp()) << what;
        printWindowClick(desk, landscape ? kLandscape : kPortrait);
        printWindowClick(desk, kPrint);
        ASSERT_TRUE(desk.waitFor([&] { return printDialogActive(desk); })) << what;
        desk.input().key("Escape");
        ASSERT_TRUE(desk.waitForUnmapped("fnte_PRN")) << what;
        ASSERT_TRUE(desk.waitForActive("fnte_IDX")) << what;
    }
    EXPECT_TRUE(desk.programRunning());
}
