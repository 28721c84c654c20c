/*
 * Tests the countdown window from end to end: each test opens it through the fixture and drives it
 * with clicks, Tab and typed keys. The fixture moves a fake boot clock and then calls the timer
 * handler directly, so the count follows the clock and not real time. Every message number and its
 * owner window is recorded, and an optional hook runs while a message is up, so a test can act
 * inside that moment. Durations go through the registry under the window's Details key: store()
 * before open() sets the starting duration, and stored() checks what leaving a field wrote.
 */
#include "../WidgetStandInChecks.h"

#include "support/QtPrinters.h"
#include "core/mlib_MSG.h"
#include "platform/BootClock.h"
#include "platform/SoundPlayer.h"
#include "widgets/time/ftim_IDX.h"

#include <QLineEdit>

using namespace tess;
using namespace tess::test;
using State = CountdownRun::State;

namespace {

// Reads the named value from the window's Details key, with "(none)" as the fallback text, so a
// value never written differs from an empty one.
QString stored(const char* name)
{
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + QStringLiteral("ftim_IDX\\Details"),
                            QString::fromLatin1(name), QStringLiteral("(none)"));
}

// Writes under the same key; tests call it before open() so the window loads that duration.
void store(const char* name, const QString& text)
{
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + QStringLiteral("ftim_IDX\\Details"),
                     QString::fromLatin1(name), text);
}

// The countdown shown in the default theme, on a clock the test moves, with a recording
// message box and no sound output.
class CountdownWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The default theme fixes the sizes that LayoutAtTheDefaultSize checks, such as the field
        // font size of 40.
        ThemeSettings = ThemeSettingsDefaults();
        SoundPlayer::setOutputForTesting(SoundPlayer::Output::None);
        // The clock lambda captures this, so TearDown must clear it before the fixture goes away.
        BootClockSet([this] { return now; });
        // Both callbacks capture this, and the previous calls are kept so TearDown can put them
        // back. Every question box answers 2.
        previousBox = MessageBoxInstall({[this](int n, const QString&, QWidget* owner) {
                                             messages.push_back(n);
                                             owners.push_back(owner);
                                             // onMessage is empty unless a test needs to act while
                                             // the bell message is up.
                                             if (onMessage)
                                                 onMessage();
                                         },
                                         [](int, QWidget*, const QString&, const QString&) { return 2; }});
    }
    void TearDown() override
    {
        // Windows are unloaded first, while the test clock and the recording box are still
        // installed.
        unloadEverything();
        MessageBoxInstall(previousBox);
        BootClockSet({});
        SoundPlayer::setOutputForTesting(SoundPlayer::Output::Detect);
        ThemeSettings = {};
    }
    void open()
    {
        // Controls are looked up only after Show and activation, so each test sees the window as a
        // user would.
        timer = form<ftim_IDX>();
        timer->Show();
        // As on a desktop, the window is active (its first field focused) before a click.
        ASSERT_TRUE(activate(timer));
        start = timer->control<Label>("lblBTNSTART");
        stop = timer->control<Label>("lblBTNSTOP");
        tick = timer->control<Timer>("tmrSTARTPLAY");
    }
    // Joins the three fields; the default duration gives "00:02:00".
    QString shown()
    {
        return timer->control<TextBox>("txtHRS")->Text() + ':' + timer->control<TextBox>("txtMIN")->Text() + ':'
               + timer->control<TextBox>("txtSECS")->Text();
    }
    // The clock moves on by ms, then the tick comes.
    void tickAfter(qint64 ms)
    {
        // The handler is called directly, so a late or missed tick is a large ms. For example,
        // tickAfter(30'400) makes one tick see 30.4 s.
        now += ms;
        timer->tmrSTARTPLAY_Timer();
    }
    // A field is clicked into, given the text (past the typing limit, as pasted or stored
    // text may be) and left with Tab.
    void typeInto(const char* field, const QString& text)
    {
        enter(field);
        // setText gets past the two-character typing limit that TypingIsLimitedButStoredTextIsNot
        // checks.
        timer->control<TextBox>(QString::fromLatin1(field))->setText(text);
        typeKey(Qt::Key_Tab);
    }
    // A click into the field gives it the keyboard focus.
    void enter(const char* field)
    {
        auto* box = timer->control<TextBox>(QString::fromLatin1(field));
        // Activation is asserted before the click, so a focus failure shows up here and not as a
        // wrong value later.
        ASSERT_TRUE(activate(timer));
        clickOn(box);
        ASSERT_TRUE(box->findChild<QLineEdit*>()->hasFocus()) << field;
    }

    // The clock starts well above zero, and tests only ever move it forward.
    qint64 now = 5'000'000;
    std::vector<int> messages;
    std::vector<QWidget*> owners;
    std::function<void()> onMessage;
    MessageBoxCalls previousBox;
    ftim_IDX* timer = nullptr;
    Label* start = nullptr;
    Label* stop = nullptr;
    Timer* tick = nullptr;
};

}  // namespace

TEST_F(CountdownWindowTest, RunsDownTheDefaultTwoMinutesRingsOnceAndIsReadyAgain)
{
    open();
    // The default duration is two minutes, and the tick stays off until Start.
    EXPECT_EQ(shown(), "00:02:00");
    EXPECT_EQ(start->Caption(), " Start ");
    EXPECT_EQ(stop->Caption(), " Stop ");
    EXPECT_FALSE(tick->Enabled());

    clickOn(start);
    EXPECT_EQ(start->Caption(), " Pause ");
    EXPECT_TRUE(tick->Enabled());
    EXPECT_EQ(tick->Interval(), 1000);
    tickAfter(1000);
    EXPECT_EQ(shown(), "00:01:59");
    // One tick plus 119 more is 120 s, which reaches 00:00:00 without ringing. Only the tick after
    // zero rings.
    for (int i = 1; i < 120; ++i)
        tickAfter(1000);
    EXPECT_EQ(shown(), "00:00:00");
    EXPECT_TRUE(messages.empty());

    // While the message shows, the tick is off and the buttons do nothing.
    onMessage = [this] {
        // Clicks and a tick made inside the message must leave the window in Ending.
        EXPECT_FALSE(tick->Enabled());
        EXPECT_EQ(timer->state(), State::Ending);
        clickOn(start);
        clickOn(stop);
        tickAfter(1000);
        EXPECT_EQ(timer->state(), State::Ending);
    };
    tickAfter(1000);
    // Message 4 is raised once, owned by the countdown window. Afterwards the window is back in
    // Ready with the full duration.
    EXPECT_EQ(messages, std::vector<int>{4});
    EXPECT_EQ(owners, std::vector<QWidget*>{timer});
    EXPECT_EQ(timer->state(), State::Ready);
    EXPECT_EQ(shown(), "00:02:00");
    EXPECT_EQ(start->Caption(), " Start ");
    EXPECT_EQ(stop->Caption(), " Stop ");
    EXPECT_FALSE(tick->Enabled());
}

TEST_F(CountdownWindowTest, MissedTicksAreCaughtUpAndPastZeroTheBellComesAtOnce)
{
    open();
    clickOn(start);
    // 30.4 s late: 120 - 30 = 90 s shows as 00:01:30, and the 0.4 s is carried. 600 ms more
    // completes the 31st second.
    tickAfter(30'400);
    EXPECT_EQ(shown(), "00:01:30");
    tickAfter(600);
    EXPECT_EQ(shown(), "00:01:29");
    EXPECT_TRUE(messages.empty());
    // A jump well past zero rings on that same tick; no tick at zero is needed.
    tickAfter(300'000);
    EXPECT_EQ(messages, std::vector<int>{4});
    EXPECT_EQ(shown(), "00:02:00");
}

TEST_F(CountdownWindowTest, StartWithNothingToCountDoesNothing)
{
    // A stored zero minutes with the default zero hours and seconds gives nothing to count.
    store("Timer-Interval-mins", QStringLiteral("0"));
    open();
    EXPECT_EQ(shown(), "00:00:00");
    clickOn(start);
    EXPECT_EQ(timer->state(), State::Ready);
    EXPECT_EQ(start->Caption(), " Start ");
    EXPECT_FALSE(tick->Enabled());
}

TEST_F(CountdownWindowTest, TheStoreStepKeepsTheRawTextAndShowsNumbers)
{
    open();
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"5", "05"}, {"ab", "00"}, {"123", "123"}, {"-5", "00"}, {"7.8", "07"}};
    for (const auto& c : cases) {
        typeInto("txtMIN", QString::fromLatin1(c.typed));
        EXPECT_EQ(timer->control<TextBox>("txtMIN")->Text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(stored("Timer-Interval-mins"), QString::fromLatin1(c.typed));
    }
    // Leaving the minutes field also stores the other two fields as they are shown.
    EXPECT_EQ(stored("Timer-Interval-hrs"), "00");
    EXPECT_EQ(stored("Timer-Interval-secs"), "00");
}

TEST_F(CountdownWindowTest, FiveTypedMinutesCountFiveMinutesAndComeBackAsStored)
{
    open();
    // Typed, then Start: the field being edited is stored first.
    enter("txtMIN");
    // Start is clicked while the minutes field still has the focus, so the click must store the
    // typed "5" first.
    typeText(QStringLiteral("5"));
    clickOn(start);
    // 5 minutes is 300 s, so 299 s later one second is left.
    tickAfter(299'000);
    EXPECT_EQ(shown(), "00:00:01");
    // Pause keeps the rest, Resume starts a fresh second, Reset shows the stored duration.
    now += 500;
    clickOn(start);
    EXPECT_EQ(start->Caption(), " Resume ");
    EXPECT_EQ(stop->Caption(), " Reset ");
    now += 10'000;
    clickOn(start);
    tickAfter(999);
    EXPECT_EQ(shown(), "00:00:01");
    tickAfter(1);
    EXPECT_EQ(shown(), "00:00:00");
    clickOn(stop);   // Stop while running pauses
    EXPECT_EQ(timer->state(), State::Paused);
    clickOn(stop);   // Reset
    EXPECT_EQ(shown(), "00:05:00");
    EXPECT_EQ(stored("Timer-Interval-mins"), "5");
    EXPECT_TRUE(messages.empty());

    // The next opening starts from the stored duration.
    timer->Unload();
    // Reopening reads the stored "5", not the time left.
    open();
    EXPECT_EQ(shown(), "00:05:00");
}

TEST_F(CountdownWindowTest, AFieldLeftDuringARunStoresTheTimeLeftAndEditsCountOn)
{
    open();
    clickOn(start);
    // 30 s into the default two minutes, 01:30 is left. Leaving a field stores that time left as
    // "01" and "30".
    tickAfter(30'000);
    enter("txtMIN");
    typeKey(Qt::Key_Tab);
    EXPECT_EQ(stored("Timer-Interval-mins"), "01");
    EXPECT_EQ(stored("Timer-Interval-secs"), "30");
    // Seconds typed as 75 count 74, 73 ... before a minute is borrowed.
    timer->control<TextBox>("txtSECS")->setText(QStringLiteral("75"));
    tickAfter(1000);
    EXPECT_EQ(shown(), "00:01:74");
}

TEST_F(CountdownWindowTest, TypingIsLimitedButStoredTextIsNot)
{
    // A stored 100 hours shows all three digits, even though typing allows only two.
    store("Timer-Interval-hrs", QStringLiteral("100"));
    open();
    auto* hours = timer->control<TextBox>("txtHRS");
    EXPECT_EQ(hours->Text(), "100");
    auto* line = hours->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    line->setCursorPosition(3);
    // At the limit a typed 7 is refused, Backspace leaves 10, and replacing the selection with 456
    // keeps 45.
    QTest::keyClicks(line, "7");
    EXPECT_EQ(hours->Text(), "100");
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(hours->Text(), "10");
    line->selectAll();
    QTest::keyClicks(line, "456");
    EXPECT_EQ(hours->Text(), "45");
}

TEST_F(CountdownWindowTest, ClosedWhileRingingItGetsNothingMore)
{
    // A one-second run, so a 2000 ms tick passes zero and rings.
    store("Timer-Interval-mins", QStringLiteral("0"));
    store("Timer-Interval-secs", QStringLiteral("1"));
    open();
    clickOn(start);
    // Unloading inside the message must end the run with exactly one message and leave the window
    // unloaded.
    onMessage = [this] { timer->Unload(); };
    tickAfter(2000);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(timer->isLoaded());
}

TEST_F(CountdownWindowTest, HiddenItWakesOnlyForTheEnd)
{
    open();
    clickOn(start);
    tickAfter(1000);
    timer->Hide();
    // Hidden, the tick stays on with a long interval so it wakes only for the end.
    EXPECT_TRUE(tick->Enabled());
    EXPECT_EQ(tick->Interval(), 120'000);
    // 1 s + 119 s is the whole two minutes. Showing the window restores the 1 s tick, and the
    // display catches up from the clock.
    now += 119'000;
    timer->Show();
    EXPECT_EQ(shown(), "00:00:00");
    EXPECT_EQ(tick->Interval(), 1000);
}

TEST_F(CountdownWindowTest, LayoutAtTheDefaultSize)
{
    open();
    // 4500 twips is the default width. The tolerance of 15 twips is one pixel at 96 dpi.
    timer->Move(0, 0, 4500, 2500);
    ASSERT_EQ(timer->ScaleWidth(), 4500);
    for (const char* field : {"txtHRS", "txtMIN", "txtSECS"}) {
        auto* box = timer->control<TextBox>(QString::fromLatin1(field));
        EXPECT_EQ(box->FontSize(), 40) << field;
        EXPECT_EQ(box->Width(), box->Height()) << field;
    }
    auto* minutes = timer->control<TextBox>("txtMIN");
    // The minutes field is centred on the window: 4500 / 2 = 2250.
    EXPECT_NEAR(minutes->Left() + minutes->Width() / 2, 2250, 15);
    EXPECT_EQ(timer->control<Line>("lneSHAD")->Y1(), timer->ScaleHeight() / 5 - 15);
    EXPECT_EQ(timer->control<Line>("lneLIGHT")->Y1(), timer->ScaleHeight() / 5 + 777);
}

TEST_F(CountdownWindowTest, AClickIntoAFieldThenADigitReplacesItsValue)
{
    open();
    // The first click into a field that lacks the focus makes the next digit replace the whole
    // value.
    ASSERT_TRUE(activate(timer));
    for (const char* name : {"txtMIN", "txtSECS"}) {
        auto* field = timer->control<TextBox>(name)->findChild<QLineEdit*>();
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 3, field->height() / 2));
        ASSERT_TRUE(field->hasFocus()) << name;
        QTest::keyClick(field, Qt::Key_5);
        EXPECT_EQ(field->text(), "5") << name;
    }
    // The minutes field lost the focus to the seconds field: its value was stored.
    EXPECT_EQ(stored("Timer-Interval-mins"), "5");

    // A click into the field that has the focus places the caret as usual.
    auto* seconds = timer->control<TextBox>("txtSECS")->findChild<QLineEdit*>();
    // A second click into the focused field puts the caret at the end, so 7 is appended to give
    // "57".
    QTest::mouseClick(seconds, Qt::LeftButton, {}, QPoint(seconds->width() - 3, seconds->height() / 2));
    QTest::keyClick(seconds, Qt::Key_7);
    EXPECT_EQ(seconds->text(), "57");
}
