/*
 * Drives CalculatorEngine by key captions, looked up with CalculatorKeyFind, and checks its
 * display, function label, memory line, operand and flags. Every engine is first opened through
 * WindowOpen with a stored memory text. The default text is "0", which gives the same empty memory
 * line as storing nothing. Table tests build a fresh engine for each row. The flag and label tests
 * keep one engine across their steps, so each step's expectation depends on all the keys pressed
 * before it.
 */
#include "support/QtPrinters.h"
#include "widgets/calculator/CalculatorEngine.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tess;
using Operation = CalculatorEngine::Operation;

namespace {

// Presses the keys of a space-separated list of captions.
void press(CalculatorEngine& engine, const char* keys)
{
    // SkipEmptyParts makes an empty list press nothing, which the flag test's first step uses to
    // check the opening state.
    for (const QString& caption : QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts)) {
        const std::optional<CalculatorKey> key = CalculatorKeyFind(caption);
        // ASSERT_TRUE in a void helper returns from press only, so an unknown caption stops the
        // rest of that row while the calling test goes on.
        ASSERT_TRUE(key.has_value()) << caption.toStdString();
        engine.KeyPress(*key);
    }
}

// A calculator as the window opens it for the first time, with nothing stored.
CalculatorEngine opened(const QString& storedMemory = QStringLiteral("0"))
{
    CalculatorEngine engine;
    // Opening with "0" leaves the memory line empty and the display "0", as the "MR" row of the
    // table shows.
    engine.WindowOpen(storedMemory);
    return engine;
}

// The display is always checked; a null function or memory skips that check, while an empty string
// demands an empty label or line.
struct Sequence {
    const char* keys;
    const char* display;
    const char* function = nullptr;   // checked when given
    const char* memory = nullptr;     // checked when given
};

}  // namespace

TEST(CalculatorEngine, KeySequencesShowTheirDisplay)
{
    // Some rows pin edge cases. Sixteen digits switch the display to "1.23456789012346E+15" and
    // further digits leave it unchanged. DEL down to nothing shows "" rather than "0". "7 ÷ 0 ="
    // shows "0.0" because the failed "=" keeps the second operand 0 and writes it as a result.
    const Sequence sequences[] = {
        // entry
        {"5", "5"},
        {"1 2 3", "123"},
        {"0 . 0 5", "0.05"},
        {"0 . 0", "0.0"},
        {"1 . 5 0 0", "1.500"},
        {"1 2 0 0", "1200"},
        {"0 0 0", "0"},
        {". 5", "0.5"},
        {". .", "0."},
        {"3 + . 5", "0.5", "+"},
        {"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5", "123456789012345"},
        {"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6", "1.23456789012346E+15"},
        {". 0 0 0 0 1", "1E-05"},
        {". 0 0 0 0 1 =", "0.0"},
        {". 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6", "0.123456789012346"},
        // sign
        {"1 2 +/-", "-12.0"},
        {"2 . 5 +/- +/-", "2.5"},
        {"1 . 2 3 4 5 6 +/-", "-1.2346"},
        {"1 2 +/- 3", "-12.03"},
        {"0 +/-", "0.0"},
        {"5 DEL +/-", ""},
        {"5 DEL . +/-", "."},
        // delete
        {"5 DEL", ""},
        {"5 DEL 7", "7"},
        {"5 DEL 0", "0"},
        {"5 +/- DEL DEL", "-5"},
        {"5 +/- DEL DEL DEL", "-"},
        {"5 +/- DEL DEL DEL 3", "-3"},
        {"5 +/- DEL DEL DEL 0", "0"},
        {"5 +/- DEL DEL DEL . 5", "-0.5"},
        {"5 +/- DEL DEL DEL MS", "-", "", ""},
        {"5 + DEL", "", ""},
        {"5 + DEL 3 =", "8.0", ""},
        {"DEL DEL", ""},
        // clear keys
        {"5 + C 2 =", "7.0"},
        {"5 + 3 C =", "5.0"},
        {"5 + 3 CE =", "5.0"},
        {"5 + C", "0", ""},
        // the four operations, left to right
        {"1 2 + 3 =", "15.0"},
        {"2 + 3 x", "5.0", "x"},
        {"2 + 3 x 4 =", "20.0", ""},
        {"1 0 - 4 =", "6.0"},
        {"1 0 ÷ 4 =", "2.5"},
        {"1 0 ÷", "10", "÷"},
        {"1 ÷ 3 =", "0.3333"},
        {"1 + . 5 + 2 =", "3.5"},
        {"1 + . 5 +", "1.5", "+"},
        {". 1 + . 2 =", "0.3"},
        {"5 =", "5.0"},
        {"5 = =", "5.0"},
        {"5 + =", "10.0"},
        {"5 - =", "0.0"},
        {"5 + x 3 =", "15.0"},
        {"2 + 3 = 7 +", "7.0", "+"},
        {"2 + 3 = 7 + 1 =", "8.0"},
        {"1 ÷ 3 x 3 =", "0.9999"},
        {"3 - 5 =", "-2.0"},
        {"5 DEL =", ""},
        {"5 + DEL =", "5.0"},
        // failures of "=": the second operand stays, then is formatted
        {"7 ÷ 0 =", "0.0", ""},
        {"0 ÷ 0 =", "0.0"},
        {"7 ÷ 0 = + 2 =", "2.0"},
        {"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 =", "1234567890123460.0"},
        {"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 +/-", "-1234567890123460.0"},
        // memory
        {"1 2 . 5 MS", "12.5", "", "12.5"},
        {"1 2 . 5 MS C MR", "12.5", "", "12.5"},
        {"1 + 2 = MS C MR", "3", "", "3"},
        {"5 M+ M+ M-", "5", "", "5"},
        {"5 M-", "5", "", "-5"},
        {"5 M+ +/- M+", "-5.0", "", ""},
        {"5 M+ +/- M+ MR", "0", "", ""},
        {"MR", "0", "", ""},
        {"5 MS C . 0 MS", "0.0", "", ""},
        {"5 MS MC", "5", "", ""},
        {"5 MS MC MR", "0", "", ""},
        {"5 MS C 1 2 MR 3", "53", "", "5"},
        {"5 MS C 2 + MR =", "7.0"},
        {"5 MS C 2 + MR 3 =", "5.0"},
        {"5 MS C 2 + MR x", "5", "x"},
        {"5 MS C 2 + MR x 4 =", "20.0"},
        {"5 MS 3 +", "53", "+", "5"},
        {"5 + MS", "5", "+", "5"},
        // exponent form: digit keys leave it unchanged, the entry is full
        {"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7", "1.23456789012346E+15"},
        {"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 0", "1.23456789012346E+15"},
        {". 0 0 0 0 1 2", "1E-05"},
        {". 0 0 0 0 1 0", "1E-05"},
        {". 0 0 0 0 1 2 =", "0.0"},
        {". 0 0 0 0 1 + 2", "2"},
        {". 0 0 0 0 1 .", "1E-05."},
        {". 0 0 0 0 1 . 7", "1E-05."},
        {"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 DEL DEL DEL DEL 7", "1.23456789012347"},
    };
    // A fresh engine per row keeps the rows independent of each other.
    for (const Sequence& s : sequences) {
        CalculatorEngine engine = opened();
        press(engine, s.keys);
        EXPECT_EQ(engine.Display(), QString::fromUtf8(s.display)) << s.keys;
        if (s.function) {
            EXPECT_EQ(engine.FunctionLabel(), QString::fromUtf8(s.function)) << s.keys;
        }
        if (s.memory) {
            EXPECT_EQ(engine.MemoryLine(), QString::fromUtf8(s.memory)) << s.keys;
        }
    }
}

TEST(CalculatorEngine, IntermediateResultsAreShownAtEachOperator)
{
    CalculatorEngine engine = opened();
    press(engine, "2 + 3");
    // Before the operator key the display is the typed entry "3", not yet a result.
    EXPECT_EQ(engine.Display(), u"3");
    press(engine, "x");
    EXPECT_EQ(engine.Display(), u"5.0");
    // The operator has run the pending addition, so Operand holds 5 for the multiply to use; 2 + 3
    // x 4 gives 20, not 14.
    EXPECT_EQ(engine.Operand(), 5.0);
    EXPECT_EQ(engine.PendingOperation(), Operation::Multiply);
    press(engine, "4 =");
    EXPECT_EQ(engine.Display(), u"20.0");

    engine = opened();
    press(engine, "1 + . 5 +");
    EXPECT_EQ(engine.Display(), u"1.5");
    EXPECT_EQ(engine.Operand(), 1.5);
    EXPECT_EQ(engine.PendingOperation(), Operation::Add);

    engine = opened();
    press(engine, "2 + 3 = 7 +");
    // After "=" the next digit starts a fresh entry, and with no operation pending, "+" shows that
    // entry as the result 7.0.
    EXPECT_EQ(engine.Display(), u"7.0");
    EXPECT_EQ(engine.Operand(), 7.0);
}

TEST(CalculatorEngine, FlagsFollowTheStateTable)
{
    struct Step { const char* keys; bool newEntry; bool secondEntry; Operation operation; };
    // The single engine carries every row's keys forward. A second operator right after another,
    // as with "÷" after "-", only swaps the operation and leaves the flags.
    const Step steps[] = {
        {"", false, false, Operation::None},
        {"1", false, false, Operation::None},        // the first entry extends the opening "0"
        {"+", true, false, Operation::Add},
        {"2", false, true, Operation::Add},
        {"3", false, true, Operation::Add},
        {"MR", false, true, Operation::Add},
        {"+/- DEL C CE MS M+ M- MC", false, true, Operation::Add},
        {"x", true, false, Operation::Multiply},     // "=" ran first
        {"MR", true, false, Operation::Multiply},    // no flag touched
        {".", false, true, Operation::Multiply},
        {"=", true, false, Operation::None},
        {"=", true, false, Operation::None},
        {"4", false, true, Operation::None},
        {"-", true, false, Operation::Subtract},
        {"÷", true, false, Operation::Divide},       // only replaces the operation
        {"DEL", true, false, Operation::Divide},
    };
    // One engine for all steps: each row's expectation is the state after all earlier rows' keys.
    CalculatorEngine engine = opened();
    for (const Step& step : steps) {
        press(engine, step.keys);
        EXPECT_EQ(engine.NewEntry(), step.newEntry) << step.keys;
        EXPECT_EQ(engine.SecondEntry(), step.secondEntry) << step.keys;
        EXPECT_EQ(engine.PendingOperation(), step.operation) << step.keys;
    }
}

TEST(CalculatorEngine, FunctionLabelShowsThePendingOperation)
{
    CalculatorEngine engine = opened();
    const std::pair<const char*, const char*> steps[] = {
        {"5 +", "+"}, {"-", "-"}, {"x", "x"}, {"÷", "÷"}, {"MS MR M+ M- MC +/-", "÷"}, {"DEL", ""},
        {"+", "+"}, {"C", ""}, {"-", "-"}, {"CE", ""}, {"x", "x"}, {"=", ""},
    };
    for (const auto& [keys, label] : steps) {
        press(engine, keys);
        EXPECT_EQ(engine.FunctionLabel(), QString::fromUtf8(label)) << keys;
    }
}

TEST(CalculatorEngine, MemoryRoundTripThroughItsStoredText)
{
    CalculatorEngine first = opened();
    press(first, "1 2 . 5 MS");
    // MemoryLine is the text that is stored between runs, and opening with it restores both the
    // line and the value.
    const QString stored = first.MemoryLine();
    EXPECT_EQ(stored, u"12.5");

    CalculatorEngine next = opened(stored);   // the next run
    EXPECT_EQ(next.MemoryLine(), u"12.5");
    EXPECT_EQ(next.Memory(), 12.5);
    press(next, "MR");
    EXPECT_EQ(next.Display(), u"12.5");

    press(next, "MC");
    // MC empties the line, and opening with an empty text gives memory 0.
    EXPECT_EQ(next.MemoryLine(), u"");
    CalculatorEngine after = opened(next.MemoryLine());
    EXPECT_EQ(after.MemoryLine(), u"");
    EXPECT_EQ(after.Memory(), 0.0);

    // The first engine still shows 12.5, so +/- then MS stores -12.5.
    press(first, "+/- MS");
    CalculatorEngine negative = opened(first.MemoryLine());
    EXPECT_EQ(negative.MemoryLine(), u"-12.5");
    EXPECT_EQ(negative.Memory(), -12.5);
}

TEST(CalculatorEngine, StoredMemoryIsReadByItsLeadingNumber)
{
    struct Case { const char* stored; const char* line; double memory; };
    const Case cases[] = {
        {"0", "", 0}, {"", "", 0}, {"abc", "", 0}, {"7.5kg", "7.5", 7.5}, {"1E-05", "1E-05", 1e-5},
        {"0.30000000000000004", "0.3", 0.3}, {"1.23456789012346E+15", "1.23456789012346E+15", 1.23456789012346e15},
        {"1E+999", "", 0},
    };
    for (const Case& c : cases) {
        const CalculatorEngine engine = opened(QString::fromLatin1(c.stored));
        EXPECT_EQ(engine.MemoryLine(), QString::fromLatin1(c.line)) << c.stored;
        EXPECT_EQ(engine.Memory(), c.memory) << c.stored;
    }
}

TEST(CalculatorEngine, ReopeningKeepsOperandFlagsAndAMemoryNotStored)
{
    CalculatorEngine engine = opened();
    press(engine, "4 2 MS C 2 + 3");
    engine.WindowOpen(QString());   // reopened in the same run; the stored memory was empty
    EXPECT_EQ(engine.Display(), u"0");
    EXPECT_EQ(engine.FunctionLabel(), u"");
    EXPECT_EQ(engine.PendingOperation(), Operation::None);
    // Operand 2 comes from "2 +"; the typed 3 set SecondEntry, and reopening leaves both.
    EXPECT_EQ(engine.Operand(), 2.0);
    EXPECT_FALSE(engine.NewEntry());
    EXPECT_TRUE(engine.SecondEntry());
    EXPECT_EQ(engine.MemoryLine(), u"");
    EXPECT_EQ(engine.Memory(), 42.0);   // an empty line leaves the memory as it was
    press(engine, "MR");
    EXPECT_EQ(engine.Display(), u"42");
}

TEST(CalculatorEngine, RangeOfADouble)
{
    CalculatorEngine engine = opened("1E+308");
    // 1E+308 squared overflows, so the display is the second operand written as a result: 1
    // followed by 308 zeros and ".0".
    press(engine, "MR x MR =");   // overflow: the second operand stays
    EXPECT_EQ(engine.Display(), QStringLiteral("1") + QString(308, u'0') + QStringLiteral(".0"));
    press(engine, "MS M+");
    // MS stores 1E+308, then M+ would overflow, so the memory keeps that value.
    EXPECT_EQ(engine.MemoryLine(), u"1E+308");   // a memory beyond the range stays as it was
    EXPECT_EQ(engine.Memory(), 1e308);

    engine = opened("1E+308");
    // +/- writes "-1" with 308 zeros and ".0"; the two DELs remove ".0".
    press(engine, "MR +/- DEL DEL");
    const QString huge = QStringLiteral("-1") + QString(308, u'0');
    EXPECT_EQ(engine.Display(), huge);
    press(engine, "9");   // a digit that would pass the range leaves the display as it is
    EXPECT_EQ(engine.Display(), huge);
}

TEST(CalculatorEngine, KeysByCaptionAndControl)
{
    EXPECT_EQ(CalculatorKeyFind(u"\u00F7"), CalculatorKey::Divide);
    EXPECT_EQ(CalculatorKeyFind(u"x"), CalculatorKey::Multiply);
    EXPECT_EQ(CalculatorKeyFind(u"M-"), CalculatorKey::MemorySubtract);
    EXPECT_EQ(CalculatorKeyFind(u"7"), CalculatorKey::Digit7);
    // Captions are exact: the tool's "*" and a lowercase "c" are not keys here.
    EXPECT_FALSE(CalculatorKeyFind(u"*").has_value());
    EXPECT_FALSE(CalculatorKeyFind(u"c").has_value());
    // Assumes the keys are numbered 0 to CalculatorKeyCount - 1, and checks that each caption
    // finds its own key.
    for (int k = 0; k < CalculatorKeyCount; ++k) {
        const CalculatorKey key = CalculatorKey(k);
        EXPECT_EQ(CalculatorKeyFind(CalculatorKeyCaption(key)), key);
    }
    // Digits share one control name and are told apart by their index, 3 here; a key with its own
    // control has index -1.
    EXPECT_STREQ(CalculatorKeyControl(CalculatorKey::Digit3), "lblNUMBER");
    EXPECT_EQ(CalculatorKeyIndex(CalculatorKey::Digit3), 3);
    EXPECT_STREQ(CalculatorKeyControl(CalculatorKey::ClearEntry), "lblCLEARENTRY");
    EXPECT_EQ(CalculatorKeyIndex(CalculatorKey::ClearEntry), -1);
}
