#include "../WidgetStandInChecks.h"

#include "support/KeptMeasures.h"
#include "support/QtPrinters.h"
#include "forms/FormRegistry.h"
#include "forms/LeastSizesKept.h"
#include "forms/WallClock.h"
#include "platform/SettingsChanges.h"
#include "widgets/time/falc_IDX.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetricsF>

#include <map>

using namespace tess;
using namespace tess::test;

namespace {

const WidgetExpectation kClock{"falc_IDX", 0, kWidgetSizeSmall, true};

void storeStyle(const char* name, const QString& text)
{
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + QStringLiteral("falc_SET\\Details"),
                     QString::fromLatin1(name), text);
}

// Counts the paint events of the labels it watches.
class PaintCounter : public QObject {
public:
    std::map<QObject*, int> paints;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return false;
    }
};

// The clock shown in the default theme, on a wall clock the test sets.
class ClockWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ThemeSettings = ThemeSettingsDefaults();
        WallClockSet([this] { return now.toMSecsSinceEpoch(); });
        clock = form<falc_IDX>();
    }
    void TearDown() override
    {
        unloadEverything();
        WallClockSet({});
        ThemeSettings = {};
    }
    void open()
    {
        clock->Show();
        QCoreApplication::processEvents();  // the events of the show
    }
    void at(QTime time, QDate date = QDate(2026, 12, 13))
    {
        now = QDateTime(date, time);
        clock->ClockRefresh();
    }
    QString caption(const char* label) { return clock->control<Label>(QString::fromLatin1(label))->Caption(); }

    QDateTime now{QDate(2026, 12, 13), QTime(12, 0)};
    falc_IDX* clock = nullptr;
};

}  // namespace

TEST_F(ClockWindowTest, CarriesTheWidgetFrame) { expectWidgetFrame(kClock); }

TEST_F(ClockWindowTest, IsThemedAndRecordsItsActivation) { expectThemedAndActivated(kClock); }

TEST_F(ClockWindowTest, IsOpenedAndClosedByTheDashboard) { expectOpenedAndClosedByTheDashboard(kClock); }

TEST_F(ClockWindowTest, ShowsTheTextsOfItsStyle)
{
    open();
    const struct {
        const char* modern;
        const char* twentyFour;
        QTime time;
        const char* shown;
        const char* seconds;
        const char* designator;
    } cases[] = {
        {"True", "0", QTime(0, 5), "12:05", "00", "AM"},
        {"True", "1", QTime(0, 5), "00:05", "00", "AM"},
        {"True", "0", QTime(0, 30), "12:30", "00", "AM"},
        {"True", "1", QTime(0, 30), "00:30", "00", "AM"},
        {"True", "0", QTime(13, 7, 9), "1:07", "09", "PM"},
        {"True", "1", QTime(13, 7, 9), "13:07", "09", "PM"},
        {"False", "1", QTime(13, 7, 9), "13:07:09 PM ", "", ""},
        {"False", "0", QTime(0, 5, 1), "12:05:01 AM ", "", ""},
    };
    for (const auto& c : cases) {
        storeStyle("Style-modern", QString::fromLatin1(c.modern));
        storeStyle("Style-24Hour", QString::fromLatin1(c.twentyFour));
        at(c.time);
        EXPECT_EQ(caption("lblPANECLOCK"), QString::fromLatin1(c.shown)) << c.modern << c.twentyFour;
        EXPECT_EQ(caption("lblSECS"), QString::fromLatin1(c.seconds)) << c.shown;
        EXPECT_EQ(caption("lblSTYLE"), QString::fromLatin1(c.designator)) << c.shown;
    }

    EXPECT_EQ(caption("lblBARDATE"), "Sunday, December 13, 2026");
    storeStyle("date-default", "False");
    at(QTime(13, 7, 9));
    EXPECT_EQ(caption("lblBARDATE"), "Sunday, 13 December");
    storeStyle("date-default-custom", "");
    at(QTime(13, 7, 10));
    EXPECT_EQ(caption("lblBARDATE"), "");
}

TEST_F(ClockWindowTest, SecondsAndDesignatorShowByTheirFlags)
{
    open();
    const struct {
        const char* seconds;
        const char* designator;
    } cases[] = {{"1", "1"}, {"0", "1"}, {"1", "0"}, {"False", "False"}, {"abc", "7"}};
    for (const auto& c : cases) {
        storeStyle("Style-secs-show", QString::fromLatin1(c.seconds));
        storeStyle("Style-ampm-show", QString::fromLatin1(c.designator));
        at(QTime(9, 30, 0));
        EXPECT_EQ(clock->control("lblSECS")->isVisibleTo(clock), ClockFlagRead(c.seconds)) << c.seconds;
        EXPECT_EQ(clock->control("lblSTYLE")->isVisibleTo(clock), ClockFlagRead(c.designator)) << c.designator;
    }
}

TEST_F(ClockWindowTest, AStoreChangeShowsAtTheNextTick)
{
    open();
    at(QTime(13, 7, 9));
    EXPECT_EQ(caption("lblPANECLOCK"), "13:07");
    storeStyle("Style-modern", "0");
    // Within the same second: the style alone makes the tick show it.
    clock->ClockRefresh();
    EXPECT_EQ(caption("lblPANECLOCK"), "13:07:09 PM ");
    // The clock follows on its own too, from the event loop, without waiting for a second.
    storeStyle("Style-24Hour", "0");
    QCoreApplication::processEvents();
    EXPECT_EQ(caption("lblPANECLOCK"), "1:07:09 PM ");
}

TEST_F(ClockWindowTest, WakesOnTheSecondOrTheMinuteAndNeverWhileHidden)
{
    auto* tick = clock->control<Timer>("tmrCLOCK");
    EXPECT_EQ(tick->nextTickIn(), -1) << "loaded, not shown";
    now = QDateTime(QDate(2026, 12, 13), QTime(13, 7, 9, 400));
    QElapsedTimer sinceShow;
    sinceShow.start();
    open();
    // Real time passes while the show is handled: what is left and what passed make up
    // the rest of the second.
    const qint64 left = tick->nextTickIn(), passed = sinceShow.elapsed();
    EXPECT_GT(left + passed, 500);
    EXPECT_LE(left, 600);

    // Without seconds it wakes at the next minute.
    storeStyle("Style-secs-show", "0");
    QCoreApplication::processEvents();
    EXPECT_GT(tick->nextTickIn(), 50'000);
    EXPECT_LE(tick->nextTickIn(), 50'600);

    // A tick with nothing new reads no setting.
    now = now.addSecs(1);
    const quint64 reads = SettingsChanges::reads();
    clock->ClockRefresh();
    EXPECT_EQ(SettingsChanges::reads(), reads);

    clock->Hide();
    EXPECT_EQ(tick->nextTickIn(), -1);
    storeStyle("Style-modern", "0");
    QCoreApplication::processEvents();
    EXPECT_EQ(tick->nextTickIn(), -1);
    EXPECT_EQ(caption("lblPANECLOCK"), "13:07") << "a hidden clock shows nothing new";
    clock->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(caption("lblPANECLOCK"), "13:07 PM ");
}

TEST_F(ClockWindowTest, LayoutAtTheDefaultSize)
{
    open();
    clock->Move(0, 0, 4500, 2500);
    ASSERT_EQ(clock->ScaleWidth(), 4500);
    auto* time = clock->control<Label>("lblPANECLOCK");
    EXPECT_EQ(time->FontSize(), 62);
    EXPECT_EQ(clock->control<Label>("lblBARDATE")->FontSize(), 9);
    for (const char* button : {"lblSETTINGS", "lblALARM"}) {
        auto* label = clock->control<Label>(QString::fromLatin1(button));
        EXPECT_NEAR(label->FontSize(), 16.7, 0.01) << button;
        EXPECT_NEAR(label->Width(), 380, 15) << button;
    }
    EXPECT_NEAR(clock->control("lblSETTINGS")->Left(), 4060, 15);
    EXPECT_NEAR(clock->control("lblALARM")->Left(), 3590, 15);
    EXPECT_NEAR(clock->control("lblSTRETCH")->Left(), 4170, 15);
    // The time's font follows the style at the next tick.
    storeStyle("Style-modern", "0");
    at(QTime(10, 0));
    EXPECT_EQ(time->FontSize(), 31);
    for (const char* name : {"Style-secs-show", "Style-ampm-show", "Style-24Hour"})
        storeStyle(name, "0");
    at(QTime(10, 0, 1));
    EXPECT_EQ(time->FontSize(), 53);
}

TEST_F(ClockWindowTest, EighteenTicksInASecondWriteEachCaptionAtMostOnce)
{
    open();
    at(QTime(13, 7, 9, 500));
    // Every paint asked for so far is delivered before the count starts.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    PaintCounter counter;
    const char* labels[] = {"lblPANECLOCK", "lblSECS", "lblSTYLE", "lblBARDATE"};
    for (const char* label : labels)
        clock->control(QString::fromLatin1(label))->installEventFilter(&counter);
    for (int i = 0; i < 18; ++i) {
        now = now.addMSecs(55);
        clock->ClockRefresh();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(caption("lblSECS"), "10");
    EXPECT_EQ(counter.paints[clock->control("lblSECS")], 1);
    for (const char* label : labels)
        EXPECT_LE(counter.paints[clock->control(QString::fromLatin1(label))], 1) << label;
    EXPECT_EQ(counter.paints[clock->control("lblPANECLOCK")], 0);
    EXPECT_EQ(counter.paints[clock->control("lblBARDATE")], 0);
}

TEST_F(ClockWindowTest, HiddenItDoesNothingAndShownItCatchesUpAtOnce)
{
    open();
    at(QTime(8, 0));
    clock->Hide();
    now = QDateTime(QDate(2026, 12, 13), QTime(9, 15));
    clock->ClockRefresh();
    EXPECT_EQ(caption("lblPANECLOCK"), "08:00");
    clock->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(caption("lblPANECLOCK"), "09:15");
}

TEST_F(ClockWindowTest, AWindowShrunkToNothingKeepsItsControlsQuietly)
{
    open();
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    clock->Move(0, 0, 15, 15);
    at(QTime(11, 11));
    // Held at the least size at which its texts fit.
    EXPECT_EQ(clock->size(), clock->minimumSize());
    EXPECT_GE(clock->control<Label>("lblPANECLOCK")->FontSize(), 1);
}

// After the window grows or shrinks, each bar glyph's label is as tall as its caption in
// the glyph's new font, and it stays inside the bar.
TEST_F(ClockWindowTest, BarGlyphsFitAfterEverySizeChange)
{
    const struct {
        double width, height;
    } sizes[] = {{4500, 2505}, {9000, 4500}, {4500, 2505}, {13500, 6000}};
    open();
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.width);
        clock->Move(0, 0, s.width, s.height);
        QCoreApplication::processEvents();  // the events of the new size
        const double bar = clock->control("pfrBAR")->Height();
        for (const char* button : {"lblSETTINGS", "lblALARM"}) {
            auto* label = clock->control<Label>(QString::fromLatin1(button));
            const double captionHeight = QFontMetricsF(label->font()).height() * Twips::perPixelY();
            EXPECT_GE(label->Height(), captionHeight) << button;
            EXPECT_GE(label->Top() + label->Height() / 2, bar * 0.3) << button;
            EXPECT_LE(label->Top() + label->Height() / 2, bar * 0.7) << button;
        }
    }
}

// The widest seconds, date and times are measured once for the clock's faces, style and
// locale, and kept: a later show or paint takes them as they are, a clock made afresh (a
// later run) takes those kept under its key without measuring, and a face of its own for
// the date measures them again.
TEST_F(ClockWindowTest, TheWidestTextsAreMeasuredOnceAndKept)
{
    KeptMeasures measures;
    std::map<QString, QString>& kept = measures.kept;
    const int& measured = measures.measured;
    const auto statesText = [this] {
        QStringList texts;
        for (const Form::CaptionState& state : clock->captionStatesThisTurn())
            for (const Form::CaptionTaken& taken : state)
                texts.append(taken.label + QLatin1Char('=') + taken.caption);
        return texts;
    };
    // A clock made afresh, as a run makes it.
    const auto fresh = [this] {
        unloadEverything();
        FormRegistry::destroyAll();
        clock = form<falc_IDX>();
        open();
    };
    fresh();
    const QStringList measuredStates = statesText();
    ASSERT_FALSE(measuredStates.isEmpty());
    clock->Hide();
    open();
    QCoreApplication::processEvents();  // a later turn lists the states again
    EXPECT_EQ(statesText(), measuredStates);
    EXPECT_EQ(measured, 1);

    fresh();
    EXPECT_EQ(statesText(), measuredStates);
    EXPECT_EQ(measured, 1) << "measured again although kept";

    // Another date kept under the same key is taken as it stands.
    ASSERT_EQ(kept.size(), 1u);
    QStringList picks = kept.begin()->second.split(QLatin1Char(','));
    ASSERT_EQ(picks.size(), 7);
    const int day = picks[2].toInt() == 5 ? 6 : 5;
    picks[2] = QString::number(day);
    kept.begin()->second = picks.join(QLatin1Char(','));
    fresh();
    const QString date =
        ClockTextsGet(QDateTime(QDate(2026, 1, 1).addDays(day), QTime(12, 0)), ClockStyleRead(), DateTimeFormat()).date;
    EXPECT_TRUE(statesText().contains(QStringLiteral("lblBARDATE=") + date)) << statesText().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(measured, 1);

    // A face of its own for the date: measured for it.
    auto* dateLabel = clock->control<Label>(QStringLiteral("lblBARDATE"));
    QFont face = dateLabel->font();
    face.setFamily(face.family() == QLatin1String("DejaVu Serif") ? QStringLiteral("DejaVu Sans Mono")
                                                                  : QStringLiteral("DejaVu Serif"));
    dateLabel->setFont(face);
    QCoreApplication::processEvents();
    statesText();
    EXPECT_EQ(measured, 2);
    FormLeastSizesKeep({});
}
