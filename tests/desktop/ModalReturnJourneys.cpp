// After a modal window of the program closes, the user goes on where they were: the window
// that opened it is active again and its keys reach it.
#include "DesktopSession.h"
#include "NotesDesk.h"
#include "ProgramStart.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QList>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <utility>

using namespace tess::test;

namespace {

QStringList boardFiles() { return QDir(folders().home + "/wboard").entryList(QDir::Files); }

// The 16 x 16 square where the calendar puts a floating or stamped icon for the pointer at
// `pointer`: just right of and below it.
QRect iconSquare(QPoint pointer) { return QRect(pointer + QPoint(3, 3), QSize(16, 16)); }

// A stroke across the whiteboard's drawing area (right of the board list), then Ctrl+N:
// the question about the unsaved drawing comes, and Escape cancels it.
bool BoardDrawnAndNewCancelled(DesktopSession& desk)
{
    const QPoint from = desk.window("fwbd_IDX")->client.topLeft() + QPoint(200, 80);
    desk.input().drag(from, from + QPoint(120, 90));
    if (!desk.waitForActive("fwbd_IDX"))
        return false;
    desk.input().key("ctrl+n");
    if (!desk.waitForActive("msg_INF"))
        return false;
    desk.input().key("Escape");
    return desk.waitForUnmapped("msg_INF");
}

// The whiteboard and the notes editor, the editor beside the dashboard (not under it) and
// clicked into; then the board's question cancelled as above.
bool BoardAndEditorStartedAndNewCancelled(DesktopSession& desk)
{
    if (!ProgramStartedWith(desk, {{"Start-Load-Whiteboard", "fwbd_IDX", QPoint(40, 40)},
                                   {"Start-Load-Notes", "fnte_IDX", QPoint(860, 60)}}))
        return false;
    desk.input().click(desk.window("fnte_IDX")->client.center());
    return desk.waitForActive("fnte_IDX") && BoardDrawnAndNewCancelled(desk);
}

// A dialog of the notes editor that Escape closes: its name in a failure, the key that opens
// it over a note with unsaved text, and how its window is known.
struct EditorDialog {
    QString name;
    QString key;
    std::function<bool(const XWindowInfo&)> is;
};

}  // namespace

// Draw, Ctrl+N, Cancel in the question: the board's own keys work again, so Ctrl+S saves
// the drawing and opens no widget (on the dashboard Ctrl+S opens the stopwatch).
TEST(ModalReturn, AfterTheQuestionTheWhiteboardKeepsItsKeys)
{
    DesktopSession desk;
    ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Whiteboard", "fwbd_IDX", QPoint(40, 40)}}));
    ASSERT_TRUE(BoardDrawnAndNewCancelled(desk));
    EXPECT_TRUE(desk.waitForActive("fwbd_IDX"));

    desk.input().key("ctrl+s");
    EXPECT_TRUE(desk.waitFor([] { return boardFiles().size() == 1; })) << boardFiles().join(", ").toStdString();
    EXPECT_TRUE(desk.isMapped("fwbd_IDX"));
    EXPECT_FALSE(desk.window("fstw_IDX").has_value());
}

// The whiteboard's question cancelled while the window manager is held; then the test takes
// the window manager's part: it makes the dashboard active, the program asks for the
// whiteboard back, and Ctrl+S is typed before that is granted. The key reaches the
// dashboard but is meant for the whiteboard: once the whiteboard has the keys it saves the
// drawing, and the dashboard's own Ctrl+S (which opens the stopwatch) never acts. Under
// each window manager, which is let go again before the end.
TEST(ModalReturn, AKeyMeantForTheWindowAskedForMeetsItsShortcutsNotThoseOfTheWindowBetween)
{
    for (const QString& manager : DesktopWindowManagers()) {
        SCOPED_TRACE(manager.toStdString());
        QDir(folders().home + "/wboard").removeRecursively();
        DesktopSession desk(manager);
        ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Whiteboard", "fwbd_IDX", QPoint(40, 40)}}));
        const unsigned long board = desk.window("fwbd_IDX")->id;
        const unsigned long dashboard = desk.window("mdb_IDX")->id;
        const QPoint from = desk.window("fwbd_IDX")->client.topLeft() + QPoint(200, 80);
        desk.input().drag(from, from + QPoint(120, 90));
        ASSERT_TRUE(desk.waitForActive("fwbd_IDX"));
        desk.input().key("ctrl+n");
        ASSERT_TRUE(desk.waitForActive("msg_INF"));

        desk.windowManagerSignal(SIGSTOP);
        desk.input().key("Escape");
        ASSERT_TRUE(desk.waitForUnmapped("msg_INF"));
        desk.windows().activeSet(dashboard);
        ASSERT_TRUE(desk.waitForActive("mdb_IDX"));
        desk.input().key("ctrl+s");
        ASSERT_TRUE(desk.waitForProgramCaughtUp());
        desk.windows().activeSet(board);
        ASSERT_TRUE(desk.waitForActive("fwbd_IDX"));
        desk.windowManagerSignal(SIGCONT);

        const auto stopwatch = [&] { return desk.window("fstw_IDX").has_value(); };
        EXPECT_TRUE(desk.waitFor("the board saved, or the stopwatch shown",
                                 [&] { return boardFiles().size() == 1 || stopwatch(); }));
        ASSERT_TRUE(desk.waitForProgramCaughtUp());
        EXPECT_EQ(boardFiles().size(), 1) << boardFiles().join(", ").toStdString();
        EXPECT_FALSE(stopwatch());
    }
}

// The icon dialog moved aside by its background snaps to the screen's left edge; then an
// icon chosen and inserted: the calendar is active again and the icon follows the pointer
// over the page, and a click stamps it there. Under each window manager.
TEST(ModalReturn, AfterInsertIconTheIconFollowsThePointerOverTheCalendar)
{
    for (const QString& manager : DesktopWindowManagers()) {
        SCOPED_TRACE(manager.toStdString());
        // A blank page: the icon the round before stamped is kept with the month's page.
        QDir(folders().home + "/calendar").removeRecursively();
        DesktopSession desk(manager);
        ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Calendar", "fcln_IDX", QPoint(100, 100)}}));
        const XWindowInfo calendar = *desk.window("fcln_IDX");
        // Two points in the empty last row of the month's page, left of the dashboard.
        const QPoint first = calendar.client.topLeft() + QPoint(15, 203);
        const QPoint second = calendar.client.topLeft() + QPoint(200, 203);
        // The page once painted: blank and the same at both points, and holding still.
        QImage firstPage = desk.windows().screenshot(iconSquare(first));
        QImage secondPage;
        ASSERT_TRUE(desk.waitFor([&] {
            const QImage now = desk.windows().screenshot(iconSquare(first));
            secondPage = desk.windows().screenshot(iconSquare(second));
            return std::exchange(firstPage, now) == now && now == secondPage;
        }));

        // Insert Icon on the tool strip.
        desk.input().click(calendar.client.bottomLeft() + QPoint(51, -22));
        ASSERT_TRUE(desk.waitForActive("fcln_INS"));
        const XWindowInfo dialog = *desk.window("fcln_INS");
        // The dialog's background left of its buttons, dragged to 30 pixels from the left edge
        // and a little down: its top stays clear of the calendar's (a window manager with edge
        // resistance, metacity, holds a dragged edge at another window's edge for a while).
        const QPoint background = dialog.client.topLeft() + QPoint(20, 316);
        desk.input().drag(background, background + QPoint(30 - dialog.frame.left(), 20));
        EXPECT_TRUE(desk.waitFor([&] { return desk.window("fcln_INS")->frame.left() == 0; }))
            << desk.window("fcln_INS")->frame.left();
        EXPECT_EQ(desk.window("fcln_INS")->frame.top(), dialog.frame.top() + 20);

        // "Cat" in the Family list, then Insert.
        const QPoint moved = desk.window("fcln_INS")->client.topLeft();
        desk.input().click(moved + QPoint(150, 111));
        desk.input().click(moved + QPoint(403, 316));
        ASSERT_TRUE(desk.waitForUnmapped("fcln_INS"));
        EXPECT_TRUE(desk.waitForActive("fcln_IDX"));

        // The icon comes under the pointer at the first point, then moves with it to the second.
        // The icon is what the square shows once it differs from the page and holds still.
        desk.input().move(first);
        QImage icon;
        EXPECT_TRUE(desk.waitFor([&] {
            const QImage now = desk.windows().screenshot(iconSquare(first));
            const bool settled = now != firstPage && now == icon;
            icon = now;
            return settled;
        }));
        desk.input().move(second);
        EXPECT_TRUE(desk.waitFor([&] {
            return desk.windows().screenshot(iconSquare(second)) == icon
                   && desk.windows().screenshot(iconSquare(first)) == firstPage;
        }));
        // A click stamps it where it is; the pointer going back leaves it there, once both
        // places are painted again.
        desk.input().click(second);
        desk.input().move(first);
        EXPECT_TRUE(desk.waitFor([&] {
            return desk.windows().screenshot(iconSquare(first)) == firstPage
                   && desk.windows().screenshot(iconSquare(second)) == icon;
        }));
    }
}

// A file opened through the open dialog comes in a note of its own, in front of the empty
// note the editor started with: text typed after a click into the note that shows goes into
// the file's note, and Ctrl+S saves it there.
TEST(ModalReturn, AFileOpenedInTheEditorComesInFront)
{
    const QString path = folders().scratch + "/opened.txt";
    writeFile(path, "opened text");
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    ASSERT_TRUE(NoteOpen(desk, path));
    // Below the note's one line: the caret goes to its end.
    desk.input().click(desk.window("fnte_IDX")->client.center());
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
    desk.input().type(" and more");
    desk.input().key("ctrl+s");
    EXPECT_TRUE(desk.waitFor([&] { return readFile(path) == "opened text and more"; })) << readFile(path).toStdString();
    EXPECT_EQ(desk.activeRole(), "fnte_IDX");
}

// Right after Escape has closed the whiteboard's question, while the window manager and
// the program are still handing the activation back, the user picks the notes editor on the
// taskbar (a request to the window manager, not a click in the program): the editor stays
// active and takes the typing; the whiteboard is not made active again. Under each window
// manager, each with its own rules for the window that comes after a dialog.
TEST(ModalReturn, AWindowPickedOnTheTaskbarRightAfterAQuestionKeepsTheKeys)
{
    for (const QString& manager : DesktopWindowManagers()) {
        SCOPED_TRACE(manager.toStdString());
        DesktopSession desk(manager);
        ASSERT_TRUE(BoardAndEditorStartedAndNewCancelled(desk));
        desk.windows().activate(desk.window("fnte_IDX")->id);
        ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
        ASSERT_TRUE(desk.waitForProgramCaughtUp());
        EXPECT_EQ(desk.activeRole(), "fnte_IDX");
        desk.input().type("picked");
        const QString saved = NoteSaveAs(desk, QDir(folders().scratch).filePath("picked-" + manager + ".rtf"));
        EXPECT_TRUE(saved.contains("picked")) << saved.toStdString();
    }
}

// The same pick made at once, and the typing as soon as the editor shows active: Escape and
// the taskbar's request go out together, as from a user's quick hand or a script, so the
// window manager may take the pick before, while or after the program closes the question,
// and the program may read each before or after it acts on the other. Round after round
// the editor takes the activation and keeps it, and every round's word lands in its note.
// Under each window manager.
TEST(ModalReturn, AWindowPickedOnTheTaskbarTogetherWithEscapeTakesTheTyping)
{
    constexpr int kRounds = 5;
    for (const QString& manager : DesktopWindowManagers()) {
        SCOPED_TRACE(manager.toStdString());
        DesktopSession desk(manager);
        ASSERT_TRUE(BoardAndEditorStartedAndNewCancelled(desk));
        const unsigned long board = desk.window("fwbd_IDX")->id;
        const unsigned long editor = desk.window("fnte_IDX")->id;
        // A word of its own each round, no one of them part of another.
        const auto word = [](int round) { return QStringLiteral("r%1z").arg(round); };
        QStringList lost;
        for (int round = 1; round <= kRounds; ++round) {
            desk.windows().activate(board);
            ASSERT_TRUE(desk.waitForActive("fwbd_IDX")) << round;
            desk.input().key("ctrl+n");
            ASSERT_TRUE(desk.waitForActive("msg_INF")) << round;
            desk.input().key("Escape");
            desk.windows().activate(editor);
            // Typed as soon as the window manager shows the editor active, whatever the
            // program has read by then.
            if (!desk.waitFor("the editor active", [&] { return desk.activeRole() == "fnte_IDX"; })) {
                lost.append(word(round) + " (never active)");
                continue;
            }
            desk.input().type(word(round) + " ");
            ASSERT_TRUE(desk.waitForUnmapped("msg_INF")) << round;
            ASSERT_TRUE(desk.waitForProgramCaughtUp());
            if (desk.activeRole() != "fnte_IDX")
                lost.append(word(round) + " (" + desk.activeRole() + " active)");
        }
        desk.windows().activate(editor);
        ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
        const QString saved = NoteSaveAs(desk, QDir(folders().scratch).filePath("together-" + manager + ".rtf"));
        for (int round = 1; round <= kRounds; ++round)
            if (!saved.contains(word(round)))
                lost.append(word(round) + " (not in the note)");
        EXPECT_TRUE(lost.isEmpty()) << "lost in " << kRounds << " rounds: " << lost.join(", ").toStdString();
    }
}

// A key typed in the same breath as the key that closes a dialog of the editor (the unsaved
// note's question, cancelled by Escape; the Save As dialog; the print window) lands in the
// note the dialog came over, round after round: read by the program before or after the
// window manager has handed the activation back. Every third round both keys come while the
// program is held (as on a busy machine), so that it reads the second at the dialog it has
// just closed, or after that dialog's window is gone; every third the window manager is
// held, so that the second key comes after the program has unmapped the dialog and before
// the window manager has chosen the next window. Under each window manager.
TEST(ModalReturn, AKeyTypedAsADialogClosesReachesTheWindowBelow)
{
    if (const QString why = NotesPrintUnavailable(); !why.isEmpty())
        GTEST_FAIL() << why.toStdString();
    constexpr int kRounds = 6;
    const QList<EditorDialog> dialogs{
        {"the message box", "ctrl+w", [](const XWindowInfo& w) { return w.role == "msg_INF"; }},
        {"Save As", "ctrl+s", [](const XWindowInfo& w) { return w.title == "Save as a new file"; }},
        {"the print window", "ctrl+p", [](const XWindowInfo& w) { return w.role == "fnte_PRN"; }},
    };
    for (const QString& manager : DesktopWindowManagers()) {
        SCOPED_TRACE(manager.toStdString());
        DesktopSession desk(manager);
        ASSERT_TRUE(NotesOpenAndClickedInto(desk));
        desk.input().type("at ");
        // A word of its own each round: the dialog's first letter and the round's number.
        QStringList typed;
        for (const EditorDialog& dialog : dialogs) {
            for (int round = 0; round < kRounds; ++round) {
                const std::string what = dialog.name.toStdString() + ", round " + std::to_string(round);
                desk.input().key(dialog.key);
                ASSERT_TRUE(desk.waitFor(dialog.name + " active", [&] {
                    const auto active = desk.windows().active();
                    return active && dialog.is(*active);
                })) << what;
                ASSERT_TRUE(desk.waitForProgramCaughtUp()) << what;
                const auto gone = [&] {
                    for (const XWindowInfo& window : desk.windows().windows())
                        if (window.mapped && dialog.is(window))
                            return false;
                    return true;
                };
                // What is held this round: nothing, the program or the window manager.
                const int held = round % 3;
                const QString word = dialog.name.back() + QString::number(round) + QStringList{" ", "h ", "m "}[held];
                if (held == 1)
                    desk.programSignal(SIGSTOP);
                if (held == 2)
                    desk.windowManagerSignal(SIGSTOP);
                desk.input().key("Escape");
                const bool closed = held != 2 || desk.waitFor(dialog.name + " unmapped", gone);
                desk.input().type(word);
                if (held == 1)
                    desk.programSignal(SIGCONT);
                if (held == 2)
                    desk.windowManagerSignal(SIGCONT);
                typed.append(word);
                ASSERT_TRUE(closed) << what;
                ASSERT_TRUE(desk.waitFor(dialog.name + " gone", gone)) << what;
                ASSERT_TRUE(desk.waitForActive("fnte_IDX")) << what;
            }
        }
        const QString saved = NoteSaveAs(desk, QDir(folders().scratch).filePath("breath-" + manager + ".rtf"));
        QStringList lost;
        for (const QString& word : typed)
            if (!saved.contains(word))
                lost.append(word.trimmed());
        EXPECT_TRUE(lost.isEmpty()) << "lost: " << lost.join(", ").toStdString() << "; the note: " << saved.toStdString();
    }
}
