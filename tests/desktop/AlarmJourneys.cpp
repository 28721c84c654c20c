// The alarm and the countdown on a real desktop: their notices while the user types in a
// note, and the alarm's pop-up while another dialog of the program is modal.
#include "DesktopSession.h"
#include "NotesDesk.h"
#include "ProgramProfile.h"
#include "ProgramStart.h"

#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>

#include <gtest/gtest.h>

using namespace tess::test;

namespace {

// A POSIX time zone under which the local time of day is `at` the given number of seconds
// from now, so that a preset (one of the quarter hours) comes due soon.
QString TimeZoneReaching(QTime at, int secondsFromNow)
{
    const qint64 utcThen = QDateTime::currentSecsSinceEpoch() + secondsFromNow;
    qint64 east = (at.msecsSinceStartOfDay() / 1000 - utcThen % 86400 + 86400) % 86400;
    if (east > 43200)
        east -= 86400;
    // POSIX counts the offset westwards: the local time is UTC minus it.
    const qint64 west = -east;
    const qint64 size = std::abs(west);
    return QStringLiteral("ALM%1%2:%3:%4")
        .arg(west < 0 ? "-" : "+")
        .arg(size / 3600)
        .arg(size / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(size % 60, 2, 10, QLatin1Char('0'));
}

// How long after the set-up begins a notice comes due (an alarm or the countdown's end): room
// for a start and a click into a note, longer where the sanitizers slow the program.
constexpr int kNoticeLeadS = 12 * TESSARINE_WAIT_SCALE;
static_assert(kNoticeLeadS < 60, "the countdown's seconds field holds less than a minute");
// How long a notice may take to show once due.
constexpr int kNoticeWaitMs = (kNoticeLeadS + 30) * 1000;

// The alarm preset "Tea" comes due the given number of seconds after the program starts.
void ProfileAlarmDueAfter(DesktopSession& desk, int seconds)
{
    ProfileSet("falc_ALM\\Details", "Alarm Preset Use_0", "1");
    ProfileSet("falc_ALM\\Details", "Alarm Preset Time_0", "12:00:00");
    ProfileSet("falc_ALM\\Details", "Alarm Preset Message_0", "Tea");
    desk.programEnvironmentSet("TZ", TimeZoneReaching(QTime(12, 0), seconds));
}

// The box of "Turn on Alarm 1" in the alarm editor, where the editor is.
QPoint AlarmOneBox(const XWindowInfo& editor) { return editor.client.topLeft() + QPoint(146, 76); }

// Turns the first alarm on as the user does: "Alarm Clock" in the dashboard's list, its
// "Alarm Setup...", a click on the alarm's box, Enter to save.
void AlarmOneTurnOn(DesktopSession& desk)
{
    const XWindowInfo dashboard = *desk.window("mdb_IDX");
    desk.input().click(dashboard.client.topLeft() + QPoint(68, 138));
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    desk.input().key("alt+a");
    ASSERT_TRUE(desk.waitForActive("falc_ALM"));
    // The box seen ticked before Enter: a click the program lost and a tick Enter did not
    // save are told apart.
    const QPoint boxAt = AlarmOneBox(*desk.window("falc_ALM"));
    ASSERT_TRUE(desk.clickSeen("the box of the first alarm ticked by the click", boxAt,
                               QRect(boxAt - QPoint(10, 10), QSize(21, 21))));
    desk.input().key("Return");
    ASSERT_TRUE(desk.waitForUnmapped("falc_ALM"));
    ASSERT_TRUE(desk.waitFor("the first alarm stored as on", [] {
        return ProfileValue("falc_ALM\\Details", "Alarm Preset Use_0") == QStringLiteral("1");
    }));
}

// With the clock's settings dialog open, an alarm comes due: its pop-up shows and takes a
// click. Escape closes it, and the settings dialog is the active window again and still
// open; Enter opens the alarm editor instead, in front of the dialog and usable at once.
// The alarm is turned on in the alarm editor once the program runs, so however long the
// start takes it is the program that sets it.
void PopUpOverTheClockSettings(DesktopSession& desk, const char* key, const char* activeAfter)
{
    // Noon comes this long after the test begins, in the program's time zone: room for a
    // start and the set-up below on a busy machine.
    constexpr int kLeadS = 45;
    const QDateTime due = QDateTime::currentDateTimeUtc().addSecs(kLeadS);
    ProfileAlarmDueAfter(desk, kLeadS);
    ProfileSet("falc_ALM\\Details", "Alarm Preset Use_0", "0");
    ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Clock", "falc_IDX", QPoint(100, 100)}}));
    AlarmOneTurnOn(desk);
    if (::testing::Test::HasFatalFailure())
        return;
    // The settings glyph on the clock's bar (4060, 60 twips).
    desk.input().click(desk.window("falc_IDX")->client.topLeft() + QPoint(278, 12));
    ASSERT_TRUE(desk.waitForActive("falc_SET"));
    ASSERT_LT(QDateTime::currentDateTimeUtc(), due) << "the set-up took longer than the alarm's lead of " << kLeadS << " s";
    ASSERT_FALSE(desk.isMapped("falc_POP")) << "the alarm came before the settings dialog was open";

    ASSERT_TRUE(desk.waitForMapped("falc_POP", (kLeadS + 60) * 1000));
    const XWindowInfo popUp = *desk.window("falc_POP");
    desk.input().click(popUp.client.center());
    EXPECT_TRUE(desk.waitForActive("falc_POP"));
    desk.input().key(key);
    EXPECT_TRUE(desk.waitForUnmapped("falc_POP"));
    EXPECT_TRUE(desk.waitForActive(activeAfter));
    EXPECT_TRUE(desk.isMapped("falc_SET"));
}

}  // namespace

TEST(Alarm, ThePopUpTakesInputWhileTheClockSettingsAreOpen)
{
    DesktopSession desk;
    PopUpOverTheClockSettings(desk, "Escape", "falc_SET");
}

// The editor opened with Enter on the pop-up over the modal settings dialog takes a click
// and a key at once: the first alarm's box clicked off, Enter saves it so.
TEST(Alarm, TheEditorOpenedFromThePopUpOverADialogComesInFront)
{
    DesktopSession desk;
    PopUpOverTheClockSettings(desk, "Return", "falc_ALM");
    if (::testing::Test::HasFatalFailure())
        return;
    const QPoint boxAt = AlarmOneBox(*desk.window("falc_ALM"));
    ASSERT_TRUE(desk.clickSeen("the box of the first alarm cleared by the click", boxAt,
                               QRect(boxAt - QPoint(10, 10), QSize(21, 21))));
    desk.input().key("Return");
    ASSERT_TRUE(desk.waitForUnmapped("falc_ALM"));
    EXPECT_TRUE(desk.waitFor("the first alarm stored as off", [] {
        return ProfileValue("falc_ALM\\Details", "Alarm Preset Use_0") == QStringLiteral("0");
    }));
    EXPECT_TRUE(desk.waitForActive("falc_SET"));
}


namespace {

// Typing in a note when the program shows a notice of its own: the notice shows on top, but
// the typing goes on into the note. The notice answered by a click (on one of its buttons,
// or on it and then Escape), and the window that opens then, if one does, closed with
// Escape, the note has the keys again.
struct NoticeAnswer {
    QPoint click;         // in the notice's client
    bool escape = false;  // Escape after the click
    const char* opened = nullptr;
};

void NoticeAnsweredWhileTypingInANote(DesktopSession& desk, const char* notice, const NoticeAnswer& answer)
{
    ASSERT_FALSE(desk.isMapped(notice)) << "the notice came before the note was clicked into";
    desk.input().type("ab");
    ASSERT_TRUE(desk.waitForMapped(notice, kNoticeWaitMs));
    desk.input().type("cd");
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    EXPECT_EQ(desk.activeRole(), "fnte_IDX");
    desk.input().click(desk.window(notice)->client.topLeft() + answer.click);
    if (answer.escape) {
        ASSERT_TRUE(desk.waitForActive(notice));
        desk.input().key("Escape");
    }
    ASSERT_TRUE(desk.waitForUnmapped(notice));
    if (answer.opened) {
        ASSERT_TRUE(desk.waitForActive(answer.opened));
        desk.input().key("Escape");
        ASSERT_TRUE(desk.waitForUnmapped(answer.opened));
    }
    EXPECT_TRUE(desk.waitForActive("fnte_IDX"));
    desk.input().type("ef");
    const QString saved = NoteSaveAs(desk, QDir(folders().scratch).filePath("typed.rtf"));
    EXPECT_TRUE(saved.contains("abcdef")) << saved.toStdString();
}

void AlarmPopUpAnsweredWhileTypingInANote(const NoticeAnswer& answer)
{
    DesktopSession desk;
    ProfileAlarmDueAfter(desk, kNoticeLeadS);
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    NoticeAnsweredWhileTypingInANote(desk, "falc_POP", answer);
}

}  // namespace

// The pop-up's Close button (3240, 2700 twips in its picture box, 1725 by 375).
TEST(Alarm, ThePopUpLeavesTheKeysWithTheNoteBeingTypedIn) { AlarmPopUpAnsweredWhileTypingInANote({{272, 194}}); }

// "Edit Alarm..." (1710, 2700 twips, 1320 by 375), then Escape in the alarm editor.
TEST(Alarm, TheAlarmEditorOpenedFromThePopUpGivesTheNoteTheKeysBack)
{
    AlarmPopUpAnsweredWhileTypingInANote({.click = {158, 194}, .opened = "falc_ALM"});
}

// The alarm comes due while the user types in a note: the note keeps the keys, and the
// pop-up is on the taskbar asking for attention. Alt+Tab, the window manager's own switch
// key, reaches it (Tab pressed as often as the window manager's order asks, Alt held, among
// the three windows); Enter on it opens the alarm editor. Under each window manager.
TEST(Alarm, ThePopUpIsReachedByAltTabAndTakesEnter)
{
    for (const QString& manager : DesktopWindowManagers()) {
        SCOPED_TRACE(manager.toStdString());
        DesktopSession desk(manager);
        ProfileAlarmDueAfter(desk, kNoticeLeadS);
        ASSERT_TRUE(NotesOpenAndClickedInto(desk));
        ASSERT_FALSE(desk.isMapped("falc_POP")) << "the alarm came before the note was clicked into";
        desk.input().type("ab");
        ASSERT_TRUE(desk.waitForMapped("falc_POP", kNoticeWaitMs));
        desk.input().type("cd");
        ASSERT_TRUE(desk.waitForProgramCaughtUp());
        EXPECT_EQ(desk.activeRole(), "fnte_IDX");
        const unsigned long popUp = desk.window("falc_POP")->id;
        EXPECT_FALSE(desk.windows().isOffTaskbar(popUp));
        EXPECT_TRUE(desk.waitFor("the pop-up asking for attention", [&] { return desk.windows().asksForAttention(popUp); }));
        // From the note each time: picked again on the taskbar after a try that reached
        // another window.
        for (int tabs = 1; tabs <= 3 && desk.activeRole() != "falc_POP"; ++tabs) {
            desk.windows().activate(desk.window("fnte_IDX")->id);
            ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
            desk.input().hold("alt", true);
            for (int i = 0; i < tabs; ++i)
                desk.input().key("Tab");
            desk.input().hold("alt", false);
            ASSERT_TRUE(desk.waitFor([&] { return desk.activeRole() != "fnte_IDX"; }));
            ASSERT_TRUE(desk.waitForProgramCaughtUp());
        }
        ASSERT_TRUE(desk.waitForActive("falc_POP"));
        EXPECT_FALSE(desk.windows().asksForAttention(popUp));
        desk.input().key("Return");
        EXPECT_TRUE(desk.waitForActive("falc_ALM"));
        EXPECT_FALSE(desk.isMapped("falc_POP"));
    }
}

// The alarm comes due while no window of the program is active (the dashboard started
// minimised, the clock shown without the keys): the pop-up takes the keys, and Escape
// closes it. Under each window manager.
TEST(Alarm, ThePopUpTakesTheKeysWhereNothingOfTheProgramIsActive)
{
    for (const QString& manager : DesktopWindowManagers()) {
        SCOPED_TRACE(manager.toStdString());
        DesktopSession desk(manager);
        ProfileAlarmDueAfter(desk, kNoticeLeadS);
        ProfileSet("mdb_SET\\Details", "Program Minimize on Start", "1");
        ProfileSet("mdb_SET\\Details", "Window Minimize", "0");
        ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Clock", "falc_IDX"}}, DashboardAtStart::NotShown));
        ASSERT_FALSE(desk.isMapped("falc_POP")) << "the alarm came before the start ended";
        ASSERT_EQ(desk.activeRole(), "") << "a window of the program was active before the alarm";
        ASSERT_TRUE(desk.waitForMapped("falc_POP", kNoticeWaitMs));
        EXPECT_TRUE(desk.waitForActive("falc_POP"));
        desk.input().key("Escape");
        EXPECT_TRUE(desk.waitForUnmapped("falc_POP"));
    }
}

// The countdown started, then the user types in a note until its end is told: the message
// leaves the keys with the note, and once clicked and closed with Escape gives them back.
TEST(Alarm, TheCountdownsEndLeavesTheKeysWithTheNoteBeingTypedIn)
{
    DesktopSession desk;
    ProfileSet("ftim_IDX\\Details", "Timer-Interval-mins", "00");
    ProfileSet("ftim_IDX\\Details", "Timer-Interval-secs", QString::number(kNoticeLeadS));
    ASSERT_TRUE(ProgramStartedWith(desk, {kNotesAtStart, {"Start-Load-Timer", "ftim_IDX", QPoint(960, 600)}}));
    // " Start ", left of the middle of the title bar, a fifth of the window high.
    const QRect countdown = desk.window("ftim_IDX")->client;
    desk.input().click(countdown.topLeft() + QPoint(countdown.width() / 2 - 26, countdown.height() / 10));
    ASSERT_TRUE(desk.waitForActive("ftim_IDX"));
    desk.input().click(desk.window("fnte_IDX")->client.center());
    ASSERT_TRUE(desk.waitForActive("fnte_IDX"));
    // On the message's body, away from its buttons.
    NoticeAnsweredWhileTypingInANote(desk, "msg_INF", {.click = {60, 20}, .escape = true});
}

// The countdown's end told, the user clicks the dashboard: the message stays above it, in
// sight, until it is answered.
TEST(Alarm, TheCountdownsEndStaysInSightWhenTheDashboardIsClicked)
{
    DesktopSession desk;
    ProfileSet("ftim_IDX\\Details", "Timer-Interval-mins", "00");
    ProfileSet("ftim_IDX\\Details", "Timer-Interval-secs", "03");
    ASSERT_TRUE(ProgramStartedWith(desk, {{"Start-Load-Timer", "ftim_IDX", QPoint(960, 600)}}));
    const QRect countdown = desk.window("ftim_IDX")->client;
    desk.input().click(countdown.topLeft() + QPoint(countdown.width() / 2 - 26, countdown.height() / 10));
    ASSERT_TRUE(desk.waitForMapped("msg_INF", kNoticeWaitMs));
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    const XWindowInfo dashboard = *desk.window("mdb_IDX");
    desk.input().click(QPoint(dashboard.frame.center().x(), dashboard.frame.top() + 8));
    ASSERT_TRUE(desk.waitForActive("mdb_IDX"));
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    const QList<unsigned long> order = desk.windows().stacking();
    EXPECT_GT(order.indexOf(desk.window("msg_INF")->id), order.indexOf(desk.window("mdb_IDX")->id));
}
