#include "controls/uctl_PAG.h"
#include "core/SettingsStore.h"
#include "dashboard/WebcamRefresh.h"
#include "dashboard/mdb_SET.h"
#include "platform/RegistryStore.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tess;

namespace {

// The options and the webcam values live in two sections under the same base key, so each is read
// back from its own key.
const QString kOptionsKey = RegistryBaseKey() + "mdb_SET\\Details";
const QString kWebcamKey = RegistryBaseKey() + "mdb_WCM\\Details";

// The five options: check box, caption and stored value.
struct Option {
    const char* box;
    const char* caption;
    const char* valueName;
};
// The loops below drive both the Load checks and the stored-value checks from this array, so each
// entry is covered by every such loop.
const Option kOptions[] = {
    {"chkSTARTUP", "Sta&rt running of the program when Windows Startup", "Program Launch"},
    {"chkMINSTART", "When pr&ogram is started", "Program Minimize on Start"},
    {"chkMINCLOSE", "When &closing of dashboard window", "Program Minimize on Close"},
    {"chkMINWIN", "When &minimizing the window", "Window Minimize"},
    {"chkONTOP", "Apps al&ways stay on top", "On-Top"},
};

mdb_SET* dialog() { return static_cast<mdb_SET*>(Form::byName("mdb_SET")); }
CheckBox* box(const char* name) { return dialog()->control<CheckBox>(name); }
QString stored(const QString& key, const QString& name) { return RegistryValueGet(Hive::CurrentUser, key, name, "<none>"); }
bool autostartEntryExists() { return QFile::exists(registry_detail::autostartEntryPath()); }

// Clicks the QPushButton inside the named control, so the button's own click handling runs as it
// would for a user.
void click(const char* button) { dialog()->control(button)->findChild<QPushButton*>()->click(); }

class ProgramSettings : public ::testing::Test {
protected:
    void TearDown() override
    {
        FormRegistry::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // WidgetRefreshSeconds is a global set by the Save path; it is reset here so a period from
        // one test cannot carry into the next.
        WebcamRefreshSeconds = 0;
    }
};

}  // namespace

TEST_F(ProgramSettings, OpensByNameWithItsPagesAndTheDefaultsOfAFreshStore)
{
    // The lookup alone must yield the dialog; Load is called on it separately.
    ASSERT_NE(dialog(), nullptr);
    dialog()->Load();
    for (const Option& o : kOptions)
        EXPECT_EQ(box(o.box)->Caption(), o.caption);
    // Start with the system and hide on close are on unless the user turned them off.
    EXPECT_EQ(box("chkSTARTUP")->Value(), 1);
    EXPECT_EQ(box("chkMINCLOSE")->Value(), 1);
    for (const char* off : {"chkMINSTART", "chkMINWIN", "chkONTOP"})
        EXPECT_EQ(box(off)->Value(), 0) << off;

    // A fresh store opens on the general page: the strip's active tabs read "Program Settings",
    // tab 1 is active, and the webcam frame stays hidden.
    auto* strip = dialog()->control<uctl_PAG>("pagSETTINGS");
    EXPECT_EQ(strip->ActiveTabs(), "Program Settings");
    EXPECT_EQ(strip->ActiveTab(), 1);
    EXPECT_TRUE(dialog()->control("picGEN")->Visible());
    EXPECT_FALSE(dialog()->control("pfrWEBCAM")->Visible());
    EXPECT_EQ(dialog()->control<CommandButton>("btnOK")->Caption(), "&Save");
    EXPECT_EQ(dialog()->control<CommandButton>("btnCANCEL")->Caption(), "Cancel");

    auto* interval = dialog()->control<ComboBox>("cboINTERVAL");
    ASSERT_EQ(interval->ListCount(), 5);
    EXPECT_EQ(interval->List(0), "1 Minute");
    EXPECT_EQ(interval->List(4), "30 Minutes");
    EXPECT_EQ(interval->Text(), "1 Minute");
    EXPECT_EQ(box("chkPLAYLAST")->Value(), 0);
}

TEST_F(ProgramSettings, EachBoxShowsItsStoredValue)
{
    struct Case { const char* text; int value; };
    // A value counts as on only when it reads "1" once surrounding spaces are dropped: " 1 " gives
    // 1, while "", "yes" and "2" all give 0. Play-Last follows the same rule.
    const Case cases[] = {{"1", 1}, {"0", 0}, {" 1 ", 1}, {"", 0}, {"yes", 0}, {"2", 0}};
    for (const Case& c : cases) {
        for (const Option& o : kOptions)
            RegistryValueSet(Hive::CurrentUser, kOptionsKey, o.valueName, c.text);
        RegistryValueSet(Hive::CurrentUser, kWebcamKey, "Play-Last", c.text);
        dialog()->Load();
        for (const Option& o : kOptions)
            EXPECT_EQ(box(o.box)->Value(), c.value) << o.box << " from \"" << c.text << "\"";
        EXPECT_EQ(box("chkPLAYLAST")->Value(), c.value) << "from \"" << c.text << "\"";
        // Unloading between cases makes the next Load read the store again instead of keeping the
        // previous case's boxes.
        dialog()->Unload();
    }
}

TEST_F(ProgramSettings, SaveWritesEveryOptionAndTheAutostartEntryFollowsProgramLaunch)
{
    dialog()->Load();
    box("chkONTOP")->setValue(1);
    box("chkMINCLOSE")->setValue(0);
    // Save writes all five options and both webcam values, sets the refresh period and unloads the
    // dialog.
    click("btnOK");

    EXPECT_FALSE(dialog()->isLoaded());
    EXPECT_EQ(stored(kOptionsKey, "Program Launch"), "1");
    EXPECT_EQ(stored(kOptionsKey, "Program Minimize on Start"), "0");
    EXPECT_EQ(stored(kOptionsKey, "Program Minimize on Close"), "0");
    EXPECT_EQ(stored(kOptionsKey, "Window Minimize"), "0");
    EXPECT_EQ(stored(kOptionsKey, "On-Top"), "1");
    EXPECT_EQ(stored(kWebcamKey, "Timer-Interval"), "1 Minute");
    EXPECT_EQ(stored(kWebcamKey, "Play-Last"), "0");
    // The webcam page was never shown, yet its period is set from the default interval.
    EXPECT_EQ(WebcamRefreshSeconds, 60);
    EXPECT_TRUE(autostartEntryExists());

    // Turned off, the entry goes; Enter typed at a check box saves as "Save" does.
    dialog()->Show();
    // Show reloads from the store, so the On-Top value written by the first save comes back as 1.
    EXPECT_EQ(box("chkONTOP")->Value(), 1);
    box("chkSTARTUP")->setValue(0);
    // Return is sent to the check box's inner widget, and the dialog handles it as Save.
    QTest::keyClick(box("chkSTARTUP")->findChild<QWidget*>(), Qt::Key_Return);
    EXPECT_FALSE(dialog()->isLoaded());
    EXPECT_EQ(stored(kOptionsKey, "Program Launch"), "0");
    EXPECT_FALSE(autostartEntryExists());
}

TEST_F(ProgramSettings, CancelAndTheCloseButtonWriteNothing)
{
    // Each pass shows the dialog again, changes two boxes and leaves by one of the three ways, and
    // after every way nothing may be stored.
    for (const char* way : {"btnCANCEL", "picCLOSE", "Esc"}) {
        dialog()->Show();
        box("chkSTARTUP")->setValue(0);
        box("chkONTOP")->setValue(1);
        if (QString(way) == "picCLOSE")
            QTest::mouseClick(dialog()->control("picCLOSE"), Qt::LeftButton, {}, QPoint(5, 5));
        else if (QString(way) == "Esc")
            QTest::keyClick(box("chkONTOP")->findChild<QWidget*>(), Qt::Key_Escape);
        else
            click(way);
        EXPECT_FALSE(dialog()->isLoaded()) << way;
        for (const Option& o : kOptions)
            EXPECT_EQ(stored(kOptionsKey, o.valueName), "<none>") << way << " " << o.valueName;
        EXPECT_EQ(stored(kWebcamKey, "Timer-Interval"), "<none>") << way;
        EXPECT_FALSE(autostartEntryExists()) << way;
        EXPECT_EQ(WebcamRefreshSeconds, 0) << way;
    }
}

TEST_F(ProgramSettings, TheWebcamPeriodFollowsTheIntervalText)
{
    struct Case { const char* text; int seconds; };
    // An interval typed by hand that is none of the five leaves the period as it was.
    const Case cases[] = {{"2 Minutes", 120}, {"30 Minutes", 1800}, {"3 Minutes", 1800}, {"10 minutes", 1800},
                          {"5 Minutes", 300}};
    // The period carries over between cases. "3 Minutes" and "10 minutes" (small m) keep the 1800
    // from "30 Minutes", yet the typed text is still stored as it stands.
    for (const Case& c : cases) {
        dialog()->Load();
        dialog()->control<ComboBox>("cboINTERVAL")->setText(c.text);
        click("btnOK");
        EXPECT_EQ(WebcamRefreshSeconds, c.seconds) << c.text;
        EXPECT_EQ(stored(kWebcamKey, "Timer-Interval"), c.text);
    }
    // Only the exact list texts map to seconds, for example "10 Minutes" gives 600; a single
    // leading space already yields nullopt.
    EXPECT_EQ(WebcamIntervalSeconds("1 Minute"), 60);
    EXPECT_EQ(WebcamIntervalSeconds("10 Minutes"), 600);
    EXPECT_EQ(WebcamIntervalSeconds(" 1 Minute"), std::nullopt);
}

TEST_F(ProgramSettings, ArrowKeysOnTheTabStripKeepTheGeneralPage)
{
    dialog()->Show();
    auto* strip = dialog()->control<uctl_PAG>("pagSETTINGS");
    // Neither arrow key moves the strip off the general page to the webcam frame.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
        QTest::keyClick(strip, key);
        EXPECT_TRUE(dialog()->control("picGEN")->Visible());
        EXPECT_FALSE(dialog()->control("pfrWEBCAM")->Visible());
    }
}
