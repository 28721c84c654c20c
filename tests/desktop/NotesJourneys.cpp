// The notes editor on a real desktop: what the user types lands in the note, also after a
// file dialog was cancelled.
#include "NotesDesk.h"

#include "support/TestEnvironment.h"

#include <QColor>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace tess::test;

namespace {

// The white strokes of a title-bar glyph, whatever back its hover or pressed look gives it.
QImage glyphStrokes(const QImage& look)
{
    QImage strokes(look.size(), QImage::Format_Mono);
    for (int y = 0; y < look.height(); ++y)
        for (int x = 0; x < look.width(); ++x) {
            const QColor c = look.pixelColor(x, y);
            strokes.setPixel(x, y, std::min({c.red(), c.green(), c.blue()}) > 200 ? 1 : 0);
        }
    return strokes;
}

// Longer than a double-click's interval (400 ms unless the desktop says otherwise).
constexpr int kHoldLongerThanADoubleClickMs = 900;

}  // namespace

// Type, Ctrl+S, Escape in the save dialog, type on: the note holds both texts, and the new
// note of Ctrl+N gets what is typed next.
TEST(Notes, AfterTheCancelledSaveDialogTypingGoesOnInTheNote)
{
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));

    desk.input().type("abc");
    desk.input().key("ctrl+s");
    ASSERT_TRUE(NoteSaveDialogShows(desk));
    desk.input().key("Escape");
    ASSERT_TRUE(NoteSaveDialogGone(desk));
    EXPECT_TRUE(desk.waitForActive("fnte_IDX"));
    desk.input().type("xyz");
    const QString first = NoteSaveAs(desk, folders().scratch + "/first.txt");
    EXPECT_TRUE(first.contains("abcxyz")) << first.toStdString();

    desk.input().key("ctrl+n");
    desk.input().type("wvu");
    const QString second = NoteSaveAs(desk, folders().scratch + "/second.txt");
    EXPECT_TRUE(second.contains("wvu")) << second.toStdString();
    EXPECT_FALSE(second.contains("abc")) << second.toStdString();
}

// A note closed without saving, then a new one, three times over: each line typed lands in
// the note that the next command saves, and the first note keeps its text to the end.
TEST(Notes, AfterANoteClosedUnsavedTheNewNoteTakesTheTyping)
{
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    desk.input().type("KEEP THIS");

    for (int round = 1; round <= 3; ++round) {
        desk.input().key("ctrl+n");
        desk.input().type(QStringLiteral("thrown away %1").arg(round));
        desk.input().key("ctrl+w");
        ASSERT_TRUE(desk.waitForActive("msg_INF")) << "round " << round;
        desk.input().key("alt+d");
        ASSERT_TRUE(desk.waitForUnmapped("msg_INF")) << "round " << round;
        ASSERT_TRUE(desk.waitForActive("fnte_IDX")) << "round " << round;
        desk.input().key("ctrl+n");
        desk.input().type(QStringLiteral("kept %1").arg(round));
    }

    // Saved and closed from the last note back: each holds its own line, the first note
    // its first text.
    for (int round = 3; round >= 1; --round) {
        const QString saved = NoteSaveAs(desk, folders().scratch + QStringLiteral("/kept%1.txt").arg(round));
        EXPECT_TRUE(saved.contains(QStringLiteral("kept %1").arg(round))) << saved.toStdString();
        EXPECT_FALSE(saved.contains("KEEP THIS")) << saved.toStdString();
        ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
        desk.input().key("ctrl+w");
    }
    const QString first = NoteSaveAs(desk, folders().scratch + QStringLiteral("/first.txt"));
    EXPECT_TRUE(first.contains("KEEP THIS")) << first.toStdString();
}

// A note closed with Ctrl+W with nothing unsaved asks nothing: the note before it takes
// its place, or a new note when it was the last, and what is typed next goes into that
// note without a click.
TEST(Notes, AfterCtrlWTheNoteBeforeTakesTheTyping)
{
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    desk.input().type("abc");
    desk.input().key("ctrl+n");
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    desk.input().key("ctrl+w");
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    EXPECT_TRUE(desk.waitForActive("fnte_IDX"));
    desk.input().type("def");
    const QString saved = NoteSaveAs(desk, folders().scratch + "/closed.txt");
    EXPECT_TRUE(saved.contains("abcdef")) << saved.toStdString();

    // The last note, saved, closed the same way: a new empty note takes its place and the
    // typing.
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
    desk.input().key("ctrl+w");
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    desk.input().type("ghi");
    const QString next = NoteSaveAs(desk, folders().scratch + "/next.txt");
    EXPECT_TRUE(next.contains("ghi")) << next.toStdString();
    EXPECT_FALSE(next.contains("abc")) << next.toStdString();
}

// The current note minimised: the note shown in its place takes the typing; restored, the
// note takes it back. Each saved file holds only what was typed into it.
TEST(Notes, AMinimisedNoteGivesTheKeysToTheNoteShownAndTakesThemBackRestored)
{
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    desk.input().type("first");
    desk.input().key("ctrl+n");
    desk.input().type("second");
    const QPoint client = desk.window("fnte_IDX")->client.topLeft();
    desk.input().click(client + kNotesNoteMinimise);
    desk.input().type(" shown");
    desk.input().click(client + kNotesMinimisedNoteRestore);
    desk.input().type(" restored");

    const QString second = NoteSaveAs(desk, folders().scratch + "/second.txt");
    EXPECT_TRUE(second.contains("second restored")) << second.toStdString();
    EXPECT_FALSE(second.contains("shown")) << second.toStdString();
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
    desk.input().key("ctrl+w");
    const QString first = NoteSaveAs(desk, folders().scratch + "/first.txt");
    EXPECT_TRUE(first.contains("first shown")) << first.toStdString();
    EXPECT_FALSE(first.contains("restored")) << first.toStdString();
}

// The maximise and restore buttons on a note's bar take no keys: what is typed after a
// click on either goes on in the note, round after round.
TEST(Notes, AfterTheNotesMaximiseOrRestoreButtonTypingGoesOnInTheNote)
{
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    desk.input().type("start");
    QString typed = QStringLiteral("start");
    const QPoint button = desk.window("fnte_IDX")->client.topLeft() + kNotesNoteRestoreOrMaximise;
    const QRect buttonPart(button - QPoint(6, 6), QSize(13, 13));
    // The pointer comes to the button from the note's page and goes back there, as a
    // hand's does; the button, unlit then, shows the other glyph once the click is seen.
    const QPoint page = button + QPoint(0, 60);
    for (int round = 1; round <= 2; ++round) {
        for (const char* state : {"restored", "maximised"}) {
            desk.input().move(page);
            const QImage before = desk.screenSettled(buttonPart);
            desk.input().click(button);
            desk.input().move(page);
            ASSERT_TRUE(desk.waitForScreen(QStringLiteral("the note %1 by its button, round %2").arg(state).arg(round),
                                           buttonPart, [&](const QImage& look) { return look != before; }));
            const QString line = QStringLiteral(" %1 %2").arg(state).arg(round);
            desk.input().type(line);
            typed += line;
        }
    }
    const QString saved = NoteSaveAs(desk, folders().scratch + "/note.txt");
    EXPECT_TRUE(saved.contains(typed)) << saved.toStdString();
}

// The maximise and restore button clicked again and again with the pointer resting on it:
// each change of state puts the other button under the still pointer, and every click
// counts, the note's state and the button's glyph changing each time.
TEST(Notes, EveryClickOnTheNotesMaximiseOrRestoreButtonCountsWithoutAMove)
{
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    const QPoint button = desk.window("fnte_IDX")->client.topLeft() + kNotesNoteRestoreOrMaximise;
    const QRect buttonPart(button - QPoint(6, 6), QSize(13, 13));
    desk.input().move(button);
    // The note opens maximised: the button restores it.
    const QImage restoreGlyph = glyphStrokes(desk.screenSettled(buttonPart));
    desk.input().click(button);
    ASSERT_TRUE(desk.waitForScreen(QStringLiteral("the note restored by the first click"), buttonPart,
                                   [&](const QImage& look) { return glyphStrokes(look) != restoreGlyph; }));
    const QImage maximiseGlyph = glyphStrokes(desk.screenSettled(buttonPart));
    // The first clicks come as soon as the note has changed, each the second click of a
    // double-click; from the seventh on each press is held longer than a double-click
    // lasts, so the clicks after it come one by one.
    for (int click = 2; click <= 13; ++click) {
        const bool maximised = click % 2 == 0;
        desk.input().click(button, 1, click >= 7 ? kHoldLongerThanADoubleClickMs : XInput::kHoldMs);
        ASSERT_TRUE(desk.waitForScreen(
            QStringLiteral("the note %1 by click %2").arg(maximised ? "maximised" : "restored").arg(click), buttonPart,
            [&](const QImage& look) { return glyphStrokes(look) == (maximised ? restoreGlyph : maximiseGlyph); }));
    }
}

namespace {

// The program's resident memory in kilobytes.
double programResidentKb(const DesktopSession& desk)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(desk.programId()));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    return 0;
}

}  // namespace

// Ctrl+A in a long note makes it the window system's selection (what a middle click pastes
// elsewhere) without writing it out: the program's memory grows by less than the note's
// plain text alone would take. The note was written out at once as plain text, HTML and
// RTF and kept so (a minute, and some 100 MB, for a note of lists of 6.8 MB).
TEST(Notes, SelectAllOffersALongNoteWithoutCopyingIt)
{
    DesktopSession desk;
    // Under the sanitizers the runtime holds freed memory back from reuse for a while, and
    // the program's memory would count every short-lived block; without that hold-back it
    // is measured as in an ordinary build. (The setting means nothing elsewhere.)
    desk.programEnvironmentSet(QStringLiteral("ASAN_OPTIONS"),
                               qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":quarantine_size_mb=0"));
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs24 ";
    int characters = 0;
    for (int i = 1; i <= 20000; ++i) {
        const QByteArray line = "Line " + QByteArray::number(i) + " of a long note, with a ";
        rtf += line + "{\\b bold} word\\par\n";
        characters += int(line.size()) + 10;
    }
    rtf += '}';
    const QString path = folders().scratch + "/selected-whole.rtf";
    writeFile(path, rtf);
    ASSERT_TRUE(NoteOpen(desk, path));
    // The editor lays a long note out in steps after it shows: its memory is taken once
    // that is over, when it no longer grows.
    double before = 0;
    int steady = 0;
    ASSERT_TRUE(desk.waitFor("the program's memory steady after the note's layout", [&] {
        const double now = programResidentKb(desk);
        steady = std::abs(now - before) < 64 ? steady + 1 : 0;
        before = now;
        return steady >= 50;  // a second
    }));

    Display* x = desk.windows().display();
    desk.input().key("ctrl+a");
    ASSERT_TRUE(desk.waitFor("the note as the window system's selection",
                             [&] { return XGetSelectionOwner(x, XA_PRIMARY) != None; }));
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    const double grownKb = programResidentKb(desk) - before;
    EXPECT_LT(grownKb, characters * 2 / 1024.0) << "the note's plain text: " << characters << " characters";
}

// What the keys select is pasted with a middle click, as the window system's selection is:
// made into text when the paste asks for it, after the caret has moved on.
TEST(Notes, TextSelectedWithTheKeysPastesWithAMiddleClick)
{
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    desk.input().type("alpha beta");
    desk.input().key("shift+Home");
    Display* x = desk.windows().display();
    ASSERT_TRUE(desk.waitFor("the text as the window system's selection",
                             [&] { return XGetSelectionOwner(x, XA_PRIMARY) != None; }));
    desk.input().key("End");
    desk.input().click(NotesPagePoint(desk), 2);
    const QString saved = NoteSaveAs(desk, folders().scratch + "/pasted.txt");
    EXPECT_TRUE(saved.contains("alpha betaalpha beta")) << saved.toStdString();
}
