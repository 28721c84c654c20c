// The alarm on a real desktop: its pop-up while another dialog of the program is modal.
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

// The alarm preset "Tea" comes due the given number of seconds after the program starts.
void ProfileAlarmDueAfter(DesktopSession& desk, int seconds)
{
    ProfileSet("falc_ALM\\Details", "Alarm Preset Use_0", "1");
    ProfileSet("falc_ALM\\Details", "Alarm Preset Time_0", "12:00:00");
    ProfileSet("falc_ALM\\Details", "Alarm Preset Message_0", "Tea");
    desk.programEnvironmentSet("TZ", TimeZoneReaching(QTime(12, 0), seconds));
}

// The box of "Turn on Alarm 1" in the alarm editor, from its client's top-left corner.
constexpr QPoint kAlarmOneBox{146, 76};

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
    const QPoint boxAt = desk.window("falc_ALM")->client.topLeft() + kAlarmOneBox;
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
void PopUpOverTheClockSettings(const char* key, const char* activeAfter)
{
    // Noon comes this long after the test begins, in the program's time zone: room for a
    // start and the set-up below on a busy machine.
    constexpr int kLeadS = 45;
    DesktopSession desk;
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

TEST(Alarm, ThePopUpTakesInputWhileTheClockSettingsAreOpen) { PopUpOverTheClockSettings("Escape", "falc_SET"); }

TEST(Alarm, TheEditorOpenedFromThePopUpOverADialogComesInFront)
{
    PopUpOverTheClockSettings("Return", "falc_ALM");
}

// Typing in a note when the alarm comes: the pop-up shows on top, but the typing goes on
// into the note. A click on its Close button answers it, and the note has the keys again.
TEST(Alarm, ThePopUpLeavesTheKeysWithTheNoteBeingTypedIn)
{
    DesktopSession desk;
    ProfileAlarmDueAfter(desk, 12);
    ASSERT_TRUE(NotesOpenAndClickedInto(desk));
    ASSERT_FALSE(desk.isMapped("falc_POP")) << "the alarm came before the note was clicked into";
    desk.input().type("ab");
    ASSERT_TRUE(desk.waitForMapped("falc_POP", 40000));
    desk.input().type("cd");
    ASSERT_TRUE(desk.waitForProgramCaughtUp());
    EXPECT_EQ(desk.activeRole(), "fnte_IDX");
    // The pop-up's Close button (3240, 2700 twips in its picture box, 1725 by 375).
    const XWindowInfo popUp = *desk.window("falc_POP");
    desk.input().click(popUp.client.topLeft() + QPoint(272, 194));
    ASSERT_TRUE(desk.waitForUnmapped("falc_POP"));
    EXPECT_TRUE(desk.waitForActive("fnte_IDX"));
    desk.input().type("ef");
    const QString saved = NoteSaveAs(desk, QDir(folders().scratch).filePath("alarm.rtf"));
    EXPECT_TRUE(saved.contains("abcdef")) << saved.toStdString();
}
