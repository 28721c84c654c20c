// Modal windows opened from the notes editor's title-bar glyphs on a real desktop, with the
// user going straight on to another window.
#include "NotesDesk.h"
#include "ProgramStart.h"

#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <functional>
#include <vector>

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
// the editor is active again, not the dashboard that was active before the click. Under
// each window manager.
TEST(Glyphs, AClickRightAfterAModalWindowClosedIsNotLost)
{
    if (const QString why = NotesPrintUnavailable(); !why.isEmpty())
        GTEST_FAIL() << why.toStdString();
    for (const QString& manager : DesktopWindowManagers()) {
        SCOPED_TRACE(manager.toStdString());
        DesktopSession desk(manager);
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
}

namespace {

// A window or panel the user opens over a widget (a glyph clicked or a key), waits for, and
// closes again (Escape, or the key that opened a panel).
struct BarWindow {
    const char* name;
    std::function<bool(DesktopSession&)> open;   // true once it shows
    std::function<bool(DesktopSession&)> close;  // true once it is gone
};

using Check = std::function<bool(const DesktopSession&)>;

Check activeRole(const char* role)
{
    return [role](const DesktopSession& desk) { return desk.waitForActive(role); };
}

Check unmappedRole(const char* role)
{
    return [role](const DesktopSession& desk) { return desk.waitForUnmapped(role); };
}

Check activeTitle(const char* title)
{
    return [title](const DesktopSession& desk) {
        return desk.waitFor([&] {
            const auto active = desk.windows().active();
            return active && active->title == QLatin1String(title);
        });
    };
}

Check noneMappedTitled(const char* title)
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

// A glyph of the widget's window, found from its client area, that opens a window: a click
// on it, and Escape in the window.
BarWindow glyphWindow(const char* name, const char* form, std::function<QPoint(const QRect&)> glyph, Check shows,
                      Check gone)
{
    return {name,
            [=](DesktopSession& desk) {
                desk.input().click(glyph(desk.window(form)->client));
                return shows(desk);
            },
            [=](DesktopSession& desk) {
                desk.input().key("Escape");
                return gone(desk);
            }};
}

BarWindow keyWindow(const char* name, const char* key, Check shows, Check gone)
{
    return {name,
            [=](DesktopSession& desk) {
                desk.input().key(key);
                return shows(desk);
            },
            [=](DesktopSession& desk) {
                desk.input().key("Escape");
                return gone(desk);
            }};
}

std::function<QPoint(const QRect&)> fromTopLeft(QPoint offset)
{
    return [=](const QRect& client) { return client.topLeft() + offset; };
}

std::function<QPoint(const QRect&)> fromBottomLeft(QPoint offset)
{
    return [=](const QRect& client) { return client.bottomLeft() + offset; };
}

std::function<QPoint(const QRect&)> fromTopRight(QPoint offset)
{
    return [=](const QRect& client) { return client.topRight() + offset; };
}

// The editor's find panel opened by its key, and put away by the same key again.
BarWindow findPanel(const char* key)
{
    return {key, [=](DesktopSession& desk) { return NotesPanelOpenByKey(desk, key); },
            [=](DesktopSession& desk) {
                const QRect panel(NotesPanelPoint(desk, 0, 1200), NotesPanelPoint(desk, 3165, 4500));
                const QImage open = desk.screenSettled(panel);
                // Escape gives the note the keys back; F7 twice shows the spell panel in
                // the find panel's place, then puts the tray away.
                desk.input().key("Escape");
                desk.input().key("F7");
                desk.input().key("F7");
                return bool(desk.waitForScreen(QStringLiteral("the panel of %1 put away").arg(key), panel,
                                               [&](const QImage& now) { return now != open; }));
            }};
}

// Each window opened and closed in turn over the widget `form`; after each, the widget is
// the active window again and `landed` types or presses a key there and checks where it went.
::testing::AssertionResult EachOpenedAndClosed(DesktopSession& desk, const char* form,
                                               const std::vector<BarWindow>& windows,
                                               const std::function<::testing::AssertionResult(const BarWindow&)>& landed)
{
    for (const BarWindow& window : windows) {
        if (!window.open(desk))
            return ::testing::AssertionFailure() << window.name << " did not open";
        if (!window.close(desk))
            return ::testing::AssertionFailure() << window.name << " did not close";
        if (auto active = desk.waitForActive(form); !active)
            return active << " after " << window.name;
        if (auto result = landed(window); !result)
            return result << " after " << window.name;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// Typing in a note, then each window of the editor's bar glyphs (Escape in it) and the
// find panel opened by its keys, left by Escape and put away: what is typed next goes on
// in the note, as before (a glyph takes no focus, and the editor gets the keys back). The saved note holds every letter.
TEST(Glyphs, TypingGoesOnInTheNoteAfterTheWindowOfEachGlyph)
{
    if (const QString why = NotesPrintUnavailable(); !why.isEmpty())
        GTEST_FAIL() << why.toStdString();
    const char* const editor = "fnte_IDX";
    const std::vector<BarWindow> windows = {
        glyphWindow("Print", editor, fromTopLeft(kNotesPrintGlyph), activeRole("fnte_PRN"), unmappedRole("fnte_PRN")),
        glyphWindow("Open", editor, fromTopLeft(kNotesOpenGlyph), activeTitle("Open a Document"),
                    noneMappedTitled("Open a Document")),
        glyphWindow("Save", editor, fromTopLeft(kNotesSaveGlyph), activeTitle("Save as a new file"),
                    noneMappedTitled("Save as a new file")),
        glyphWindow("Settings", editor, fromTopLeft(kNotesSettingsGlyph), activeRole("fnte_SET"),
                    unmappedRole("fnte_SET")),
        // The note has changes: Close asks first, and Escape cancels.
        glyphWindow("Close", editor, fromTopLeft(kNotesCloseGlyph), activeRole("msg_INF"), unmappedRole("msg_INF")),
        findPanel("ctrl+f"),
        findPanel("ctrl+h"),
    };
    DesktopSession desk;
    ProfileNotesEditorTall();
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    desk.input().type("a");
    QString typed = "a";
    EXPECT_TRUE(EachOpenedAndClosed(desk, editor, windows, [&](const BarWindow&) {
        const QChar letter(QLatin1Char('b' + typed.size() - 1));
        desk.input().type(QString(letter));
        typed += letter;
        return ::testing::AssertionSuccess();
    }));
    const QString saved = NoteSaveAs(desk, QDir(folders().scratch).filePath("typed.rtf"));
    EXPECT_TRUE(saved.contains(typed)) << saved.toStdString();
}

// The calendar's Insert Text and Insert Icon windows, each closed by Escape: the calendar's keys
// work again at once, so Ctrl+N shows the previous month (its bar changes).
TEST(Glyphs, TheCalendarKeepsItsKeysAfterTheWindowOfEachGlyph)
{
    const char* const calendar = "fcln_IDX";
    const std::vector<BarWindow> windows = {
        glyphWindow("Insert Text", calendar, fromBottomLeft({18, -22}), activeRole("fcln_TXT"), unmappedRole("fcln_TXT")),
        glyphWindow("Insert Icon", calendar, fromBottomLeft({51, -22}), activeRole("fcln_INS"), unmappedRole("fcln_INS")),
    };
    DesktopSession desk;
    ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Calendar", calendar, QPoint(100, 100)}}));
    desk.input().click(desk.window(calendar)->client.topLeft() + QPoint(15, 203));
    ASSERT_TRUE(desk.waitForActive(calendar));
    EXPECT_TRUE(EachOpenedAndClosed(desk, calendar, windows, [&](const BarWindow&) {
        const QRect client = desk.window(calendar)->client;
        const QRect bar(client.topLeft(), QSize(client.width(), 30));
        const QImage month = desk.screenSettled(bar);
        desk.input().key("ctrl+n");
        return desk.waitForScreen("the previous month", bar, [&](const QImage& now) { return now != month; });
    }));
}

namespace {

// When the whiteboard's board file was last written; invalid when there is none.
QDateTime boardWritten()
{
    QDateTime last;
    for (const QFileInfo& file : QDir(folders().home + "/wboard").entryInfoList(QDir::Files))
        last = std::max(last, file.lastModified());
    return last;
}

}  // namespace

// A stroke on the whiteboard, then each window Ctrl+N and its glyphs open (the question
// about the drawing, Insert Text, Insert Picture, Settings), each cancelled: the board's
// own keys work again at once, so Ctrl+S writes the board's file (on the dashboard it
// opens the stopwatch). Escape closes each.
TEST(Glyphs, TheWhiteboardKeepsItsKeysAfterTheWindowOfEachGlyph)
{
    const char* const whiteboard = "fwbd_IDX";
    const std::vector<BarWindow> windows = {
        // First, while the drawing is not saved yet: the question comes only then.
        keyWindow("New Board", "ctrl+n", activeRole("msg_INF"), unmappedRole("msg_INF")),
        glyphWindow("Insert Text", whiteboard, fromBottomLeft({18, -22}), activeRole("fwbd_TXT"),
                    unmappedRole("fwbd_TXT")),
        glyphWindow("Insert Picture", whiteboard, fromBottomLeft({51, -22}), activeTitle("Insert a Picture"),
                    noneMappedTitled("Insert a Picture")),
        glyphWindow("Settings", whiteboard, fromTopRight({-19, 16}), activeRole("fwbd_SET"), unmappedRole("fwbd_SET")),
    };
    DesktopSession desk;
    ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Whiteboard", whiteboard, QPoint(40, 40)}}));
    const QPoint from = desk.window(whiteboard)->client.topLeft() + QPoint(200, 80);
    desk.input().drag(from, from + QPoint(120, 90));
    ASSERT_TRUE(desk.waitForActive(whiteboard));
    EXPECT_TRUE(EachOpenedAndClosed(desk, whiteboard, windows, [&](const BarWindow&) {
        const QDateTime before = boardWritten();
        desk.input().key("ctrl+s");
        if (!desk.waitFor([&] { return boardWritten() > before; }))
            return ::testing::AssertionFailure() << "the board was not saved";
        return ::testing::AssertionSuccess();
    }));
    EXPECT_FALSE(desk.window("fstw_IDX").has_value());
}
