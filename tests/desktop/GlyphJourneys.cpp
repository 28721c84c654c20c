// Modal windows opened from the notes editor's title-bar glyphs on a real desktop, with the
// user going straight on to another window.
#include "NotesDesk.h"
#include "ProgramStart.h"

#include "support/TestEnvironment.h"

#include <QDir>

#include <functional>

#include <gtest/gtest.h>

using namespace tess::test;

namespace {

QPoint editorPoint(const DesktopSession& desk, QPoint offset)
{
    return desk.window("fnte_IDX")->client.topLeft() + offset;
}

}  // namespace

// Round after round: a click on the dashboard, right after a modal window of the editor
// closed, makes the dashboard active (the hand-back to the editor does not take it back);
// a click on the editor's Save or Print glyph opens its window at once, and when that closes
// the editor is active again, not the dashboard that was active before the click.
TEST(Glyphs, AClickRightAfterAModalWindowClosedIsNotLost)
{
    if (const QString why = NotesPrintUnavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    DesktopSession desk;
    ASSERT_TRUE(ProgramStartedWith(desk, {kNotesAtStart}));
    const QPoint dashboardStrip = desk.window("mdb_IDX")->client.topLeft() + QPoint(420, 30);

    for (int round = 1; round <= 10; ++round) {
        desk.input().click(dashboardStrip);
        ASSERT_TRUE(desk.waitForActive("mdb_IDX")) << round;
        desk.input().click(editorPoint(desk, round % 2 ? kNotesSaveGlyph : kNotesPrintGlyph));
        if (round % 2) {
            ASSERT_TRUE(NoteSaveDialogShows(desk)) << round;
            desk.input().key("Escape");
            ASSERT_TRUE(NoteSaveDialogGone(desk)) << round;
        } else {
            ASSERT_TRUE(desk.waitForActive("fnte_PRN")) << round;
            desk.input().key("Escape");
            ASSERT_TRUE(desk.waitForUnmapped("fnte_PRN")) << round;
        }
        ASSERT_TRUE(desk.waitForActive("fnte_IDX")) << round;
    }
}

namespace {

// A glyph of the editor's bar, the window it opens, and the letter typed after that
// window closed.
struct BarWindow {
    const char* glyph;
    QPoint at;  // from the editor's client's top-left corner
    std::function<bool(const DesktopSession&)> shows;
    std::function<bool(const DesktopSession&)> gone;
    char typedAfter;
};

std::function<bool(const DesktopSession&)> activeRole(const char* role)
{
    return [role](const DesktopSession& desk) { return desk.waitForActive(role); };
}

std::function<bool(const DesktopSession&)> unmappedRole(const char* role)
{
    return [role](const DesktopSession& desk) { return desk.waitForUnmapped(role); };
}

std::function<bool(const DesktopSession&)> activeTitle(const char* title)
{
    return [title](const DesktopSession& desk) {
        return desk.waitFor([&] {
            const auto active = desk.windows().active();
            return active && active->title == QLatin1String(title);
        });
    };
}

std::function<bool(const DesktopSession&)> noneMappedTitled(const char* title)
{
    return [title](const DesktopSession& desk) {
        return desk.waitFor([&] {
            for (const XWindowInfo& window : desk.windows().windows())
                if (window.title == QLatin1String(title) && window.mapped)
                    return false;
            return true;
        });
    };
}

}  // namespace

// Typing in a note, a click on each glyph of the editor's bar, and Escape in the window it
// opened: what is typed next goes on in the note, as before the click (the glyph takes no
// focus, and the editor gets the keys back). The note saved at the end holds every letter.
TEST(Glyphs, TypingGoesOnInTheNoteAfterTheWindowOfEachGlyph)
{
    if (const QString why = NotesPrintUnavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const BarWindow windows[] = {
        {"Print", kNotesPrintGlyph, activeRole("fnte_PRN"), unmappedRole("fnte_PRN"), 'b'},
        {"Open", kNotesOpenGlyph, activeTitle("Open a Document"), noneMappedTitled("Open a Document"), 'c'},
        {"Save", kNotesSaveGlyph, activeTitle("Save as a new file"), noneMappedTitled("Save as a new file"), 'd'},
        {"Settings", kNotesSettingsGlyph, activeRole("fnte_SET"), unmappedRole("fnte_SET"), 'e'},
        // The note has changes: Close asks first, and Escape cancels.
        {"Close", kNotesCloseGlyph, activeRole("msg_INF"), unmappedRole("msg_INF"), 'f'},
    };
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    desk.input().type("a");
    QString typed = "a";
    for (const BarWindow& window : windows) {
        desk.input().click(editorPoint(desk, window.at));
        ASSERT_TRUE(window.shows(desk)) << window.glyph;
        desk.input().key("Escape");
        ASSERT_TRUE(window.gone(desk)) << window.glyph;
        EXPECT_TRUE(desk.waitForActive("fnte_IDX")) << window.glyph;
        desk.input().type(QString(QLatin1Char(window.typedAfter)));
        typed += QLatin1Char(window.typedAfter);
    }
    const QString saved = NoteSaveAs(desk, QDir(folders().scratch).filePath("typed.rtf"));
    EXPECT_TRUE(saved.contains(typed)) << saved.toStdString();
}
