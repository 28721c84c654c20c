/*
 * Drives the clock settings dialog falc_SET against the values stored under falc_SET\Details for
 * the current user. The tests cover what Load writes and loads, that each control writes its value
 * as soon as it changes, what Cancel, Save, Escape and Enter leave behind, that switching tabs
 * writes nothing, and how long the pattern box may grow. Every test starts from the default theme
 * with the dialog form created but not loaded. Every test ends by unloading all forms.
 */
#include "../WidgetStandInChecks.h"

#include "support/QtPrinters.h"
#include "support/TabStripClick.h"
#include "controls/uctl_PAG.h"
#include "widgets/time/falc_IDX.h"
#include "widgets/time/falc_SET.h"

using namespace tess;
using namespace tess::test;

namespace {

// The six value names, in the order allStored returns them and the expected lists are written.
const char* const kValues[] = {"Style-modern",    "Style-24Hour", "Style-secs-show",
                               "Style-ampm-show", "date-default", "date-default-custom"};

// Passes "(none)" as the fallback, which the expectations use to tell a value never written from
// one written empty.
QString stored(const char* name)
{
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + QStringLiteral("falc_SET\\Details"),
                            QString::fromLatin1(name), QStringLiteral("(none)"));
}

QStringList allStored()
{
    QStringList values;
    for (const char* name : kValues)
        values << stored(name);
    return values;
}

class ClockSettingsTest : public ::testing::Test {
protected:
    // Theme settings are reset before the dialog form is created.
    void SetUp() override
    {
        ThemeSettings = ThemeSettingsDefaults();
        dialog = form<falc_SET>();
    }
    void TearDown() override
    {
        // Forms are unloaded before the theme settings are cleared.
        unloadEverything();
        ThemeSettings = {};
    }
    falc_SET* dialog = nullptr;
};

}  // namespace

// On a first load only the three flags and the custom pattern get written; "Style-modern" and
// "date-default" stay "(none)". Load also loads the clock form without showing it, and it opens on
// the time frame.
TEST_F(ClockSettingsTest, LoadWritesBackWhatDiffersFromTheDesignAndLoadsTheClockHidden)
{
    ASSERT_FALSE(form<falc_IDX>()->isLoaded());
    dialog->Load();
    EXPECT_EQ(allStored(), QStringList({"(none)", "1", "1", "1", "(none)", "dddd, d mmmm"}));
    EXPECT_TRUE(form<falc_IDX>()->isLoaded());
    EXPECT_FALSE(form<falc_IDX>()->isVisible());
    EXPECT_TRUE(dialog->control("pfrTIMEDISP")->isVisibleTo(dialog));
    EXPECT_FALSE(dialog->control("pfrDATEDISP")->isVisibleTo(dialog));

    // Opened again over stored values, it shows them and writes what its design lacks.
    dialog->Unload();
    // Stored values win over the design: "False" selects the classic option and "0" clears the
    // 24-hour box, and both stay stored exactly as written.
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "falc_SET\\Details", "Style-modern", "False");
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "falc_SET\\Details", "Style-24Hour", "0");
    dialog->Load();
    EXPECT_TRUE(dialog->control<OptionButton>("optSTYLECLASS")->Value());
    EXPECT_EQ(dialog->control<CheckBox>("chk24HR")->Value(), 0);
    EXPECT_EQ(stored("Style-modern"), "False");
    EXPECT_EQ(stored("Style-24Hour"), "0");
}

// The cases run in order on one loaded dialog, so each starts from the state the earlier ones
// left; for example chk24HR is cleared, then set again.
TEST_F(ClockSettingsTest, EachControlWritesItsValueAtOnce)
{
    dialog->Load();
    const struct {
        std::function<void()> act;
        const char* value;
        const char* written;
    } cases[] = {
        {[&] { dialog->control<OptionButton>("optSTYLECLASS")->setValue(true); }, "Style-modern", "False"},
        {[&] { dialog->control<OptionButton>("optSTYLEMOD")->setValue(true); }, "Style-modern", "True"},
        {[&] { dialog->control<CheckBox>("chkSECS")->setValue(0); }, "Style-secs-show", "0"},
        {[&] { dialog->control<CheckBox>("chkAMPM")->setValue(0); }, "Style-ampm-show", "0"},
        {[&] { dialog->control<CheckBox>("chk24HR")->setValue(0); }, "Style-24Hour", "0"},
        {[&] { dialog->control<CheckBox>("chk24HR")->setValue(1); }, "Style-24Hour", "1"},
        {[&] { dialog->control<TextBox>("txtCUSTOM")->setText("yyyy"); }, "date-default-custom", "yyyy"},
        {[&] { dialog->control<OptionButton>("optDATECUST")->setValue(true); }, "date-default", "False"},
        {[&] { dialog->control<OptionButton>("optDATESYS")->setValue(true); }, "date-default", "True"},
        // A press into the pattern box chooses the custom pattern.
        {[&] { QTest::mouseClick(dialog->control("txtCUSTOM")->findChild<QWidget*>(), Qt::LeftButton); },
         "date-default", "False"},
    };
    // Each action is checked at once, with no save, against the one value it should touch.
    for (const auto& c : cases) {
        c.act();
        EXPECT_EQ(stored(c.value), QString::fromLatin1(c.written)) << c.value << " " << c.written;
    }
    // The pattern typed earlier survives the later switches between system and custom date.
    EXPECT_EQ(stored("date-default-custom"), "yyyy");
}

// Cancel closes the dialog but keeps the option write made before it, and ClockStyleRead already
// sees it. Save then writes all six, which also fills the "date-default" that was never stored.
TEST_F(ClockSettingsTest, CancelKeepsWhatWasAppliedAndSaveWritesAllSix)
{
    dialog->Show();
    clickOn(dialog->control("optSTYLECLASS"));
    clickOn(dialog->control("btnCANCEL"));
    EXPECT_FALSE(dialog->isLoaded());
    EXPECT_EQ(stored("Style-modern"), "False");
    EXPECT_EQ(ClockStyleRead().modern, false);

    dialog->Show();
    clickOn(dialog->control("chkAMPM"));
    // Clicking the box turns the designator flag from its stored 1 to 0.
    ASSERT_EQ(dialog->control<CheckBox>("chkAMPM")->Value(), 0);
    clickOn(dialog->control("btnSAVE"));
    EXPECT_FALSE(dialog->isLoaded());
    EXPECT_EQ(allStored(), QStringList({"False", "1", "1", "0", "True", "dddd, d mmmm"}));
}

// The second entry of the tab list is the date tab; clicking tab 2 shows the date frame and tab 1
// the time frame again, with the store compared before and after.
TEST_F(ClockSettingsTest, SwitchingTabsWritesNothing)
{
    dialog->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const QStringList before = allStored();
    auto* strip = dialog->control<uctl_PAG>("pagSETTINGS");
    ASSERT_EQ(strip->ActiveTabs().split(',').value(1), "Date Settings");
    clickTab(strip, 2);
    EXPECT_TRUE(dialog->control("pfrDATEDISP")->isVisibleTo(dialog));
    EXPECT_FALSE(dialog->control("pfrTIMEDISP")->isVisibleTo(dialog));
    clickTab(strip, 1);
    EXPECT_TRUE(dialog->control("pfrTIMEDISP")->isVisibleTo(dialog));
    EXPECT_EQ(allStored(), before);
}

TEST_F(ClockSettingsTest, ThePatternBoxTakesNoMoreThanTheStoreGivesBack)
{
    dialog->Load();
    auto* box = dialog->control<TextBox>("txtCUSTOM");
    // 200 copies of a two-byte character: the box keeps 127 of them, 254 bytes, and stores exactly
    // what it kept.
    box->setText(QString(200, QChar(u'\u00E9')));   // 400 bytes of UTF-8
    EXPECT_EQ(box->Text().size(), 127);
    EXPECT_EQ(stored("date-default-custom"), box->Text());
    // 254 one-byte characters are the same 254 bytes and are stored whole.
    box->setText(QString(254, QChar(u'd')));
    EXPECT_EQ(stored("date-default-custom").size(), 254);
}

TEST_F(ClockSettingsTest, EnterSavesAndEscapeCloses)
{
    dialog->Show();
    dialog->control<CheckBox>("chkSECS")->setValue(0);
    // Escape on the cancel button closes the dialog and leaves the seconds write already made.
    QTest::keyClick(dialog->control("btnCANCEL")->findChild<QWidget*>(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isLoaded());
    EXPECT_EQ(stored("Style-secs-show"), "0");

    dialog->Show();
    // Return inside the pattern box saves, so "Style-modern" gets its "True" written.
    QTest::keyClick(dialog->control("txtCUSTOM")->findChild<QWidget*>(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isLoaded());
    EXPECT_EQ(stored("Style-modern"), "True");
}
