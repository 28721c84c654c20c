// Ending the program with a termination signal on a real desktop, and starting it twice.
#include "DesktopSession.h"
#include "NotesDesk.h"
#include "ProgramStart.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <utility>
#include <vector>

#include <sys/resource.h>

using namespace tess::test;

namespace {

// Answers the question "There Are Unsaved Changes" by its keys: Esc cancels, Y saves.
void questionAnswer(DesktopSession& desk, const char* key)
{
    ASSERT_TRUE(desk.waitForActive("msg_INF"));
    desk.input().key(key);
    ASSERT_TRUE(desk.waitForUnmapped("msg_INF"));
}

// Answers the next question of an exit that asks several: waits until a question box other
// than the one answered before is active, then gives the key and remembers the box.
void nextQuestionAnswer(DesktopSession& desk, unsigned long& previous, const char* key)
{
    ASSERT_TRUE(desk.waitFor(QStringLiteral("the next question, to answer with %1").arg(key), [&] {
        const auto active = desk.windows().active();
        return active && active->role == "msg_INF" && active->id != previous;
    }));
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    previous = desk.windows().active()->id;
    desk.input().key(key);
}

// Whether the picture file holds a stroke: not every pixel has the colour of the first.
bool pictureDrawnOn(const QString& path)
{
    const QImage picture(path);
    const QColor ground = picture.pixelColor(0, 0);
    return DesktopSession::imageShows(picture, [&](const QColor& c) { return c != ground; });
}

// The calendar's pages in the test's program folder.
QStringList calendarPages()
{
    return QDir(folders().home + "/calendar").entryList({"pic_*.bmp"}, QDir::Files);
}

// No file of the process may grow past `bytes` from now on (RLIM_INFINITY: no limit): a
// write beyond fails as on a full disk, because the program ignores SIGXFSZ.
bool fileSizeLimit(qint64 pid, rlim_t bytes)
{
    const rlimit limit{bytes, RLIM_INFINITY};
    return ::prlimit(pid_t(pid), RLIMIT_FSIZE, &limit, nullptr) == 0;
}

// A start of the program of the test's own beside the session's, on the session's display.
struct OtherStart {
    explicit OtherStart(const QProcessEnvironment& env)
    {
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(TESSARINE_PROGRAM, QStringList());
    }
    ~OtherStart()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    bool endedWithZero()
    {
        return process.waitForFinished(DesktopSession::kTimeoutMs) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }
    QProcess process;
};

// Whether a first-run wizard shows (of whichever program).
bool wizardShows(const DesktopSession& desk)
{
    for (const XWindowInfo& w : desk.windows().windows())
        if (w.role == "msg_WIZ" && w.mapped)
            return true;
    return false;
}

}  // namespace

// With nothing changed, the signal asks nothing: every window closes and the program ends
// with status 0.
TEST(Termination, ASignalWithNothingChangedEndsTheProgramWithStatusZero)
{
    DesktopSession desk;
    ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Notes", "fnte_IDX"}, {"Start-Load-Whiteboard", "fwbd_IDX"}}));
    desk.programSignal(SIGTERM);
    EXPECT_TRUE(desk.waitForProgramExit());
}

// A changed note: the signal asks about it; Cancel keeps the program, the note and its
// text; typing goes on in it, and the next signal asks again. Save then writes both texts
// and the program ends with status 0.
TEST(Termination, EverySignalAfterACancelAsksAgainAndTheNoteKeepsItsText)
{
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    desk.input().type("abc");

    desk.programSignal(SIGTERM);
    questionAnswer(desk, "Escape");
    EXPECT_TRUE(desk.programRunning());
    EXPECT_TRUE(desk.isMapped("mdb_IDX"));
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
    desk.input().type("def");

    desk.programSignal(SIGTERM);
    questionAnswer(desk, "y");
    // A new note is saved through the save dialog, to a name typed into it.
    ASSERT_TRUE(NoteSaveDialogShows(desk));
    const QString path = folders().scratch + "/both.txt";
    desk.input().type(path);
    desk.input().key("Return");
    EXPECT_TRUE(desk.waitForProgramExit());
    EXPECT_TRUE(readFile(path).contains("abcdef")) << readFile(path).toStdString();
}

// The widgets hidden from the dashboard ("Hide Opened") with a changed note: the signal's
// question shows the editor first and names the note in its title; Cancel gives the keys
// to that note (not to the dashboard the user was at before the signal), and at the next
// signal Save writes what was typed there too.
TEST(Termination, AQuestionAboutAHiddenNoteShowsItNamesItAndSaveWritesIt)
{
    DesktopSession desk;
    const QString path = folders().scratch + "/shopping.txt";
    writeFile(path, "milk");
    // The editor at the screen's lower right, clear of the dashboard's toolbar.
    ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Notes", "fnte_IDX", QPoint(860, 500)}}));
    desk.input().click(desk.window("fnte_IDX")->client.center());
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
    ASSERT_TRUE(NoteOpen(desk, path));
    desk.input().type("eggs ");
    // "Hide Opened" on the dashboard's toolbar, the dashboard brought to the front first (as
    // from the taskbar): the lower half-height item, 900, 480 twips from the toolbar's
    // corner, 1965 x 375 twips; the toolbar lies below the menu bar (19 pixels).
    const XWindowInfo dashboard = *desk.window("mdb_IDX");
    desk.windows().activate(dashboard.id);
    ASSERT_TRUE(desk.waitForActive("mdb_IDX"));
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    desk.input().click(dashboard.client.topLeft() + QPoint((900 + 1965 / 2) / 15, 19 + (480 + 375 / 2) / 15));
    ASSERT_TRUE(desk.waitFor(QStringLiteral("the editor hidden"), [&] { return !desk.isMapped("fnte_IDX"); }));

    desk.programSignal(SIGTERM);
    ASSERT_TRUE(desk.waitForActive("msg_INF"));
    EXPECT_TRUE(desk.isMapped("fnte_IDX"));
    const XWindowInfo question = *desk.windows().active();
    EXPECT_TRUE(question.title.startsWith("There Are Unsaved Changes")) << question.title.toStdString();
    EXPECT_TRUE(question.title.endsWith("shopping.txt")) << question.title.toStdString();
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    desk.input().key("Escape");
    ASSERT_TRUE(desk.waitForUnmapped("msg_INF"));
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    desk.input().type("flour ");
    // The signal comes once the note has the typing: sent at once, it could be read before
    // the last key, which then went to the question.
    ASSERT_TRUE(desk.waitForProgramCaughtUp());

    desk.programSignal(SIGTERM);
    questionAnswer(desk, "y");
    EXPECT_TRUE(desk.waitForProgramExit());
    EXPECT_EQ(readFile(path), "eggs flour milk");
}

// A signal that comes while the first one's question shows ends the process at once.
TEST(Termination, ASignalWhileTheQuestionShowsEndsTheProcessAtOnce)
{
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    desk.input().type("abc");
    desk.programSignal(SIGTERM);
    ASSERT_TRUE(desk.waitForActive("msg_INF"));
    desk.programSignal(SIGTERM);
    // Ended by the signal, not by an exit of its own.
    EXPECT_FALSE(desk.waitForProgramExit());
    EXPECT_FALSE(desk.programRunning());
}

// The calendar's page cannot be written (no file may grow as large as a page): the signal's
// exit says so, and Cancel on the question that follows keeps every window open with the
// drawing, the dashboard too. Once pages can be written again, the next exit writes it.
TEST(Termination, APageThatCannotBeSavedKeepsEveryWindowOpenWithTheDrawing)
{
    DesktopSession desk;
    // Started with SIGXFSZ at its default action: a write past the limit fails instead of
    // ending the program only because the program ignores the signal itself.
    const sighandler_t previous = std::signal(SIGXFSZ, SIG_DFL);
    const ::testing::AssertionResult started =
        ProgramStartedWith(desk, {{"Start-Load-Calendar", "fcln_IDX", QPoint(100, 100)}});
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(started);
    // Room for the settings, not for a page.
    ASSERT_TRUE(fileSizeLimit(desk.programId(), 16 * 1024));
    const XWindowInfo calendar = *desk.window("fcln_IDX");
    const QPoint from = calendar.client.center() - QPoint(60, 20);
    desk.input().drag(from, from + QPoint(120, 60));
    ASSERT_TRUE(desk.waitForActive("fcln_IDX"));

    desk.programSignal(SIGTERM);
    // "There Is a Problem Saving the File", with the system's reason; then the question,
    // a box of its own.
    ASSERT_TRUE(desk.waitForActive("msg_INF"));
    const unsigned long problem = desk.windows().active()->id;
    desk.input().key("Return");
    ASSERT_TRUE(desk.waitFor([&] {
        const auto active = desk.windows().active();
        return active && active->role == "msg_INF" && active->id != problem;
    }));
    questionAnswer(desk, "Escape");
    EXPECT_TRUE(desk.programRunning());
    EXPECT_TRUE(desk.waitForProgramCaughtUp());
    EXPECT_TRUE(desk.isMapped("fcln_IDX"));
    EXPECT_TRUE(desk.isMapped("mdb_IDX"));
    EXPECT_FALSE(desk.isMapped("msg_INF"));
    EXPECT_TRUE(calendarPages().isEmpty()) << calendarPages().join(", ").toStdString();

    ASSERT_TRUE(fileSizeLimit(desk.programId(), RLIM_INFINITY));
    desk.programSignal(SIGTERM);
    EXPECT_TRUE(desk.waitForProgramExit());
    const QStringList pages = calendarPages();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pictureDrawnOn(folders().home + "/calendar/" + pages.first()));
}

// A second start that shares a folder with the running program hands over: the running
// program's dashboard comes to the front, active, and the second start ends with status 0
// without writing or making anything. The same profile; either folder with another beside it,
// or with one not made yet; another runtime folder. A start on another profile whose lock
// names the running program (left by a program that died, whose process number the running
// one took over) runs. After the first program was killed, a start runs as usual; a start on another profile runs beside it, and a start on that
// profile while its first-run wizard shows hands over to it and ends with status 0.
TEST(Termination, OneProgramPerProfileAndAKilledOneNeverBlocks)
{
    DesktopSession desk;
    const StartWidget calculator{"Start-Load-Calc", "fclc_IDX", QPoint(500, 300)};
    ASSERT_TRUE(ProgramStartedWith(desk, {calculator}));

    QTemporaryDir otherConfig, otherHome, otherRuntime, staleConfig, staleHome;
    const QString lockName = "/.tessarine.lock";
    ASSERT_TRUE(QFile::copy(desk.programEnvironment().value("TESSARINE_CONFIG") + lockName,
                            staleConfig.path() + lockName));
    const struct {
        const char* name;
        std::vector<std::pair<const char*, QString>> variables;
        bool handsOver;
    } starts[] = {
        {"the same profile", {}, true},
        {"another settings folder", {{"TESSARINE_CONFIG", otherConfig.path()}}, true},
        {"another program folder", {{"TESSARINE_HOME", otherHome.path()}}, true},
        {"a settings folder not made yet", {{"TESSARINE_CONFIG", otherConfig.path() + "/new"}}, true},
        {"a program folder not made yet", {{"TESSARINE_HOME", otherHome.path() + "/new"}}, true},
        {"another runtime folder", {{"XDG_RUNTIME_DIR", otherRuntime.path()}}, true},
        {"another profile with a stale lock naming the running program",
         {{"TESSARINE_CONFIG", staleConfig.path()}, {"TESSARINE_HOME", staleHome.path()}},
         false},
    };
    for (const auto& c : starts) {
        SCOPED_TRACE(c.name);
        // Another window is active before: as from a taskbar, the dashboard lying over it.
        desk.windows().activate(desk.window("fclc_IDX")->id);
        ASSERT_TRUE(desk.waitForActive("fclc_IDX"));
        QProcessEnvironment env = desk.programEnvironment();
        for (const auto& [variable, value] : c.variables)
            env.insert(variable, value);
        OtherStart second(env);
        if (c.handsOver) {
            EXPECT_TRUE(second.endedWithZero()) << second.process.readAll().toStdString();
            EXPECT_TRUE(desk.waitForActive("mdb_IDX"));
        } else {
            // It runs: its first-run wizard shows, and the running program was not asked.
            EXPECT_TRUE(desk.waitFor("the start's first-run wizard, or its end", [&] {
                return wizardShows(desk) || second.process.state() == QProcess::NotRunning;
            }));
            ASSERT_EQ(second.process.state(), QProcess::Running) << second.process.readAll().toStdString();
            EXPECT_TRUE(desk.waitForActive("msg_WIZ"));
            second.process.kill();
            second.process.waitForFinished(DesktopSession::kTimeoutMs);
            EXPECT_TRUE(desk.waitFor("the wizard gone with its program", [&] { return !wizardShows(desk); }));
        }
        EXPECT_TRUE(desk.programRunning());
    }
    for (const QTemporaryDir* folder : {&otherConfig, &otherHome})
        EXPECT_TRUE(QDir(folder->path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            << folder->path().toStdString();

    desk.programSignal(SIGKILL);
    ASSERT_TRUE(desk.waitFor([&] { return !desk.programRunning(); }));
    ASSERT_TRUE(ProgramStartedWith(desk, {calculator}));

    // Another profile: its own settings and program folders.
    QTemporaryDir config, home;
    QProcessEnvironment env = desk.programEnvironment();
    env.insert("TESSARINE_CONFIG", config.path());
    env.insert("TESSARINE_HOME", home.path());
    OtherStart beside(env);
    // Its first run shows the first-run wizard: it runs, and the first program too.
    EXPECT_TRUE(desk.waitFor([&] { return wizardShows(desk); })) << beside.process.readAll().toStdString();
    EXPECT_EQ(beside.process.state(), QProcess::Running);
    EXPECT_TRUE(desk.programRunning());

    // A start on that profile while its wizard shows is answered at once (the wizard is
    // served) and leaves the wizard active.
    OtherStart again(env);
    EXPECT_TRUE(again.endedWithZero()) << again.process.readAll().toStdString();
    EXPECT_TRUE(desk.waitForActive("msg_WIZ"));
    EXPECT_EQ(beside.process.state(), QProcess::Running);
}

// A second start while a question of the exit shows brings the question forward, not the
// dashboard beneath it; the answer then goes to it, and the note keeps the keys after it.
TEST(Termination, ASecondStartWhileAQuestionShowsBringsTheQuestionForward)
{
    DesktopSession desk;
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    desk.input().type("abc");
    desk.programSignal(SIGTERM);
    ASSERT_TRUE(desk.waitForActive("msg_INF"));

    OtherStart second(desk.programEnvironment());
    EXPECT_TRUE(second.endedWithZero()) << second.process.readAll().toStdString();
    EXPECT_TRUE(desk.waitForProgramCaughtUp());
    EXPECT_EQ(desk.activeRole(), "msg_INF");

    questionAnswer(desk, "Escape");
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
    desk.input().type("def");
    EXPECT_TRUE(desk.waitForProgramCaughtUp());
    EXPECT_TRUE(desk.programRunning());
    desk.programSignal(SIGTERM);
    questionAnswer(desk, "y");
    ASSERT_TRUE(NoteSaveDialogShows(desk));
    const QString path = folders().scratch + "/forward.txt";
    desk.input().type(path);
    desk.input().key("Return");
    EXPECT_TRUE(desk.waitForProgramExit());
    EXPECT_TRUE(readFile(path).contains("abcdef")) << readFile(path).toStdString();
}

// An exit where both changed notes are answered "Do not save" and then the whiteboard's
// question Cancel stops with nothing lost: the program, the notes and the drawing stay,
// typing goes on in the note shown, closing the editor asks again, and the next exit asks
// about each note and the drawing again. Answered Save everywhere, it writes each note with
// its own text, and the drawing.
TEST(Termination, AnExitCancelledAfterDoNotSaveKeepsEveryNoteAndTheDrawing)
{
    const QString first = folders().scratch + "/first.txt";
    const QString second = folders().scratch + "/second.txt";
    writeFile(first, "alpha");
    writeFile(second, "beta");
    DesktopSession desk;
    ASSERT_TRUE(ProgramStartedWith(desk, {kNotesAtStart, {"Start-Load-Whiteboard", "fwbd_IDX", QPoint(780, 520)}}));
    const QPoint from = desk.window("fwbd_IDX")->client.topLeft() + QPoint(200, 80);
    desk.input().drag(from, from + QPoint(120, 90));
    ASSERT_TRUE(desk.waitForActive("fwbd_IDX"));
    const QRect stroke = QRect(from, from + QPoint(120, 90)).adjusted(-8, -8, 8, 8);
    ASSERT_FALSE(stroke.intersects(desk.window("fnte_IDX")->frame));
    const QImage drawing = desk.screenSettled(stroke);

    desk.input().click(desk.window("fnte_IDX")->client.center());
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
    ASSERT_TRUE(NoteOpen(desk, first));
    desk.input().key("ctrl+End");
    desk.input().type(" one");
    ASSERT_TRUE(NoteOpen(desk, second));
    desk.input().key("ctrl+End");
    desk.input().type(" two");
    ASSERT_TRUE(desk.waitForProgramCaughtUp());

    desk.programSignal(SIGTERM);
    unsigned long question = 0;
    // Each note is shown and asked about, the current one first.
    nextQuestionAnswer(desk, question, "alt+d");
    nextQuestionAnswer(desk, question, "alt+d");
    nextQuestionAnswer(desk, question, "Escape");
    ASSERT_TRUE(desk.waitForUnmapped("msg_INF"));
    EXPECT_TRUE(desk.programRunning());
    EXPECT_TRUE(desk.isMapped("fnte_IDX"));
    EXPECT_TRUE(desk.isMapped("fwbd_IDX"));
    EXPECT_EQ(desk.screenSettled(stroke), drawing);

    // The questions showed every note in turn, the editor's first (empty) note last: that
    // note is shown now and takes the typing.
    desk.input().click(desk.window("fnte_IDX")->client.center());
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
    desk.input().type("three");
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    // The editor no longer counts on the exit's answers: closed by itself, it asks again
    // about the note, and Cancel keeps it with the typing going on in that note.
    desk.input().key("alt+F4");
    nextQuestionAnswer(desk, question, "Escape");
    ASSERT_TRUE(desk.waitForUnmapped("msg_INF"));
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
    desk.input().type("four");
    ASSERT_TRUE(desk.waitForProgramCaughtUp());

    desk.programSignal(SIGTERM);
    // That note first, saved through the save dialog; then the two files and the drawing.
    nextQuestionAnswer(desk, question, "y");
    ASSERT_TRUE(NoteSaveDialogShows(desk));
    const QString third = folders().scratch + "/third.txt";
    desk.input().type(third);
    desk.input().key("Return");
    for (int asked = 0; asked < 3; ++asked)
        nextQuestionAnswer(desk, question, "y");
    EXPECT_TRUE(desk.waitForProgramExit());
    // A new note is saved as rich text.
    EXPECT_TRUE(readFile(third).contains("threefour")) << readFile(third).toStdString();
    EXPECT_EQ(readFile(first).trimmed().toStdString(), "alpha one");
    EXPECT_EQ(readFile(second).trimmed().toStdString(), "beta two");
    const QStringList boards = QDir(folders().home + "/wboard").entryList(QDir::Files);
    ASSERT_EQ(boards.size(), 1) << boards.join(", ").toStdString();
    EXPECT_TRUE(pictureDrawnOn(folders().home + "/wboard/" + boards.first()));
}
