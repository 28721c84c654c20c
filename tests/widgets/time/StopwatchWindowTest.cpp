#include "../WidgetStandInChecks.h"

#include "support/QtPrinters.h"
#include "platform/BootClock.h"
#include "theme/WidgetTheme.h"
#include "widgets/time/fstw_IDX.h"

using namespace tess;
using namespace tess::test;

namespace {

// The stopwatch shown in the default theme, on a clock the test moves.
class StopwatchWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ThemeSettings = ThemeSettingsDefaults();
        BootClockSet([this] { return now; });
        stopwatch = form<fstw_IDX>();
        stopwatch->Show();
        start = stopwatch->control<Label>("lblSTART");
        stop = stopwatch->control<Label>("lblSTOP");
        tick = stopwatch->control<Timer>("tmrSTOPWATCH");
    }
    void TearDown() override
    {
        unloadEverything();
        BootClockSet({});
        ThemeSettings = {};
    }
    // The clock moves on by ms, then the tick comes.
    void tickAfter(qint64 ms)
    {
        now += ms;
        stopwatch->tmrSTOPWATCH_Timer();
    }

    qint64 now = 1'000'000;
    fstw_IDX* stopwatch = nullptr;
    Label* start = nullptr;
    Label* stop = nullptr;
    Timer* tick = nullptr;
};

}  // namespace

TEST_F(StopwatchWindowTest, CountsByTheClockNotByTheTicks)
{
    EXPECT_EQ(stopwatch->shownText(), "00:00.00");
    EXPECT_EQ(start->Caption(), " Start ");
    EXPECT_FALSE(tick->Enabled());

    clickOn(start);
    EXPECT_TRUE(tick->Enabled());
    for (int i = 0; i < 10; ++i)
        tickAfter(100);
    EXPECT_EQ(stopwatch->shownText(), "00:01.00");
    // A tick 2.5 s late shows the time run, not one tenth more.
    tickAfter(2500);
    EXPECT_EQ(stopwatch->shownText(), "00:03.30");
    // Between tenths nothing changes.
    tickAfter(99);
    EXPECT_EQ(stopwatch->shownText(), "00:03.30");
}

TEST_F(StopwatchWindowTest, PauseResumeResetAndStop)
{
    clickOn(start);
    EXPECT_EQ(start->Caption(), " Pause ");
    EXPECT_FALSE(stop->isVisibleTo(stopwatch));   // no reset while running
    now += 1950;
    clickOn(start);   // Pause at 1.95 s
    EXPECT_EQ(start->Caption(), " Resume ");
    EXPECT_EQ(stop->Caption(), " Reset ");
    EXPECT_TRUE(stop->isVisibleTo(stopwatch));
    EXPECT_FALSE(tick->Enabled());
    EXPECT_EQ(stopwatch->shownText(), "00:01.54");
    now += 60'000;
    EXPECT_EQ(stopwatch->shownText(), "00:01.54");

    // Resume keeps the 50 ms past the tenth: 0.05 s more shows the next tenth.
    clickOn(start);
    tickAfter(50);
    EXPECT_EQ(stopwatch->shownText(), "00:02.00");
    clickOn(start);
    clickOn(stop);   // Reset
    EXPECT_EQ(stopwatch->shownText(), "00:00.00");
    EXPECT_EQ(start->Caption(), " Start ");
    EXPECT_EQ(stop->Caption(), " Stop ");
    clickOn(stop);   // Stop while ready
    EXPECT_EQ(stopwatch->shownText(), "00:00.00");
    EXPECT_EQ(stopwatch->count().state(), StopwatchCount::State::Ready);
}

TEST_F(StopwatchWindowTest, LayoutAtTheDefaultSize)
{
    stopwatch->Move(0, 0, 4500, 2500);
    ASSERT_EQ(stopwatch->ScaleWidth(), 4500);
    PictureBox* body = stopwatch->control<PictureBox>("pfrPANEL");
    EXPECT_EQ(body->FontSize(), 47);
    Line* shadow = stopwatch->control<Line>("lneSHAD");
    Line* light = stopwatch->control<Line>("lneLIGHT");
    EXPECT_EQ(shadow->Y1(), stopwatch->ScaleHeight() / 5 - 15);
    EXPECT_EQ(light->Y1(), stopwatch->ScaleHeight() / 5 + 777);
    // The body ends 30 twips above the window's bottom (to the pixel).
    EXPECT_NEAR(body->Top() + body->Height(), 2500 - 30, 15);
}

TEST_F(StopwatchWindowTest, ATickRepaintsOnlyTheTextOverTheKeptGradient)
{
    PictureBox* body = stopwatch->control<PictureBox>("pfrPANEL");
    const QImage before = body->image().copy();
    clickOn(start);
    tickAfter(1000);
    const QImage after = body->image();
    // The corners keep the gradient; the middle shows the new text.
    const QPoint corners[] = {{2, 2}, {after.width() - 3, 2}, {2, after.height() - 3}};
    for (QPoint p : corners)
        EXPECT_EQ(after.pixel(p), before.pixel(p));
    EXPECT_NE(after, before);

    // Printing 0 again gives back the very picture of the start.
    clickOn(start);
    clickOn(stop);
    EXPECT_EQ(body->image(), before);
}

// A tick prints only from the first changed character on; whatever changed (one digit, a
// carry through every digit, a longer or a shorter text), the picture is the one a whole
// print of the same time gives.
TEST_F(StopwatchWindowTest, PrintingFromTheChangedCharacterMatchesAWholePrint)
{
    PictureBox* body = stopwatch->control<PictureBox>("pfrPANEL");
    clickOn(start);
    struct Step {
        qint64 after;
        const char* shown;
    };
    const Step steps[] = {{100, "00:00.06"},     {900, "00:01.00"},      {58'900, "00:59.54"},
                          {100, "01:00.00"},     {5'939'900, "99:59.54"}, {100, "100:00.00"},
                          {1'100, "100:01.06"}};
    for (const Step& step : steps) {
        tickAfter(step.after);
        ASSERT_EQ(stopwatch->shownText(), step.shown);
        const QImage ticked = body->image().copy();
        WidgetThemeApply(stopwatch);   // the gradient painted anew and the whole time printed
        EXPECT_EQ(ticked, body->image()) << step.shown;
    }
    // Back to a shorter text: Reset clears the longer one's last characters.
    tickAfter(100);
    clickOn(start);
    clickOn(stop);
    ASSERT_EQ(stopwatch->shownText(), "00:00.00");
    const QImage reset = body->image().copy();
    WidgetThemeApply(stopwatch);
    EXPECT_EQ(reset, body->image());
}

// The tick paints before it returns, and only the changed characters: a new tenth repaints
// less than a third of the printed time.
TEST_F(StopwatchWindowTest, ATickPaintsTheChangedCharactersAtOnce)
{
    PictureBox* body = stopwatch->control<PictureBox>("pfrPANEL");
    clickOn(start);
    tickAfter(1000);
    QApplication::processEvents();
    struct PaintRects : QObject {
        QList<QRect> rects;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                rects << static_cast<QPaintEvent*>(event)->rect();
            return false;
        }
    } painted;
    body->installEventFilter(&painted);
    tickAfter(100);
    body->removeEventFilter(&painted);
    ASSERT_EQ(stopwatch->shownText(), "00:01.06");
    ASSERT_EQ(painted.rects.size(), 1);
    const int textWidth = QFontMetrics(body->font()).horizontalAdvance(QStringLiteral("00:01.06"));
    EXPECT_LT(painted.rects[0].width(), textWidth / 3);
}

// Stretched to the screen and back while it runs, the body shows the live time alone:
// nothing printed before the stretch stays beneath it, through Pause and Reset.
TEST_F(StopwatchWindowTest, StretchedAndBackTheBodyIsDrawnWhole)
{
    PictureBox* body = stopwatch->control<PictureBox>("pfrPANEL");
    const QImage ready = body->image().copy();
    clickOn(start);
    tickAfter(14'540);
    WidgetStretchToggle(stopwatch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopwatch->WindowState() == 2; }, 10000));
    tickAfter(500);
    WidgetStretchToggle(stopwatch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopwatch->WindowState() == 0; }, 10000));
    QApplication::processEvents();
    tickAfter(500);
    ASSERT_EQ(stopwatch->shownText(), "00:15.30");
    const QImage running = body->image().copy();
    WidgetThemeApply(stopwatch);   // the gradient painted anew and the time printed once
    EXPECT_EQ(running, body->image());

    clickOn(start);
    clickOn(stop);
    ASSERT_EQ(stopwatch->shownText(), "00:00.00");
    EXPECT_EQ(body->image(), ready);
}

TEST_F(StopwatchWindowTest, ANewThemeFontShowsAtOnce)
{
    PictureBox* body = stopwatch->control<PictureBox>("pfrPANEL");
    ThemeSettings.PanelFont = QStringLiteral("Courier New");
    WidgetThemeApply(stopwatch);
    EXPECT_EQ(body->FontName(), "Courier New");
    const QImage once = body->image().copy();
    // Themed again with the same font, the picture is the same: the first already used it.
    WidgetThemeApply(stopwatch);
    EXPECT_EQ(body->image(), once);
}

TEST_F(StopwatchWindowTest, HiddenItDoesNotTick)
{
    clickOn(start);
    stopwatch->Hide();
    EXPECT_FALSE(tick->Enabled());
    now += 5000;
    stopwatch->Show();
    EXPECT_TRUE(tick->Enabled());
    EXPECT_EQ(stopwatch->shownText(), "00:05.00");
}
