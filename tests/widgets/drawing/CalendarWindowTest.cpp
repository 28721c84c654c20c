#include "../WidgetStandInChecks.h"

#include "controls/uctl_PAG.h"
#include "core/MessageTable.h"
#include "core/mlib_MSG.h"
#include "dashboard/mdb_STR.h"
#include "forms/EventLoop.h"
#include "forms/FormRegistry.h"
#include "forms/LeastSizesKept.h"
#include "forms/ListView.h"
#include "forms/WallClock.h"
#include "platform/ProgramFolder.h"
#include "platform/SystemColors.h"
#include "support/DamagedPictures.h"
#include "support/KeptMeasures.h"
#include "support/RealInput.h"
#include "support/TabStripClick.h"
#include "support/TestEnvironment.h"
#include "widgets/drawing/CalendarPage.h"
#include "widgets/drawing/TextEntryDialog.h"
#include "widgets/drawing/fcln_IDX.h"
#include "widgets/drawing/fcln_INS.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSet>
#include <QKeySequence>
#include <QTest>
#include <QtEndian>

#include <map>

using namespace tess;
using namespace tess::test;

namespace {

const qint32 kWindowText = SystemColors::constant(SystemColors::WindowText);
const QRgb kInk = qRgb(0xF5, 0x45, 0x36);

// The message box replaced by a script: notices and questions are recorded, questions
// take their answers from a list (Cancel once it runs out).
struct ScriptedBoxes {
    QStringList calls;
    QList<int> answers;
    MessageBoxCalls replaced;
    ScriptedBoxes()
    {
        replaced = MessageBoxInstall(
            {.show = [this](int n, const QString& detail, QWidget*) { calls << QStringLiteral("show %1 %2").arg(n).arg(detail); },
             .ask = [this](int n, QWidget*, const QString&, const QString&) {
                 calls << QStringLiteral("ask %1").arg(n);
                 return answers.isEmpty() ? kAnswerCancel : answers.takeFirst();
             }});
    }
    ~ScriptedBoxes() { MessageBoxInstall(replaced); }
};

class CalendarWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form<mdb_STR>()->Load();
        // The program makes its data folders at start.
        QDir().mkpath(ProgramFolder::path() + "/calendar");
        calendar = form<fcln_IDX>();
        calendar->setToday([this] { return today; });
    }
    void TearDown() override
    {
        if (calendar->isLoaded())
            calendar->setblnPAGEDIRTY(false);
        unloadEverything();
        calendar->setToday(SystemToday());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void open()
    {
        calendar->Show();
        PendingEventsRun();
    }
    QString text(const char* name, int index = -1) { return calendar->control<Label>(name, index)->Caption(); }
    QString shown() { return text("lttllMONTH") + " " + text("lttlYEAR"); }
    // A key typed into the calendar, to whatever there holds the keyboard focus.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_TRUE(activate(calendar));
        typeKey(k, modifiers);
    }
    // A click on one of the date strip's months.
    void clickDate(int index) { clickOn(calendar->control("lablDATE", index)); }
    QString page(const QString& yearMonth)
    {
        return ProgramFolder::path() + "/calendar/pic_" + yearMonth + "_WHITE.bmp";
    }
    PictureBox* canvas() { return calendar->board().board(); }
    // Marks the canvas as a stroke would, and the page as changed.
    void draw(int x, int y)
    {
        canvas()->image().setPixel(x, y, kInk);
        calendar->setblnPAGEDIRTY(true);
    }
    QRgb pixel(int x, int y) { return canvas()->image().pixel(x, y); }
    Label* cell(int i) { return calendar->control<Label>("lablDAYNO", i); }
    Label* todayBox() { return calendar->control<Label>("lblDATETODAY"); }

    QDate today{2024, 3, 14};
    fcln_IDX* calendar = nullptr;
};

}  // namespace

TEST_F(CalendarWindowTest, OpensOnTodaysMonthWithItsGridAndTodaysBox)
{
    today = QDate(2024, 12, 31);
    open();
    EXPECT_EQ(shown(), "December 2024");
    EXPECT_EQ(calendar->control<Label>("lttlYEAR")->Tag(), "12");
    EXPECT_TRUE(calendar->control("lablDATE", 2)->toolTip().startsWith("Go to this month ("));
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(cell(i)->Visible()) << i;
    EXPECT_EQ(text("lablDAYNO", 7), " 1");
    EXPECT_EQ(text("lablDAYNO", 16), "10");
    EXPECT_EQ(text("lablDAYNO", 37), "31");
    QStringList days;
    for (int k = 0; k < 7; ++k)
        days << text("lablDAY", k);
    EXPECT_EQ(days.join(','), "M,T,W,Th,F,Sa,Su");

    // Today's box lies on today's cell, the number in the panel's text colour.
    ASSERT_TRUE(todayBox()->Visible());
    EXPECT_EQ(todayBox()->geometry(), cell(37)->geometry());
    EXPECT_EQ(cell(37)->ForeColor(), ThemeSettings.PanelColor);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(shown(), "January 2025");
    EXPECT_FALSE(todayBox()->Visible());
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(todayBox()->Visible());

    // After midnight the box leaves December at the next resize, and the cell it leaves
    // gets the window text colour back.
    today = QDate(2025, 1, 1);
    calendar->setWidth(calendar->Width() + 150);
    PendingEventsRun();
    EXPECT_FALSE(todayBox()->Visible());
    EXPECT_EQ(cell(37)->ForeColor(), kWindowText);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(todayBox()->Visible());
    EXPECT_EQ(todayBox()->geometry(), cell(3)->geometry());
}

// At midnight today's box moves by itself, without a resize or a step: to the next cell
// in the month shown, and onto the next month when that is the one shown. The day comes
// from the program's clock, which the test sets to just before midnight and moves on.
TEST_F(CalendarWindowTest, AtMidnightTodaysBoxMovesToTheNewDay)
{
    calendar->setToday(SystemToday());
    const struct {
        QDate before;
        int steps;  // months on from today's before midnight
        int cellBefore;
        int cellAfter;
    } cases[] = {
        {QDate(2024, 3, 14), 0, 18, 19},  // March 2024 starts on a Friday
        {QDate(2024, 3, 31), 1, 0, 1},    // April 2024 on a Monday
    };
    for (const auto& c : cases) {
        const std::string name = c.before.toString(Qt::ISODate).toStdString();
        qint64 now = QDateTime(c.before, QTime(23, 59, 59, 900)).toMSecsSinceEpoch();
        WallClockSet([&now] { return now; });
        open();
        for (int i = 0; i < c.steps; ++i)
            key(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(todayBox()->Visible(), c.cellBefore != 0) << name;
        if (c.cellBefore) {
            EXPECT_EQ(todayBox()->geometry(), cell(c.cellBefore)->geometry()) << name;
        }

        now += 200;
        const auto moved = [&] {
            return todayBox()->Visible() && todayBox()->geometry() == cell(c.cellAfter)->geometry();
        };
        EXPECT_TRUE(QTest::qWaitFor(moved, 10000)) << name;
        if (c.cellBefore) {
            EXPECT_EQ(cell(c.cellBefore)->ForeColor(), kWindowText) << name;
        }
        EXPECT_EQ(cell(c.cellAfter)->ForeColor(), ThemeSettings.PanelColor) << name;
        calendar->Unload();
        WallClockSet({});
    }
}

TEST_F(CalendarWindowTest, KeysAndDateStripMoveBetweenMonths)
{
    open();
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* shown;
    };
    const Step steps[] = {
        {Qt::Key_S, ctrl, "March 2023"},
        {Qt::Key_N, ctrl, "February 2023"},
        {Qt::Key_Delete, ctrl, "March 2023"},
        {Qt::Key_Delete, ctrl, "April 2023"},
        {Qt::Key_S, ctrl | Qt::ShiftModifier, "April 2023"},
        {Qt::Key_N, Qt::NoModifier, "April 2023"},
        {Qt::Key_Delete, ctrl | Qt::AltModifier, "April 2023"},
        {Qt::Key_S, Qt::AltModifier, "April 2023"},
    };
    for (const Step& s : steps) {
        key(s.key, s.modifiers);
        EXPECT_EQ(shown(), s.shown) << QKeySequence(s.key | s.modifiers).toString().toStdString();
    }
    const std::pair<int, const char*> clicks[] = {{4, "April 2024"}, {3, "May 2024"}, {1, "April 2024"},
                                                  {0, "April 2023"}, {2, "March 2024"}};
    for (const auto& [index, expected] : clicks) {
        clickDate(index);
        EXPECT_EQ(shown(), expected) << index;
    }
    // Escape ends a pending stamp.
    calendar->setstrTOOL("ICON");
    key(Qt::Key_Escape);
    EXPECT_EQ(calendar->strTOOL(), "DRAW");
}

// Stepping to a month with a longer name keeps the year on the bar: it follows the month
// name by 200 twips while there is room, and both move left when there is not.
TEST_F(CalendarWindowTest, YearCaptionStaysOnTheBarAfterALongerMonthName)
{
    today = QDate(2024, 5, 14);
    open();
    Control* bar = calendar->control("pfrBAR");
    Label* month = calendar->control<Label>("lttllMONTH");
    Label* year = calendar->control<Label>("lttlYEAR");
    for (const char* expected : {"June 2024", "July 2024", "August 2024", "September 2024", "October 2024"}) {
        key(Qt::Key_Delete, Qt::ControlModifier);
        ASSERT_EQ(shown(), expected);
        EXPECT_LE(year->x() + year->width(), bar->width()) << expected;
        EXPECT_GE(year->Left(), month->Left() + month->Width()) << expected;
        EXPECT_GE(month->Left(), calendar->control("lablDATE", 4)->Left() + 375) << expected;
    }
}

// The year that prints widest in the two centuries around the one shown (the month's name
// stands left of it) is measured once for the year's face, the locale and the century, and
// kept: a calendar made afresh (a later run) takes the year kept under its key without
// measuring, as it stands, and another century is measured for itself.
TEST_F(CalendarWindowTest, TheWidestYearIsMeasuredOnceAndKept)
{
    KeptMeasures measures;
    std::map<QString, QString>& kept = measures.kept;
    const int& measured = measures.measured;
    const auto yearStates = [this] {
        QSet<QString> years;
        for (const Form::CaptionState& state : calendar->captionStatesThisTurn())
            for (const Form::CaptionTaken& taken : state)
                if (taken.label == QLatin1String("lttlYEAR"))
                    years.insert(taken.caption);
        return years;
    };
    // A calendar made afresh, as a run makes it.
    const auto fresh = [this] {
        unloadEverything();
        FormRegistry::destroyAll();
        calendar = form<fcln_IDX>();
        calendar->setToday([this] { return today; });
        open();
    };
    fresh();
    const QSet<QString> widest = yearStates();
    ASSERT_EQ(widest.size(), 1);
    EXPECT_EQ(widest.begin()->size(), 4);
    EXPECT_EQ(measured, 1);
    calendar->Hide();
    open();
    QCoreApplication::processEvents();  // a later turn lists the states again
    EXPECT_EQ(yearStates(), widest);
    EXPECT_EQ(measured, 1) << "measured again for a later show";

    fresh();
    EXPECT_EQ(yearStates(), widest);
    EXPECT_EQ(measured, 1) << "measured again although kept";

    // A year kept under the key is taken as it stands.
    ASSERT_EQ(kept.size(), 1u);
    kept.begin()->second = QStringLiteral("1234");
    fresh();
    EXPECT_EQ(yearStates(), QSet<QString>{QStringLiteral("1234")});
    EXPECT_EQ(measured, 1);

    // Another century is measured for itself.
    today = QDate(2324, 3, 14);
    fresh();
    EXPECT_EQ(measured, 2);
    EXPECT_EQ(kept.size(), 2u);
    FormLeastSizesKeep({});
}

TEST_F(CalendarWindowTest, StepPastYear9999DoesNothing)
{
    today = QDate(9999, 12, 5);
    open();
    draw(5, 5);
    key(Qt::Key_Delete, Qt::ControlModifier);
    key(Qt::Key_S);
    clickDate(4);
    EXPECT_EQ(shown(), "December 9999");
    EXPECT_TRUE(calendar->blnPAGEDIRTY());
    EXPECT_FALSE(QFile::exists(page("9999December")));
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(shown(), "November 9999");
    EXPECT_TRUE(QFile::exists(page("9999December")));
}

TEST_F(CalendarWindowTest, PagesAreWrittenOnlyWhenChangedAndReadBack)
{
    // A page of May saved long ago; visiting May without touching it leaves it alone.
    writeFile(page("2024May"), QByteArray());
    ASSERT_TRUE(CalendarPageSave(page("2024May"), QImage(20, 10, QImage::Format_RGB32)).ok);
    QFile may(page("2024May"));
    ASSERT_TRUE(may.open(QIODevice::ReadWrite));
    const QDateTime old(QDate(2020, 1, 1), QTime(12, 0));
    ASSERT_TRUE(may.setFileTime(old, QFileDevice::FileModificationTime));
    may.close();

    open();
    draw(10, 10);
    key(Qt::Key_Delete, Qt::ControlModifier);   // April
    ASSERT_TRUE(QFile::exists(page("2024March")));
    EXPECT_EQ(qFromLittleEndian<quint16>(readFile(page("2024March")).constData() + 28), 24);
    EXPECT_NE(pixel(10, 10), kInk);
    EXPECT_FALSE(calendar->blnPAGEDIRTY());
    key(Qt::Key_Delete, Qt::ControlModifier);   // May
    key(Qt::Key_Delete, Qt::ControlModifier);   // June
    EXPECT_EQ(QFileInfo(page("2024May")).lastModified(), old);
    EXPECT_FALSE(QFile::exists(page("2024April")));
    key(Qt::Key_S, Qt::ControlModifier);  // June 2023
    key(Qt::Key_Delete, Qt::ControlModifier);   // July 2023
    EXPECT_FALSE(QFile::exists(page("2023June")));

    // A press on the canvas that leaves no mark still makes the month's page.
    QTest::mousePress(calendar->control("lblSCREEN"), Qt::MiddleButton, {}, QPoint(30, 30));
    QTest::mouseRelease(calendar->control("lblSCREEN"), Qt::MiddleButton, {}, QPoint(30, 30));
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(page("2023July")));

    clickDate(2);
    EXPECT_EQ(shown(), "March 2024");
    EXPECT_EQ(pixel(10, 10), kInk);
    // Closing the calendar writes the page first.
    draw(20, 20);
    calendar->Unload();
    EXPECT_EQ(CalendarPageLoad(page("2024March")).image.pixel(20, 20), kInk);
}

TEST_F(CalendarWindowTest, PagesOfOtherSizesAreShownFromTheTopLeftAndWrittenWhole)
{
    QImage small(100, 50, QImage::Format_RGB32);
    small.fill(Qt::white);
    small.setPixel(99, 49, kInk);
    ASSERT_TRUE(CalendarPageSave(page("2024April"), small).ok);
    open();
    const QSize canvasSize = canvas()->size();
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(pixel(99, 49), kInk);
    EXPECT_EQ(QColor(pixel(150, 60)), QColor(Qt::white));
    draw(1, 1);
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(CalendarPageLoad(page("2024April")).image.size(), canvasSize);

    // Drawn in a wide window and saved from a narrow one, the page keeps its right part.
    draw(canvasSize.width() - 3, 5);
    calendar->setWidth(3000);
    PendingEventsRun();
    key(Qt::Key_Delete, Qt::ControlModifier);
    const QImage saved = CalendarPageLoad(page("2024March")).image;
    EXPECT_EQ(saved.width(), canvasSize.width());
    EXPECT_EQ(saved.pixel(canvasSize.width() - 3, 5), kInk);
}

TEST_F(CalendarWindowTest, FailedWriteIsReportedAndTheUserDecides)
{
    QDir().mkpath(page("2024March"));   // a folder where the page should go: no write can succeed
    open();
    struct Case {
        QList<int> answers;
        const char* shown;
        bool dirty;
        int questions;
    };
    const Case cases[] = {
        {{kAnswerCancel}, "March 2024", true, 1},
        {{kAnswerYes, kAnswerCancel}, "March 2024", true, 2},
        {{kAnswerYes, kAnswerNo}, "April 2024", false, 2},
    };
    for (const Case& c : cases) {
        calendar->setblnPAGEDIRTY(false);
        clickDate(2);
        draw(3, 3);
        ScriptedBoxes boxes;
        boxes.answers = c.answers;
        key(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(calendar->blnPAGEDIRTY(), c.dirty);
        EXPECT_EQ(boxes.calls.filter("ask 2").size(), c.questions);
        ASSERT_FALSE(boxes.calls.isEmpty());
        EXPECT_TRUE(boxes.calls.first().startsWith(QStringLiteral("show %1 %2").arg(kInformationFileWriteFailed).arg(page("2024March"))));
    }
    // Closing with a page that cannot be written: Cancel keeps the calendar open.
    calendar->setblnPAGEDIRTY(false);
    clickDate(2);
    draw(3, 3);
    {
        ScriptedBoxes boxes;
        EXPECT_FALSE(calendar->Unload());
        EXPECT_TRUE(calendar->isLoaded());
        boxes.answers = {kAnswerNo};
        EXPECT_TRUE(calendar->Unload());
    }
}

TEST_F(CalendarWindowTest, UnreadablePageIsReportedAndMovedAsideBeforeItsMonthIsSaved)
{
    // Garbage, and a page whose data ends before what its header declares.
    for (const QByteArray& damaged : {QByteArray("not a picture"), bitmapWhole(900, 528).left(1000)}) {
        SCOPED_TRACE(damaged.size());
        writeFile(page("2024April"), damaged);
        open();
        ScriptedBoxes boxes;
        key(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(shown(), "April 2024");
        ASSERT_EQ(boxes.calls.size(), 1);
        EXPECT_TRUE(boxes.calls.first().startsWith(QStringLiteral("show %1 %2").arg(kInformationFileReadFailed).arg(page("2024April"))));
        EXPECT_EQ(QColor(pixel(5, 5)), QColor(Qt::white));
        // Left untouched, it stays where it is.
        key(Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(readFile(page("2024April")), damaged);
        key(Qt::Key_Delete, Qt::ControlModifier);
        draw(5, 5);
        key(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(readFile(CalendarPageAsidePath(page("2024April"))), damaged);
        EXPECT_EQ(CalendarPageLoad(page("2024April")).image.pixel(5, 5), kInk);
        QFile::remove(CalendarPageAsidePath(page("2024April")));
        calendar->Unload();
    }
}

TEST_F(CalendarWindowTest, PagesAreNamedInTheUsersLanguage)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    open();
    EXPECT_EQ(shown(), QString::fromUtf8("März 2024"));
    draw(2, 2);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(page(QString::fromUtf8("2024März"))));
    EXPECT_EQ(shown(), "April 2024");
}

TEST_F(CalendarWindowTest, TextDialogHandsItsTextToTheCalendar)
{
    open();
    calendar->board().ToolClick(1);   // red
    auto* dialog = form<fcln_TXT>();
    dialog->Show();
    EXPECT_EQ(dialog->textBox()->ForeColor(), 0x3645F5);
    EXPECT_EQ(dialog->control<CheckBox>("chkWRAP")->Value(), 0);
    clickOn(dialog->control("btnSAVE"));
    EXPECT_FALSE(dialog->isLoaded());
    EXPECT_EQ(calendar->strTOOL(), "TEXT");
    auto* preview = calendar->control<Label>("lablSHADOWTXT");
    EXPECT_TRUE(preview->Visible());
    EXPECT_EQ(preview->Caption(), " ");
    EXPECT_EQ(calendar->control("lablTOOLS", 11)->ForeColor(), 0x3645F5);

    dialog->Show();
    dialog->textBox()->setText("Dentist at ten");
    dialog->control<CheckBox>("chkWRAP")->setValue(1);
    clickOn(dialog->control("btnSAVE"));
    EXPECT_EQ(calendar->board().pendingText(), "Dentist at ten");
    EXPECT_TRUE(calendar->board().textWrap());
    EXPECT_EQ(preview->Caption(), "Dentist at ten ");

    // Cancel leaves no pending text and the mode as it was.
    dialog->Show();
    dialog->textBox()->setText("typed");
    clickOn(dialog->control("btnCANCEL"));
    EXPECT_EQ(calendar->board().pendingText(), "");
    EXPECT_EQ(calendar->strTOOL(), "TEXT");
}

TEST_F(CalendarWindowTest, DoubleClickedIconFloatsOverTheCanvas)
{
    open();
    auto* dialog = form<fcln_INS>();
    dialog->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    auto* strip = dialog->control<uctl_PAG>("pagSETTINGS");
    strip->setActiveTab(1);
    clickTab(strip, 2);  // Food
    ASSERT_EQ(dialog->iconList()->ListItemText(2), "Coffee");
    auto* icons = dialog->iconList()->findChild<QListWidget*>();
    doubleClickOn(icons->viewport(), icons->visualItemRect(icons->item(1)).center());
    EXPECT_FALSE(dialog->isLoaded());
    EXPECT_EQ(calendar->strTOOL(), "ICON");
    EXPECT_EQ(form<mdb_STR>()->control<PictureBox>("picFOREGROUND")->Picture().size(), QSize(16, 16));
    auto* floating = calendar->control<PictureBox>("picFLOAT");
    EXPECT_TRUE(floating->Visible());
    EXPECT_EQ(floating->Picture().size(), QSize(16, 16));
}

// What is drawn on the page stays on it: on a calendar at its least size, a stroke dragged
// from the page's foot down over the pen bar and a text stamped at the foot leave the bar
// as it was, and nothing of them lies under the bar: the calendar made large again shows
// the page below the old foot blank.
TEST_F(CalendarWindowTest, StrokesAndStampsStayOffThePenBar)
{
    open();
    const QSize large = calendar->size();
    calendar->resize(calendar->minimumSize());
    PendingEventsRun();
    Control* bar = calendar->control("pfrPANEL");
    const QRect barPlace(bar->mapTo(calendar, QPoint()), bar->size());
    const QImage barBefore = calendar->grab(barPlace).toImage();
    const int foot = canvas()->mapFrom(calendar, barPlace.topLeft()).y();
    const QRect underBar(0, foot, canvas()->image().width(), canvas()->image().height() - foot);
    const QImage underBefore = canvas()->image().copy(underBar);
    const QImage pageBefore = canvas()->grab().toImage();

    Control* screen = calendar->control("lblSCREEN");
    QWindow* window = calendar->windowHandle();
    ASSERT_TRUE(window);
    const QPoint from = windowPoint(screen, QPoint(screen->width() / 3, foot - 4));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(window, from + QPoint(step * 3, step * 6));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + QPoint(24, 48));
    calendar->board().setPendingText("Dentist at ten");
    calendar->TextCalRefresh();
    clickOn(screen, Qt::LeftButton, QPoint(screen->width() * 2 / 3, foot - 3));
    PendingEventsRun();
    EXPECT_EQ(calendar->grab(barPlace).toImage(), barBefore);
    EXPECT_NE(canvas()->grab().toImage(), pageBefore) << "nothing drawn on the page";
    EXPECT_EQ(canvas()->image().copy(underBar), underBefore) << "drawn under the pen bar";

    calendar->resize(large);
    PendingEventsRun();
    EXPECT_EQ(canvas()->image().copy(underBar), underBefore);
}

// A date-strip arrow hovered, pressed and let go, then left by the pointer: once the hover
// box hides, the arrow looks as it did before the pointer came, not greyed.
TEST_F(CalendarWindowTest, APressedArrowLooksAsBeforeOnceThePointerLeaves)
{
    open();
    auto* arrow = calendar->control<Label>("lablDATE", 3);
    auto* box = calendar->control<Shape>("shpTBPANEL");
    const QRect area = QRect(arrow->mapTo(calendar, QPoint()), arrow->size()).adjusted(-3, -3, 3, 3);
    const QImage before = calendar->grab(area).toImage();

    QCursor::setPos(arrow->mapToGlobal(arrow->rect().center()));
    QTest::mouseMove(arrow, arrow->rect().center());
    ASSERT_TRUE(box->isVisible());
    clickOn(arrow);
    ASSERT_NE(calendar->grab(area).toImage(), before);

    QCursor::setPos(calendar->mapToGlobal(QPoint(-40, -40)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box->isVisible(); }, 10000));
    EXPECT_EQ(arrow->ForeColor(), ThemeSettings.BarColor);
    EXPECT_EQ(calendar->grab(area).toImage(), before);
}

// The same when the pointer has left before the release is handled (a quick click while
// moving away: the leave timer saw the pointer gone first): the released look ends with
// the next tick of the leave timer.
TEST_F(CalendarWindowTest, AnArrowReleasedAfterThePointerLeftLooksAsBefore)
{
    open();
    auto* arrow = calendar->control<Label>("lablDATE", 1);
    auto* box = calendar->control<Shape>("shpTBPANEL");
    const QRect area = QRect(arrow->mapTo(calendar, QPoint()), arrow->size()).adjusted(-3, -3, 3, 3);
    const QImage before = calendar->grab(area).toImage();

    QCursor::setPos(arrow->mapToGlobal(arrow->rect().center()));
    QTest::mouseMove(arrow, arrow->rect().center());
    ASSERT_TRUE(box->isVisible());
    QWindow* window = calendar->windowHandle();
    const QPoint point = windowPoint(arrow);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, point);
    QCursor::setPos(calendar->mapToGlobal(QPoint(-40, -40)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box->isVisible(); }, 10000));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point);

    EXPECT_TRUE(QTest::qWaitFor([&] { return arrow->ForeColor() == ThemeSettings.BarColor; }, 10000))
        << "the arrow keeps colour " << std::hex << arrow->ForeColor();
    EXPECT_TRUE(QTest::qWaitFor([&] { return calendar->grab(area).toImage() == before; }, 10000));
}
