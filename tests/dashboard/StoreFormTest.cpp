/*
 * Tests the store form, which is never shown and holds controls other parts of the program share:
 * weather glyph labels, widget icons, the shared context menu, the alarm timer, a file dialog and
 * scratch controls. Each test reaches it through form<mdb_STR>(), and TearDown destroys every form
 * and delivers deferred deletes, so each test gets a new one. The ScratchClear checks cover both
 * what the call resets (the waiting picture and its image) and what it must leave alone: shared
 * check boxes, texts, menu marks, the dialog's title and the pen colour, with no load or unload
 * and the alarm timer still ticking.
 */
#include "dashboard/mdb_STR.h"

#include "core/SettingsStore.h"
#include "dashboard/AlarmPresets.h"

#include "platform/Fonts.h"
#include "platform/SystemColors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tess;

namespace {

mdb_STR* store() { return form<mdb_STR>(); }

class StoreForm : public ::testing::Test {
protected:
    void TearDown() override
    {
        FormRegistry::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Caption and name of every item of a menu, separators as "-", a submenu's items
// indented below it.
QStringList menuTree(Menu* menu, const QString& indent = QString())
{
    QStringList lines;
    // Only direct children are taken, so each submenu's items appear once, under their parent with
    // two more spaces of indent, and not again at the top level.
    for (Menu* item : menu->findChildren<Menu*>(QString(), Qt::FindDirectChildrenOnly)) {
        lines << indent + item->Name() + " " + item->Caption();
        // A non-null menu() marks a submenu, whose items are listed by a recursive call.
        if (item->menu())
            lines << menuTree(item, indent + "  ");
    }
    return lines;
}

}  // namespace

TEST_F(StoreForm, WeatherGlyphsAreSymbolCharactersByConditionIndex)
{
    // Pairs of control index and character code. The indexes have gaps, so each label is checked
    // both by its position in the array and by its own Index().
    const std::pair<int, int> glyphs[] = {
        {0, 207},  {1, 32},   {2, 228},  {3, 207},  {5, 204},  {9, 233},  {12, 233}, {13, 204}, {17, 204}, {19, 232},
        {24, 228}, {25, 32},  {26, 232}, {27, 237}, {28, 201}, {31, 237}, {32, 236}, {35, 204}, {40, 233},
    };
    const QList<Label*> labels = store()->controls<Label>("lblWEATHERICON");
    // There are 19 labels for the 19 pairs; index 4 is one of the gaps and is checked below to
    // yield nullptr.
    ASSERT_EQ(labels.size(), 19);
    for (size_t i = 0; i < std::size(glyphs); ++i) {
        SCOPED_TRACE("element " + std::to_string(glyphs[i].first));
        EXPECT_EQ(labels[qsizetype(i)]->Index(), glyphs[i].first);
        // ansiChar turns the character code into the caption's single character.
        EXPECT_EQ(labels[qsizetype(i)]->Caption(), QString(ansiChar(glyphs[i].second)));
        EXPECT_EQ(labels[qsizetype(i)]->FontName(), "Icon-Works");
        EXPECT_DOUBLE_EQ(labels[qsizetype(i)]->FontSize(), 27.75);
    }
    // An index without an element selects nothing.
    EXPECT_EQ(store()->findControl<Label>("lblWEATHERICON", 4), nullptr);
}

TEST_F(StoreForm, EachWidgetHasAnIcon)
{
    const QList<Image*> icons = store()->controls<Image>("imgAPPS");
    // Eight icons, each 48 by 48, and no two alike. The nested loop compares every ordered pair,
    // so each difference is checked twice.
    ASSERT_EQ(icons.size(), 8);
    for (Image* icon : icons) {
        EXPECT_EQ(icon->Picture().size(), QSize(48, 48)) << "widget " << icon->Index();
        for (Image* other : icons) {
            if (other != icon) {
                EXPECT_NE(icon->Picture().toImage(), other->Picture().toImage());
            }
        }
    }
}

TEST_F(StoreForm, TheSharedContextMenu)
{
    Menu* top = store()->control<Menu>("mnuKWTOP");
    ASSERT_NE(top, nullptr);
    // Exact order, names and captions, with their & accelerators; separators show as "-" through
    // their captions.
    EXPECT_EQ(menuTree(top), (QStringList{
        "mnuKWMANAGER Show &Dashboard",
        "mnuKWMANAGERHIDE &Hide Dashboard",
        "mnuKWSEP0112 -",
        "mnuKWGENSET &Program Settings...",
        "mnuRCWIZARD Wi&zard Setup...",
        "mnuKWSEP011 -",
        "mnuKWSETTINGS Edit &Theme Settings...",
        "mnuKWSEP01 -",
        "mnuKWWEBCAM W&ebcam Wallpaper...",
        "mnuKWSHARE Sha&re Theme...",
        "mnuKWSEP00 -",
        "mnuWIDGETSSUB &Widgets",
        "  mnuKWALARM &Alarm Clock",
        "  mnuKWCALC Calc&ulator",
        "  mnuKWCALENDAR Calen&dar",
        "  mnuKWNOTES &Notes",
        "  mnuKWSWATCH &Stopwatch",
        "  mnuKWTIMER &Timer",
        "  mnuKWWHITEBOARD Whiteb&oard",
        "  mnuKWWEATHER &Weather",
        "mnuKWSEP02 -",
        "mnuKWSHOWALL &Show All Opened Widgets",
        "mnuKWHIDEALL &Hide All Opened Widgets",
        "mnuKWSEP04 -",
        "mnuWIDGRESET Widget Reset S&ize",
        "mnuRCWIDGETSET Widg&et Settings...",
        "mnuKWCLOSE &Close Selected Widget",
        "mnuKWSEP03 -",
        "mnuKWEXIT E&xit program",
    }));
    // This search is recursive, so the submenu items are included too: none may start checked.
    for (Menu* item : top->findChildren<Menu*>())
        EXPECT_FALSE(item->Checked()) << item->Name().toStdString();
    // A pop-up only: the never-shown form has no menu bar.
    EXPECT_EQ(store()->findChild<QMenuBar*>(), nullptr);
}

TEST_F(StoreForm, ClearingTheScratchKeepsTheAlarmCheckAndTheSharedState)
{
    // A preset is on, so the alarm check runs (at noon, when it is not due).
    RegistryValueSet(Hive::CurrentUser, AlarmSection(), AlarmUseName(2), "1");
    // A fixed clock at noon UTC keeps the preset from coming due while the alarm timer still runs.
    store()->AlarmClockSet([] { return QDateTime(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch(); });
    store()->Load();
    // The spies are made after Load, so they count only what ScratchClear sets off.
    QSignalSpy loads(store(), &Form::loaded);
    QSignalSpy unloads(store(), &Form::unloaded);
    auto* timer = store()->control<Timer>("tmrALARM");
    // With a preset on, the alarm timer runs at a 100 ms interval.
    EXPECT_EQ(timer->Interval(), 100);
    EXPECT_TRUE(timer->Enabled());
    QSignalSpy ticks(timer, &Timer::Tick);

    // Borrowers leave their scratch behind: a pen colour, a picture waiting to be placed.
    auto* pen = store()->control<PictureBox>("picSTORE");
    pen->setBackColor(255);
    auto* waiting = store()->control<PictureBox>("picFOREGROUND");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    waiting->setPicture(picture);
    // Painting straight into the image means ScratchClear must reset the image as well, not only
    // drop the Picture.
    QPainter(&waiting->image()).fillRect(0, 0, 4, 4, Qt::red);
    // Shared state that must outlive them.
    store()->control<CheckBox>("chkSET", 2)->setValue(1);
    store()->control<TextBox>("txtMESSAGE", 2)->setText("Tea");
    store()->control<Menu>("mnuKWNOTES")->setChecked(true);

    // A true return shows the method is found and called through its name.
    EXPECT_TRUE(callByName(store(), "ScratchClear"));

    // The pen colour is the program's, not scratch: a closing whiteboard keeps the calendar's pen.
    EXPECT_EQ(pen->BackColor(), 255);
    EXPECT_TRUE(waiting->Picture().isNull());
    // The red corner is gone: pixel (0,0) now holds the box's back colour.
    EXPECT_EQ(waiting->image().pixel(0, 0), SystemColors::toQColor(waiting->BackColor()).rgb());
    EXPECT_EQ(store()->control<CheckBox>("chkSET", 2)->Value(), 1);
    EXPECT_EQ(store()->control<TextBox>("txtMESSAGE", 2)->Text(), "Tea");
    EXPECT_TRUE(store()->control<Menu>("mnuKWNOTES")->Checked());
    // No load or unload signal: clearing works on the loaded form without reloading it.
    EXPECT_EQ(loads.size(), 0);
    EXPECT_EQ(unloads.size(), 0);

    const qsizetype before = ticks.size();
    // The alarm timer keeps ticking after the clear: two more ticks must arrive within ten
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.size() - before >= 2; }, 10000));
}

TEST_F(StoreForm, SharedDialogAndScratchRichTextBoxAreHidden)
{
    ASSERT_NE(store()->dlgFILE(), nullptr);
    ASSERT_NE(store()->rtbTEMPSTORE(), nullptr);
    EXPECT_FALSE(store()->dlgFILE()->Visible());
    EXPECT_FALSE(store()->rtbTEMPSTORE()->Visible());
    // What one caller left in the dialog is there for the next, also after the scratch is cleared.
    store()->dlgFILE()->setDialogTitle("Open a Document");
    // Clearing after the title is set shows that the dialog is not part of the scratch.
    store()->ScratchClear();
    EXPECT_EQ(store()->dlgFILE()->DialogTitle(), "Open a Document");
}
