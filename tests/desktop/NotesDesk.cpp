#include "NotesDesk.h"

#include "ProgramProfile.h"

#include "printing/PdfQueue.h"

#include "support/TestEnvironment.h"

#include <QColor>
#include <QFile>

#include <gtest/gtest.h>

namespace tess::test {
namespace {

const QString kOpenTitle = QStringLiteral("Open a Document");
const QString kSaveTitle = QStringLiteral("Save as a new file");
constexpr int kTwipsPerPixel = 15;
// The tool tray starts below the editor's top bar.
constexpr int kTrayTopTwips = 495;

// The corner of the Print glyph's box, which the glyph's hover look colours.
QPoint printGlyphCorner(const DesktopSession& desk)
{
    return desk.window("fnte_IDX")->client.topLeft() + kNotesPrintGlyph - QPoint(13, 13);
}

// How that corner looks with the pointer elsewhere, measured before it was first over it.
QColor g_printGlyphUnlit;

// Whether no Save dialog is mapped now.
bool NoteSaveDialogGoneNow(const DesktopSession& desk)
{
    for (const XWindowInfo& window : desk.windows().windows())
        if (window.title == kSaveTitle && window.mapped)
            return false;
    return true;
}

}  // namespace

bool NotesOpenAndClickedInto(DesktopSession& desk)
{
    // The start ends with the dashboard active; then the user clicks into the note's text.
    const ::testing::AssertionResult started = ProgramStartedWith(desk, {kNotesAtStart});
    EXPECT_TRUE(started);
    if (!started)
        return false;
    desk.input().click(desk.window("fnte_IDX")->client.center());
    if (!desk.waitForActive("fnte_IDX"))
        return false;
    // Measured once the editor has drawn its bar in the active look, not as it was before.
    const QPoint corner = printGlyphCorner(desk);
    g_printGlyphUnlit = desk.screenSettled(QRect(corner, QSize(1, 1))).pixelColor(0, 0);
    return true;
}

QString NotesPrintUnavailable()
{
    QString whyNot;
    return pdfQueueReady(whyNot) ? QString() : whyNot;
}

void NotesPrintGlyphClick(DesktopSession& desk)
{
    const QPoint printGlyph = desk.window("fnte_IDX")->client.topLeft() + kNotesPrintGlyph;
    const QPoint glyphCorner = printGlyphCorner(desk);
    // Over the note's page the pointer leaves the glyph unlit, as it was measured.
    desk.input().move(desk.window("fnte_IDX")->client.center());
    EXPECT_TRUE(g_printGlyphUnlit.isValid()) << "the editor was not opened with NotesOpenAndClickedInto";
    const auto cornerSays = [&] {
        return QStringLiteral(" (unlit %1, the corner shows %2)")
            .arg(g_printGlyphUnlit.name(), desk.windows().pixel(glyphCorner).name());
    };
    EXPECT_TRUE(desk.waitFor(QStringLiteral("the Print glyph unlit with the pointer on the page"),
                             [&] { return desk.windows().pixel(glyphCorner) == g_printGlyphUnlit; }))
        << cornerSays().toStdString();
    desk.input().move(printGlyph);
    EXPECT_TRUE(desk.waitFor(QStringLiteral("the Print glyph lit with the pointer on it"),
                             [&] { return desk.windows().pixel(glyphCorner) != g_printGlyphUnlit; }))
        << cornerSays().toStdString();
    desk.input().click(printGlyph);
}

void ProfileNotesEditorTall()
{
    ProfileSet("fnte_IDX\\Window", "Height", QString::number(600 * kTwipsPerPixel));
}

QPoint NotesPanelPoint(const DesktopSession& desk, int twipsX, int twipsY)
{
    const QPoint client = desk.window("fnte_IDX")->client.topLeft();
    return client + QPoint(twipsX / kTwipsPerPixel, (kTrayTopTwips + twipsY) / kTwipsPerPixel);
}

bool NotesPanelOpenByKey(DesktopSession& desk, const QString& key)
{
    // Below the note's first lines, where neither text nor caret changes the page's look.
    const QRect panel(NotesPanelPoint(desk, 0, 1200), NotesPanelPoint(desk, 3165, 4500));
    const QImage page = desk.screenSettled(panel);
    desk.input().key(key);
    return desk.waitForScreen(QStringLiteral("the tool panel of %1 drawn").arg(key), panel,
                              [&](const QImage& now) { return now != page; })
           && desk.waitForActive("fnte_IDX");
}

QPoint NotesPagePoint(const DesktopSession& desk)
{
    const QRect client = desk.window("fnte_IDX")->client;
    return {client.right() - 80, client.center().y()};
}

bool NoteSaveDialogShows(const DesktopSession& desk)
{
    return desk.waitFor([&] {
        const auto active = desk.windows().active();
        return active && active->title == kSaveTitle;
    });
}

bool NoteSaveDialogGone(const DesktopSession& desk)
{
    return desk.waitFor([&] { return NoteSaveDialogGoneNow(desk); });
}

bool NoteOpen(DesktopSession& desk, const QString& path)
{
    desk.input().key("ctrl+o");
    const bool shown = desk.waitFor([&] {
        const auto active = desk.windows().active();
        return active && active->title == kOpenTitle;
    });
    if (!shown)
        return false;
    desk.input().type(path);
    desk.input().key("Return");
    // The editor may be active again before the program has put the file in its note.
    return desk.waitForActive("fnte_IDX") && desk.waitForProgramCaughtUp();
}

QString NoteSaveAs(DesktopSession& desk, const QString& path)
{
    desk.input().key("ctrl+s");
    if (!NoteSaveDialogShows(desk))
        return QStringLiteral("<no save dialog>");
    desk.input().type(path);
    desk.input().key("Return");
    // The file name box lists the folder's names as they are typed, read from the folder in
    // the background; where that list still shows when Return comes, Return only closes it
    // and the dialog stays, as a user sees and presses Return again. Keys typed as the dialog
    // came may still be on their way to it after the program answers (handed on one at a
    // time, for a few seconds at most): the dialog is given that time to save and close
    // before Return is pressed again, so that a second Return never reaches the note; the
    // time stretches as every limit does where the program runs under the sanitizers.
    constexpr int kTypedAheadMs = 10000 * TESSARINE_WAIT_SCALE;
    if (desk.waitForProgramCaughtUp()
        && !desk.waitFor([&] { return QFile::exists(path) || NoteSaveDialogGoneNow(desk); }, kTypedAheadMs))
        desk.input().key("Return");
    if (!desk.waitFor([&] { return QFile::exists(path); }))
        return QStringLiteral("<not saved>");
    return QString::fromUtf8(readFile(path)).trimmed();
}

}  // namespace tess::test
