/*
 * Exercises the calculator widget window. The first three tests run shared widget checks against
 * one expectation. The keys tests show the window in the default theme and drive it with real
 * mouse events. They read the results back from label captions, the engine's display, control
 * geometry and colours, and the memory value stored under the current user's registry key. SetUp
 * waits for the window to be exposed before any click, and TearDown unloads every form and clears
 * the hovered button and theme settings so that each test starts fresh.
 */
#include "../WidgetStandInChecks.h"

#include "support/QtPrinters.h"
#include "core/Numbers.h"
#include "theme/BarButtonLooks.h"
#include "theme/ColorBlend.h"
#include "theme/WidgetTheme.h"
#include "widgets/calculator/fclc_IDX.h"

#include <QCursor>

using namespace tess;
using namespace tess::test;

namespace {

// The single expectation that the frame, theme and dashboard checks below are all run against.
const WidgetExpectation kCalculator{"fclc_IDX", 1, kWidgetSizeSmall, true};

// Fixture for the shared checks: it only creates the window and unloads every form afterwards.
class CalculatorWindowTest : public ::testing::Test {
protected:
    void SetUp() override { form<fclc_IDX>(); }  // links the window class in
    void TearDown() override { unloadEverything(); }
};

}  // namespace

TEST_F(CalculatorWindowTest, CarriesTheWidgetFrame) { expectWidgetFrame(kCalculator); }

TEST_F(CalculatorWindowTest, IsThemedAndRecordsItsActivation) { expectThemedAndActivated(kCalculator); }

TEST_F(CalculatorWindowTest, IsOpenedAndClosedByTheDashboard) { expectOpenedAndClosedByTheDashboard(kCalculator); }

namespace {

// The calculator shown in the default theme, its keys clicked with the mouse.
class CalculatorKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Default theme first, so the colours and fonts compared later come from known settings.
        ThemeSettings = ThemeSettingsDefaults();
        calculator = form<fclc_IDX>();
        calculator->Show();
        // Clicks sent before the window is exposed could miss it, so wait up to ten seconds.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(calculator, 10000));
    }
    void TearDown() override
    {
        unloadEverything();
        // Cleared so that a key remembered from this test's hovering does not carry into the next
        // test.
        LastHoveredButton = nullptr;
        ThemeSettings = {};
    }

    // Clicks the keys of a space-separated list of captions.
    void click(const char* keys)
    {
        // Doubled spaces are harmless because of SkipEmptyParts; each caption must name a key, and
        // an unknown one fails the test with the caption printed.
        for (const QString& caption : QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts)) {
            const std::optional<CalculatorKey> key = CalculatorKeyFind(caption);
            ASSERT_TRUE(key.has_value()) << caption.toStdString();
            // The click lands a few units inside the key's label, so the event reaches the label
            // itself.
            QTest::mouseClick(calculator->keyLabel(*key), Qt::LeftButton, {}, QPoint(3, 3));
        }
    }
    QString caption(const char* label) { return calculator->control<Label>(label)->Caption(); }

    fclc_IDX* calculator = nullptr;
};

// Reads the memory value the calculator stored; the "(none)" default tells a missing value apart
// from an empty one.
QString storedMemory()
{
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + "fclc_IDX\\Details", "Memory", "(none)");
}

}  // namespace

TEST_F(CalculatorKeysTest, ClickedKeysReachTheEngineAndTheBand)
{
    // Each case clicks its keys in order, then compares the number line, the engine's display, the
    // pending-operator line and the memory line with the expected texts.
    struct Case {
        const char* keys;
        const char* display;
        const char* function;
        const char* memory;
    };
    // For example, "2 + 3 x" completes the addition and leaves x pending, so 5.0 shows with x on
    // the function line. "9 M+ C 9 M+ MR" adds 9 to memory twice and recalls 18. A leading point
    // reads as 0.1 and 0.2, giving 0.3.
    const Case cases[] = {
        {"2 + 3 x", "5.0", "x", ""},
        {"2 + 3 x 4 =", "20.0", "", ""},
        {"1 0 \u00F7 4 =", "2.5", "", ""},
        {"1 2 . 5 MS C", "0", "", "12.5"},
        {"7 - 2 DEL", "", "", ""},
        {"9 M+ C 9 M+ MR", "18", "", "18"},
        {". 1 + . 2 =", "0.3", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        calculator->Unload();   // every case on a newly opened calculator with an empty memory
        // The stored memory must be emptied before Show, because Unload stores the memory and Show
        // would otherwise load the previous case's value back.
        RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "fclc_IDX\\Details", "Memory", "");
        calculator->Show();
        // MC clears any memory the engine itself still holds.
        click("MC");
        click(c.keys);
        EXPECT_EQ(caption("lblDISPLAYNO"), QString::fromUtf8(c.display));
        // The engine and the number label must agree.
        EXPECT_EQ(calculator->engine().Display(), QString::fromUtf8(c.display));
        EXPECT_EQ(caption("lblDISPLAYFUNC"), QString::fromUtf8(c.function));
        EXPECT_EQ(caption("lblDISPLAYMEM"), QString::fromUtf8(c.memory));
    }
}

TEST_F(CalculatorKeysTest, MemoryLineClickRecallsAndADoubleClickIsOnePress)
{
    click("4 2 MS C");
    // Clicking the memory line acts like MR: 42 comes back after C cleared the entry.
    QTest::mouseClick(calculator->control<Label>("lblDISPLAYMEM"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(caption("lblDISPLAYNO"), "42");

    click("C");
    Label* seven = calculator->keyLabel(CalculatorKey::Digit7);
    QTest::mouseClick(seven, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseDClick(seven, Qt::LeftButton, {}, QPoint(3, 3));
    // A click followed by a double click must leave a single 7, not one digit per mouse event.
    EXPECT_EQ(caption("lblDISPLAYNO"), "7");
}

TEST_F(CalculatorKeysTest, MemoryIsKeptAcrossRunsAndTheEntryIsNot)
{
    // Leaves memory at 12.5, with the entry 5 and a pending + unfinished.
    click("1 2 . 5 MS 5 +");
    // Unload writes the memory to the registry, as the read-back below shows.
    ASSERT_TRUE(calculator->Unload());
    EXPECT_EQ(storedMemory(), "12.5");

    calculator->Show();
    EXPECT_EQ(caption("lblDISPLAYMEM"), "12.5");
    // Neither the entry nor the pending + is restored; only the memory is.
    EXPECT_EQ(caption("lblDISPLAYNO"), "0");
    EXPECT_EQ(caption("lblDISPLAYFUNC"), "");
    click("MR");
    EXPECT_EQ(caption("lblDISPLAYNO"), "12.5");

    // An emptied memory is stored empty and opens empty.
    click("MC");
    ASSERT_TRUE(calculator->Unload());
    // Stored as an empty string rather than removed, since the "(none)" default does not come
    // back.
    EXPECT_EQ(storedMemory(), "");
    calculator->Show();
    EXPECT_EQ(caption("lblDISPLAYMEM"), "");

    // A stored text is read by its leading number.
    calculator->Unload();
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "fclc_IDX\\Details", "Memory", "3.25 apples");
    calculator->Show();
    // Only the leading 3.25 is kept from the stored text.
    EXPECT_EQ(caption("lblDISPLAYMEM"), "3.25");
}

TEST_F(CalculatorKeysTest, LayoutIsAppliedAtEverySize)
{
    // The default size, then twice as wide and no taller: keys grow with the width only.
    for (const double width : {4500.0, 9000.0}) {
        SCOPED_TRACE(width);
        // The height is 2505 both times, so only the width changes.
        calculator->Move(0, 0, width, 2505);
        const double sw = calculator->ScaleWidth(), sh = calculator->ScaleHeight();
        auto* band = calculator->control<PictureBox>("pfrBAR");
        auto* panel = calculator->control<PictureBox>("pfrPANEL");
        // The band is about a fifth of the inner height; the panel starts right under it and stops
        // 30 short of the bottom.
        EXPECT_NEAR(band->Height(), sh / 5, 15);
        EXPECT_EQ(panel->Top(), band->Height());
        EXPECT_EQ(panel->Height(), sh - band->Height() - 30);

        // The window's own layout must match CalculatorLayoutCompute fed with the same inner size
        // and band and panel sizes, within 15 per edge.
        const CalculatorLayout layout = CalculatorLayoutCompute(
            sw, sh,
            {band->Width(), band->Height(), panel->Width(), panel->Height(), panel->ScaleWidth(), panel->ScaleHeight()});
        EXPECT_EQ(layout.a, RoundHalfEven(width * 0.032));
        for (int k = 0; k < CalculatorKeyCount; ++k) {
            const Label* key = calculator->keyLabel(CalculatorKey(k));
            const QRectF& want = layout.keys[std::size_t(k)];
            SCOPED_TRACE(key->Caption().toStdString());
            EXPECT_NEAR(key->Left(), want.left(), 15);
            EXPECT_NEAR(key->Top(), want.top(), 15);
            EXPECT_NEAR(key->Width(), want.width(), 15);
            EXPECT_NEAR(key->Height(), want.height(), 15);
            EXPECT_DOUBLE_EQ(key->FontSize(), width * 0.0025);
        }
        const Label* equals = calculator->keyLabel(CalculatorKey::Equals);
        const Label* add = calculator->keyLabel(CalculatorKey::Add);
        // The = key reaches the same right edge as +.
        EXPECT_NEAR(equals->Left() + equals->Width(), add->Left() + add->Width(), 15);

        const Label* display = calculator->control<Label>("lblDISPLAYNO");
        // 4500 * 0.004 = 18, the size the long-number test starts from.
        EXPECT_DOUBLE_EQ(display->FontSize(), width * 0.004);
        // The number line ends 200 short of the band's right edge.
        EXPECT_NEAR(display->Left() + display->Width(), band->Width() - 200, 15);
        const Label* grip = calculator->control<Label>("lblSTRETCH");
        // The grip's bottom-right corner sits 45 past the panel's inner size.
        EXPECT_NEAR(grip->Left() + grip->Width(), panel->ScaleWidth() + 45, 15);
        EXPECT_NEAR(grip->Top() + grip->Height(), panel->ScaleHeight() + 45, 15);
    }
    // At the default size the keys of the worked example: a = 144, b = 634, r about 329.
    calculator->Move(0, 0, 4500, 2505);
    EXPECT_NEAR(calculator->keyLabel(CalculatorKey::Digit7)->Left(), 1700, 15);
    EXPECT_NEAR(calculator->keyLabel(CalculatorKey::Multiply)->Left(), 3602, 15);
    // Four rows of about 329 below a = 144 give 1460; the wider tolerance allows for r not being
    // whole.
    EXPECT_NEAR(calculator->keyLabel(CalculatorKey::MemorySubtract)->Top(), 144 + 4 * 329, 30);
    EXPECT_NEAR(calculator->keyLabel(CalculatorKey::Equals)->Width(), 2469, 15);
}

TEST_F(CalculatorKeysTest, ALongNumberShrinksToFitTheBandAndKeepsItsRightEdge)
{
    // A number too long for the band shrinks its font and stays right-aligned, and C brings the
    // default size back.
    const auto* display = calculator->control<Label>("lblDISPLAYNO");
    const auto* band = calculator->control<PictureBox>("pfrBAR");
    click("4 2");
    // 18 at the default width.
    EXPECT_DOUBLE_EQ(display->FontSize(), 18);
    // MS keeps 42 on the memory line; the sixteen digits then overflow into exponent form with
    // fifteen significant digits.
    click("MS C 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6");
    ASSERT_EQ(caption("lblDISPLAYNO"), "1.23456789012346E+15");
    const double right = display->Left() + display->Width();
    EXPECT_NEAR(right, band->Width() - 200, 15);
    // Clear of the memory line on its left.
    const auto* memoryLine = calculator->control<Label>("lblDISPLAYMEM");
    EXPECT_GE(display->Left(), memoryLine->Left() + memoryLine->Width());
    // The font may only get smaller than 18, never larger.
    EXPECT_LE(display->FontSize(), 18);
    click("C");
    // C restores the full size and the same right edge.
    EXPECT_DOUBLE_EQ(display->FontSize(), 18);
    EXPECT_NEAR(display->Left() + display->Width(), right, 15);

    // The operation symbol lies inside the band.
    click("+");
    const auto* function = calculator->control<Label>("lblDISPLAYFUNC");
    // The bottom of the function line must not pass the band's height.
    EXPECT_LE(function->Top() + function->Height(), band->Height());
}

TEST_F(CalculatorKeysTest, KeysLightUpOnHoverAndPress)
{
    // The hover box shpTBBAR frames the hovered key. It takes the press colour while the button is
    // down and the hover colour after release, while the key's text moves from the hover colour to
    // the release colour.
    const BarButtonColors colours = BarButtonColorsGet(ThemeSettings);
    auto* box = calculator->control<Shape>("shpTBBAR");
    Label* five = calculator->keyLabel(CalculatorKey::Digit5);
    Label* six = calculator->keyLabel(CalculatorKey::Digit6);
    EXPECT_FALSE(box->isVisible());

    QTest::mouseMove(five, QPoint(5, 5));
    EXPECT_TRUE(box->isVisible());
    // The box sits 30 up and left of the key.
    EXPECT_EQ(box->Left(), five->Left() - 30);
    EXPECT_EQ(box->Top(), five->Top() - 30);
    EXPECT_EQ(five->ForeColor(), colours.hoverText);

    QTest::mousePress(five, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(box->BackColor(), colours.pressBack);
    QTest::mouseRelease(five, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(box->BackColor(), colours.hoverBack);
    EXPECT_EQ(five->ForeColor(), colours.releaseText);
    // The press and release together entered 5.
    EXPECT_EQ(caption("lblDISPLAYNO"), "5");

    // The next key takes the look; the one before gets its text colour back.
    QTest::mouseMove(six, QPoint(5, 5));
    EXPECT_EQ(box->Left(), six->Left() - 30);
    // Five's text returns to the bar colour.
    EXPECT_EQ(five->ForeColor(), ThemeSettings.BarColor);

    // Over the panel between the keys the box hides.
    QTest::mouseMove(calculator->control<PictureBox>("pfrPANEL"), QPoint(2, 2));
    EXPECT_FALSE(box->isVisible());

    // Leaving the panel: the leave timer hides the box within about 100 ms.
    QTest::mouseMove(six, QPoint(5, 5));
    ASSERT_TRUE(box->isVisible());
    // Moving the real cursor onto the bar gives a genuine leave, with no synthetic event sent to a
    // widget.
    QCursor::setPos(calculator->control<PictureBox>("pfrBAR")->mapToGlobal(QPoint(5, 5)));
    // The ten-second wait is only an upper bound for the timer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box->isVisible(); }, 10000));
}

TEST_F(CalculatorKeysTest, ThemeSetsFontsAndColoursByKeyGroup)
{
    // Each key group blends the window's back colour with a second colour at its own weight: clear
    // and delete at 130, operators at 180, digits and ± at 220, and = and the memory keys with 0
    // at 240. Every key takes the bar colour and bar font.
    ThemeSettings.BarFont = "Courier New";
    ThemeSettings.PanelFont = "Times New Roman";
    ThemeSettings.BarColor = 0x102030;
    ThemeSettings.PanelColor = 0x405060;
    // Applies the changed settings to the open window.
    WidgetThemeApply(calculator);

    const qint32 back = calculator->BackColor();
    // The window and the panel backs must match, so the blends share one base colour.
    EXPECT_EQ(back, calculator->control<PictureBox>("pfrPANEL")->BackColor());
    const struct {
        CalculatorKey key;
        qint32 second;
        int weight;
    } groups[] = {
        {CalculatorKey::Clear, kThemeWindowBack, 130},   {CalculatorKey::Delete, kThemeWindowBack, 130},
        {CalculatorKey::Divide, kThemeWindowBack, 180},  {CalculatorKey::Add, kThemeWindowBack, 180},
        {CalculatorKey::Digit0, kThemeWindowBack, 220},  {CalculatorKey::PlusMinus, kThemeWindowBack, 220},
        {CalculatorKey::Equals, 0, 240},                 {CalculatorKey::MemoryRecall, 0, 240},
    };
    for (const auto& g : groups) {
        const Label* key = calculator->keyLabel(g.key);
        SCOPED_TRACE(key->Caption().toStdString());
        EXPECT_EQ(key->BackColor(), ColorBlend(back, g.second, g.weight));
        EXPECT_EQ(key->ForeColor(), 0x102030);
        EXPECT_EQ(key->FontName(), "Courier New");
    }
    // Only = is checked for bold.
    EXPECT_EQ(calculator->keyLabel(CalculatorKey::Equals)->FontBold(), true);
    const Label* display = calculator->control<Label>("lblDISPLAYNO");
    // The display lines take the panel font.
    EXPECT_EQ(display->FontName(), "Times New Roman");
    EXPECT_EQ(calculator->control<Label>("lblDISPLAYMEM")->FontName(), "Times New Roman");
    EXPECT_EQ(display->ForeColor(), 0x405060);
    EXPECT_EQ(calculator->control<Label>("lblDISPLAYFUNC")->ForeColor(), 0x405060);
    // The memory line takes the bar colour, unlike the number and function lines.
    EXPECT_EQ(calculator->control<Label>("lblDISPLAYMEM")->ForeColor(), 0x102030);
    // The grip's text blends the back colour with dark grey at 210.
    EXPECT_EQ(calculator->control<Label>("lblSTRETCH")->ForeColor(), ColorBlend(back, kThemeDarkGrey, 210));
}

TEST_F(CalculatorKeysTest, AWindowTooLowForThePanelKeepsThePanelsHeight)
{
    // At 300 high the panel still fits: the inner height minus the band minus 30. At 15 that sum
    // would drop below zero, so the panel must keep its earlier height.
    calculator->Move(0, 0, 4500, 300);
    auto* panel = calculator->control<PictureBox>("pfrPANEL");
    const double before = panel->Height();
    EXPECT_EQ(before, calculator->ScaleHeight() - calculator->control<PictureBox>("pfrBAR")->Height() - 30);
    calculator->Move(0, 0, 4500, 15);
    EXPECT_EQ(panel->Height(), before);
    // The keys are still laid out, and still work.
    EXPECT_NEAR(calculator->keyLabel(CalculatorKey::Digit7)->Left(), 1700, 15);
    click("8");
    EXPECT_EQ(caption("lblDISPLAYNO"), "8");
}
