/*
 * Tests the alarm editor form: how it opens from the alarm settings in the store, how each preset
 * row reacts to its check box, and how Save, Enter, Cancel, Esc and the close button end it. Free
 * helpers fetch the single editor form and its indexed row controls, and read or write the alarm
 * section of the settings store. The fixture swaps the alarm sound player for a recorder, and
 * after each test it destroys every form so that the next test opens afresh.
 */
#include "widgets/time/falc_ALM.h"

#include "controls/CommonDialog.h"
#include "controls/uctl_PAG.h"
#include "core/SettingsStore.h"
#include "core/mlib_FNT.h"
#include "dashboard/AlarmPresets.h"
#include "dashboard/mdb_STR.h"
#include "support/RealInput.h"
#include "support/TabStripClick.h"
#include "theme/ThemeColors.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tess;

namespace {

falc_ALM* editor() { return form<falc_ALM>(); }
QString stored(const QString& name) { return RegistryValueGet(Hive::CurrentUser, AlarmSection(), name, "<none>"); }
void store(const QString& name, const QString& value) { RegistryValueSet(Hive::CurrentUser, AlarmSection(), name, value); }
// Clicks the QPushButton inside the named control directly, so the form need not be on the screen.
void click(const char* button) { editor()->control(button)->findChild<QPushButton*>()->click(); }
// The row helpers take a zero-based preset index into the indexed control arrays: index 0 is the
// row captioned "Alarm 1".
CheckBox* use(int i) { return editor()->control<CheckBox>("chkSET", i); }
ComboBox* time(int i) { return editor()->control<ComboBox>("cboTIME", i); }
TextBox* message(int i) { return editor()->control<TextBox>("txtMESSAGE", i); }

class AlarmEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each sound is noted as "bell" or "file <path>", together with whether the editor's
        // client area took input while it played.
        AlarmSoundPlayerSet([this](const AlarmSound& sound) {
            played << (sound.bell ? QStringLiteral("bell") : "file " + sound.path);
            inputDuringSound = editor()->client()->isEnabled();
        });
    }
    void TearDown() override
    {
        // Puts back the default player, destroys all forms and flushes their deferred deletes, so
        // no widget outlives the test.
        AlarmSoundPlayerSet({});
        FormRegistry::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList played;
    // Starts true, so the check that input is off fails unless a sound actually played.
    bool inputDuringSound = true;
};

}  // namespace

TEST_F(AlarmEditor, AnEmptyStoreOpensOnTheFirstPresetWithEveryRowOff)
{
    editor()->Show();
    auto* strip = editor()->control<uctl_PAG>("pagSETTINGS");
    EXPECT_EQ(strip->ActiveTabs(), "Alarm 1,Alarm 2,Alarm 3,Alarm 4,Alarm 5,Alarm 6");
    EXPECT_EQ(strip->ActiveTab(), 1);
    for (int i = 0; i < kAlarmPresetCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(editor()->control("picALARMS", i)->Visible(), i == 0);
        EXPECT_EQ(use(i)->Caption(), QStringLiteral("&Turn on Alarm %1").arg(i + 1));
        EXPECT_EQ(use(i)->Value(), 0);
        EXPECT_FALSE(time(i)->Enabled());
        EXPECT_FALSE(message(i)->Enabled());
        EXPECT_EQ(time(i)->ListCount(), 96);
        EXPECT_EQ(time(i)->Text(), "00:00:00");
        EXPECT_EQ(message(i)->Text(), "");
    }
    EXPECT_EQ(time(0)->List(95), "23:45:00");
    EXPECT_TRUE(editor()->control<OptionButton>("optAUDIO", 0)->Value());
    EXPECT_FALSE(editor()->control<OptionButton>("optAUDIO", 1)->Value());

    // A tab click needs the window on the screen. clickTab takes the 1-based tab number, so 4
    // shows the page of row index 3.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor()));
    test::clickTab(strip, 4);
    for (int i = 0; i < kAlarmPresetCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(editor()->control("picALARMS", i)->Visible(), i == 3);
        // Each row lies on its own page: only the shown page's row can be seen.
        for (const char* name : {"lablPRESET", "chkSET", "lblTIME", "cboTIME", "lblMESG", "txtMESSAGE"})
            EXPECT_EQ(editor()->control(name, i)->isVisible(), i == 3) << name;
    }
}

TEST_F(AlarmEditor, AStoredPresetOpensEnabledAndUncheckingKeepsItsTimeAndMessage)
{
    store(AlarmUseName(2), "1");
    store(AlarmTimeName(2), "07:15:00");
    store(AlarmMessageName(2), "Tea");
    store(AlarmTypeName(), "False");
    store(AlarmOtherSoundName(), "/sounds/wake.wav");
    editor()->Show();

    EXPECT_EQ(use(2)->Value(), 1);
    EXPECT_TRUE(time(2)->Enabled());
    EXPECT_TRUE(message(2)->Enabled());
    EXPECT_EQ(time(2)->BackColor(), kThemeWindowBack);
    EXPECT_TRUE(editor()->control<OptionButton>("optAUDIO", 1)->Value());
    EXPECT_EQ(editor()->control<TextBox>("txtAUDIO")->Text(), "/sounds/wake.wav");

    // Unticking disables the row and paints its boxes in the page's back colour. Their values are
    // kept, and Save then writes them with use "0".
    use(2)->setValue(0);
    EXPECT_FALSE(time(2)->Enabled());
    EXPECT_EQ(time(2)->BackColor(), editor()->control("picALARMS", 0)->BackColor());
    EXPECT_EQ(message(2)->BackColor(), editor()->control("picALARMS", 0)->BackColor());
    EXPECT_EQ(time(2)->Text(), "07:15:00");
    EXPECT_EQ(message(2)->Text(), "Tea");

    click("btnSAVE");
    // Save unloads the editor once it has written the store.
    EXPECT_FALSE(editor()->isLoaded());
    EXPECT_EQ(stored(AlarmUseName(2)), "0");
    EXPECT_EQ(stored(AlarmTimeName(2)), "07:15:00");
    EXPECT_EQ(stored(AlarmMessageName(2)), "Tea");
    EXPECT_EQ(stored(AlarmTypeName()), "False");
    EXPECT_EQ(stored(AlarmOtherSoundName()), "/sounds/wake.wav");
}

TEST_F(AlarmEditor, SavingWritesEveryRowAndReloadsTheAlarmCheck)
{
    editor()->Show();
    use(5)->setValue(1);
    time(5)->setText("06:45:00");
    message(5)->setText("Run");
    // Enter on the client area saves just as btnSAVE does.
    QTest::keyClick(editor()->client(), Qt::Key_Return);

    EXPECT_FALSE(editor()->isLoaded());
    for (int i = 0; i < kAlarmPresetCount; ++i) {
        SCOPED_TRACE(i);
        // Untouched rows are written too, with use "0" and the default time.
        EXPECT_EQ(stored(AlarmUseName(i)), i == 5 ? "1" : "0");
        EXPECT_EQ(stored(AlarmTimeName(i)), i == 5 ? "06:45:00" : "00:00:00");
    }
    EXPECT_EQ(stored(AlarmTypeName()), "True");
    EXPECT_EQ(stored(AlarmOtherSoundName()), "");

    // Saving makes the store form reload the rows and switch its alarm timer on.
    mdb_STR* rows = form<mdb_STR>();
    EXPECT_EQ(rows->control<CheckBox>("chkSET", 5)->Value(), 1);
    EXPECT_EQ(rows->control<ComboBox>("cboTIME", 5)->Text(), "06:45:00");
    EXPECT_EQ(rows->control<TextBox>("txtMESSAGE", 5)->Text(), "Run");
    EXPECT_TRUE(rows->control<Timer>("tmrALARM")->Enabled());
}

TEST_F(AlarmEditor, TheFirstMessageHasItsHeightAndCtrlEnterStartsALineWhereEnterSaves)
{
    // A fixed UI font makes the one-line height predictable. The old name is restored at the end.
    const QString uiFont = std::exchange(UiFontName, QStringLiteral("DejaVu Sans"));
    editor()->Show();
    EXPECT_NEAR(message(0)->Height(), 735, 15);  // several lines: the design height
    EXPECT_LT(message(1)->Height(), 500);        // one line: the UI font's height
    use(0)->setValue(1);
    QWidget* box = message(0)->focusProxy();
    QTest::keyClicks(box, "wake");
    QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(box, "up");
    EXPECT_EQ(message(0)->Text(), "wake\nup");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(editor()->isLoaded());
    EXPECT_EQ(stored(AlarmMessageName(0)), "wake\nup");
    UiFontName = uiFont;
}

TEST_F(AlarmEditor, CancelEscAndTheCloseButtonDropEveryChange)
{
    // Each way of leaving runs on a freshly shown editor with the same three changes.
    for (const char* how : {"btnCANCEL", "Esc", "picCLOSE"}) {
        SCOPED_TRACE(how);
        editor()->Show();
        use(0)->setValue(1);
        message(0)->setText("changed");
        editor()->control<OptionButton>("optAUDIO", 1)->setValue(true);
        if (QByteArray(how) == "Esc") {
            ASSERT_TRUE(test::activate(editor()));
            test::typeKey(Qt::Key_Escape);
        } else if (QByteArray(how) == "picCLOSE") {
            test::clickOn(editor()->control("picCLOSE"));
        } else
            click(how);
        EXPECT_FALSE(editor()->isLoaded());
        EXPECT_EQ(stored(AlarmUseName(0)), "<none>");
        EXPECT_EQ(stored(AlarmTypeName()), "<none>");

        // The next opening starts from the store again.
        editor()->Load();
        // Loading again reads the untouched store, so none of the dropped changes come back.
        EXPECT_EQ(use(0)->Value(), 0);
        EXPECT_EQ(message(0)->Text(), "");
        EXPECT_TRUE(editor()->control<OptionButton>("optAUDIO", 0)->Value());
        editor()->Unload();
    }
}

TEST_F(AlarmEditor, MessagesTakeNoMoreThanTheStoreGivesBack)
{
    editor()->Show();
    // 200 two-byte letters: 127 fit in 254 bytes.
    message(1)->setText(QString(200, QChar(0x00E9)));
    // The cap is 254 bytes of UTF-8. Each é takes 2 bytes, so 254 / 2 = 127 of them are kept.
    EXPECT_EQ(message(1)->Text(), QString(127, QChar(0x00E9)));
    // A four-byte character that would end past the limit is left out whole, not cut in two.
    message(0)->setText(QString(252, u'a') + QString::fromUtf8("\xF0\x9F\x94\x94") + "b");
    // The 252 a's take 252 bytes, and the four-byte character would end at byte 256. It is dropped
    // whole, and the "b" after it is dropped as well.
    EXPECT_EQ(message(0)->Text(), QString(252, u'a'));
    message(2)->setText(QString(254, u'a'));
    // Exactly 254 one-byte letters fit.
    EXPECT_EQ(message(2)->Text().size(), 254);

    use(0)->setValue(1);
    click("btnSAVE");
    // The stored message is the cut text, not what was typed.
    EXPECT_EQ(stored(AlarmMessageName(0)), QString(252, u'a'));
}

TEST_F(AlarmEditor, TestPlaysTheUnsavedChoiceWithoutInputDuringTheSound)
{
    editor()->Show();
    // Test plays the option the editor opened with (the bell). The client is disabled during the
    // sound and enabled again afterwards.
    click("btnTEST");
    EXPECT_EQ(played, QStringList{"bell"});
    EXPECT_FALSE(inputDuringSound);
    EXPECT_TRUE(editor()->client()->isEnabled());

    editor()->control<OptionButton>("optAUDIO", 1)->setValue(true);
    editor()->control<TextBox>("txtAUDIO")->setText("/sounds/wake.wav");
    click("btnTEST");
    EXPECT_EQ(played, QStringList({"bell", "file /sounds/wake.wav"}));
    // Testing writes nothing to the store, even for the unsaved other-sound choice.
    EXPECT_EQ(stored(AlarmTypeName()), "<none>");
}

TEST_F(AlarmEditor, BrowseTakesAChosenWavAndACancelOrAnOverlongPathChangesNothing)
{
    store(AlarmOtherSoundName(), "/sounds/old.wav");
    editor()->Show();
    CommonDialogRequest asked;
    CommonDialogAnswer answer;
    // Replaces the common dialog with a stub that records the request and returns the current
    // answer. The previous runner is restored at the end.
    const CommonDialogRunner before = CommonDialogInstall([&](const CommonDialogRequest& request) {
        asked = request;
        return answer;
    });

    // The default answer is not accepted, so it acts as a cancel.
    click("btnBROWSE");  // cancelled
    EXPECT_EQ(asked.kind, CommonDialogKind::Open);
    EXPECT_EQ(asked.title, "Select a file");
    EXPECT_EQ(asked.nameFilters, QStringList{"Wav Files (*.wav)"});
    EXPECT_EQ(editor()->control<TextBox>("txtAUDIO")->Text(), "/sounds/old.wav");
    EXPECT_TRUE(editor()->control<OptionButton>("optAUDIO", 0)->Value());

    // The chosen path is 8 + 250 + 4 = 262 characters, which is refused as too long: the box and
    // the option stay as they were.
    answer = {.accepted = true, .files = {"/sounds/" + QString(250, u'x') + ".wav"}};
    click("btnBROWSE");
    EXPECT_EQ(editor()->control<TextBox>("txtAUDIO")->Text(), "/sounds/old.wav");
    EXPECT_TRUE(editor()->control<OptionButton>("optAUDIO", 0)->Value());

    answer = {.accepted = true, .files = {"/sounds/wake.wav"}};
    click("btnBROWSE");
    EXPECT_EQ(editor()->control<TextBox>("txtAUDIO")->Text(), "/sounds/wake.wav");
    EXPECT_TRUE(editor()->control<OptionButton>("optAUDIO", 1)->Value());
    EXPECT_EQ(stored(AlarmOtherSoundName()), "/sounds/old.wav");  // nothing is written until Save

    CommonDialogInstall(before);
}
