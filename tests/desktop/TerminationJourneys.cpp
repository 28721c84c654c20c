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
    // The stroke is on the page: not every pixel has the colour of the first.
    const QImage page(folders().home + "/calendar/" + pages.first());
    ASSERT_FALSE(page.isNull());
    const QColor ground = page.pixelColor(0, 0);
    EXPECT_TRUE(DesktopSession::imageShows(page, [&](const QColor& c) { return c != ground; }));
}

// A second start that shares a folder with the running program hands over: the running
// program's dashboard comes to the front, active, and the second start ends with status 0
// without writing or making anything. The same profile; either folder with another beside it,
// or with one not made yet; another runtime folder. After the first program was killed, a
// start runs as usual; a start on another profile runs beside it, and a start on that
// profile while its first-run wizard shows hands over to it and ends with status 0.
TEST(Termination, OneProgramPerProfileAndAKilledOneNeverBlocks)
{
    DesktopSession desk;
    const StartWidget calculator{"Start-Load-Calc", "fclc_IDX", QPoint(500, 300)};
    ASSERT_TRUE(ProgramStartedWith(desk, {calculator}));

    QTemporaryDir otherConfig, otherHome, otherRuntime;
    const struct {
        const char* name;
        const char* variable;
        QString value;
    } sharing[] = {
        {"the same profile", nullptr, {}},
        {"another settings folder", "TESSARINE_CONFIG", otherConfig.path()},
        {"another program folder", "TESSARINE_HOME", otherHome.path()},
        {"a settings folder not made yet", "TESSARINE_CONFIG", otherConfig.path() + "/new"},
        {"a program folder not made yet", "TESSARINE_HOME", otherHome.path() + "/new"},
        {"another runtime folder", "XDG_RUNTIME_DIR", otherRuntime.path()},
    };
    for (const auto& c : sharing) {
        SCOPED_TRACE(c.name);
        // Another window is active before: as from a taskbar, the dashboard lying over it.
        desk.windows().activate(desk.window("fclc_IDX")->id);
        ASSERT_TRUE(desk.waitForActive("fclc_IDX"));
        QProcessEnvironment env = desk.programEnvironment();
        if (c.variable)
            env.insert(c.variable, c.value);
        OtherStart second(env);
        EXPECT_TRUE(second.endedWithZero()) << second.process.readAll().toStdString();
        EXPECT_TRUE(desk.waitForActive("mdb_IDX"));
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
    EXPECT_TRUE(desk.waitFor([&] {
        for (const XWindowInfo& w : desk.windows().windows())
            if (w.role == "msg_WIZ" && w.mapped)
                return true;
        return false;
    })) << beside.process.readAll().toStdString();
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
