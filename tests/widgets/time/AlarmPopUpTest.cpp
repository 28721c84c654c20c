/*
 * Tests the alarm pop-up form. It checks the time and message shown, the replacement by a later
 * alarm, Enter and Esc, the colours taken from the theme or the open clock, firing from the
 * store's alarm timer, taking clicks while an application-modal dialog is open, and where it
 * appears on the screen. Before each test the fixture resets the theme settings to their defaults,
 * loads the alarm editor form and records sounds instead of playing them. After each test it
 * destroys every form.
 */
#include "widgets/time/falc_ALM.h"
#include "widgets/time/falc_IDX.h"
#include "widgets/time/falc_POP.h"

#include "core/SettingsStore.h"
#include "dashboard/AlarmPresets.h"
#include "dashboard/mdb_STR.h"
#include "theme/ColorBlend.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSettings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QDateTime>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tess;

namespace {

falc_POP* popUp() { return form<falc_POP>(); }
QString title() { return popUp()->control<Label>("lttTITLE")->Caption(); }
QString message() { return popUp()->control<Label>("lablMESSAGE")->Caption(); }

class AlarmPopUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Default theme values keep the expected colours below fixed.
        ThemeSettings = ThemeSettingsDefaults();
        form<falc_ALM>();
        AlarmSoundPlayerSet([this](const AlarmSound& sound) { played << (sound.bell ? "bell" : "file " + sound.path); });
    }
    void TearDown() override
    {
        AlarmSoundPlayerSet({});
        FormRegistry::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList played;
};

}  // namespace

TEST_F(AlarmPopUp, ShowsTheAlarmAndALaterOneReplacesIt)
{
    // AlarmShow is invoked by name through the form registry, with the time and the message as its
    // arguments.
    callByName(Form::byName("falc_POP"), "AlarmShow", {"07:15:00", "Tea"});
    EXPECT_TRUE(popUp()->isVisible());
    EXPECT_EQ(title(), "07:15:00");
    EXPECT_EQ(message(), "Tea");
    EXPECT_EQ(popUp()->control<Label>("lablALARMC")->Caption(), "Alarm Call!");
    EXPECT_TRUE(popUp()->windowFlags() & Qt::WindowStaysOnTopHint);

    // A second AlarmShow on the shown pop-up replaces both labels in place.
    callByName(Form::byName("falc_POP"), "AlarmShow", {"07:30:00", "Cake"});
    EXPECT_EQ(title(), "07:30:00");
    EXPECT_EQ(message(), "Cake");
}

TEST_F(AlarmPopUp, EnterOpensTheEditorModelessAndClosesEscCloses)
{
    popUp()->AlarmShow("07:15:00", "Tea");
    // Enter unloads the pop-up and shows the editor as a modeless window.
    QTest::keyClick(popUp()->client(), Qt::Key_Return);
    EXPECT_FALSE(popUp()->isLoaded());
    EXPECT_TRUE(form<falc_ALM>()->isVisible());
    EXPECT_FALSE(form<falc_ALM>()->isModal());

    popUp()->AlarmShow("07:15:00", "Tea");
    QTest::keyClick(popUp()->client(), Qt::Key_Escape);
    EXPECT_FALSE(popUp()->isLoaded());
}

TEST_F(AlarmPopUp, TakesItsColoursFromTheClock)
{
    const ThemeValues& theme = ThemeSettings;
    popUp()->AlarmShow("07:15:00", "Tea");
    // The clock closed: the colours it would show.
    EXPECT_EQ(popUp()->BackColor(), ColorBlend(kThemeDarkGrey, theme.MainColor, 20));
    EXPECT_EQ(popUp()->control<Shape>("shpSIDE")->FillColor(), theme.MainColor);
    EXPECT_EQ(popUp()->control("lttTITLE")->ForeColor(), theme.PanelColor);
    EXPECT_EQ(popUp()->control("lttTITLE")->FontSize(), 18);
    EXPECT_EQ(popUp()->control("btnEDIT")->BackColor(), ColorBlend(kThemeWindowBack, theme.MainColor, 100));
    popUp()->Unload();

    // The clock open: its own back colour.
    form<falc_IDX>()->Show();
    // Once the clock is open, its back colour (here 255) fills the side shape and is blended into
    // the pop-up's back colour at 20.
    form<falc_IDX>()->setBackColor(255);
    popUp()->AlarmShow("07:15:00", "Tea");
    EXPECT_EQ(popUp()->control<Shape>("shpSIDE")->FillColor(), 255);
    EXPECT_EQ(popUp()->BackColor(), ColorBlend(kThemeDarkGrey, 255, 20));
}

TEST_F(AlarmPopUp, ADuePresetRingsThenPopsUpWithoutTheClock)
{
    RegistryValueSet(Hive::CurrentUser, AlarmSection(), AlarmUseName(0), "1");
    RegistryValueSet(Hive::CurrentUser, AlarmSection(), AlarmTimeName(0), "07:15:00");
    RegistryValueSet(Hive::CurrentUser, AlarmSection(), AlarmMessageName(0), "Tea");
    qint64 now = QDateTime::fromString("2026-06-01T07:14:59.950Z", Qt::ISODateWithMs).toMSecsSinceEpoch();
    mdb_STR* store = form<mdb_STR>();
    store->AlarmClockSet([&now] { return now; });
    store->Load();
    EXPECT_FALSE(form<falc_IDX>()->isLoaded());

    now += 100;
    // Emits the timer's tick directly instead of waiting for the timer to fire.
    emit store->control<Timer>("tmrALARM")->Tick();

    // The due preset rings the bell first, then shows the pop-up, and the clock form is never
    // loaded.
    EXPECT_EQ(played, QStringList{"bell"});
    EXPECT_TRUE(popUp()->isVisible());
    EXPECT_EQ(title(), "07:15:00");
    EXPECT_EQ(message(), "Tea");
    EXPECT_FALSE(form<falc_IDX>()->isLoaded());
}

TEST_F(AlarmPopUp, TakesClicksWhileADialogOfTheProgramIsModal)
{
    QWidget dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.resize(200, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    popUp()->AlarmShow("07:15:00", "Tea");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popUp()));
    // Through the window system, as a real click comes: a blocked window would drop it.
    QWidget* close = popUp()->control("btnDISMISS")->focusProxy();
    QTest::mouseClick(popUp()->windowHandle(), Qt::LeftButton, {},
                      close->mapTo(popUp(), close->rect().center()));
    EXPECT_FALSE(popUp()->isLoaded());

    // Shown again with no dialog open, it stands on its own.
    dialog.hide();
    popUp()->AlarmShow("07:30:00", "Cake");
    // With no modal dialog open, the pop-up's window has no transient parent.
    EXPECT_EQ(popUp()->windowHandle()->transientParent(), nullptr);
}

// The pop-up comes in the middle of the screen, not over the window the user is at (a
// widget in a corner, or a note it would cover); a later alarm leaves it where the user moved it,
// and once closed it comes back in the middle.
TEST_F(AlarmPopUp, ComesInTheMiddleOfTheScreenWhateverWindowTheUserIsAt)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Form* clock = form<falc_IDX>();
    clock->Show();
    // The clock sits in a corner and is made the active window, so a pop-up placed over the active
    // window would miss the middle.
    clock->move(area.topLeft() + QPoint(10, 10));
    QApplication::setActiveWindow(clock);
    ASSERT_TRUE(QTest::qWaitForWindowActive(clock));

    popUp()->AlarmShow("07:15:00", "Tea");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popUp()));
    const auto middle = [&] { return popUp()->frameGeometry().center(); };
    // Allows 2 pixels to absorb rounding of the centres.
    EXPECT_LE((middle() - area.center()).manhattanLength(), 2) << "pop-up at " << middle().x() << "," << middle().y();

    popUp()->move(popUp()->pos() + QPoint(40, 30));
    const QPoint moved = popUp()->pos();
    popUp()->AlarmShow("07:30:00", "Cake");
    // A later AlarmShow on the open pop-up keeps the position the user moved it to.
    EXPECT_EQ(popUp()->pos(), moved);

    popUp()->Unload();
    popUp()->AlarmShow("07:45:00", "Bread");
    // After an Unload, the next AlarmShow centres the pop-up again.
    EXPECT_LE((middle() - area.center()).manhattanLength(), 2);
}
