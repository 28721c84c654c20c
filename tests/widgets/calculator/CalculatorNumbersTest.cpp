/*
 * Checks the conversions between doubles and calculator text in both directions. The display form
 * keeps fifteen significant digits and switches to exponent form outside the plain range. The
 * result form has one to four decimals. One reader is lenient and takes the leading number; the
 * other is strict and needs the whole text. Each is checked by a table of values and texts, and
 * one test shows the point stays the decimal sign under a German default locale.
 */
#include "support/QtPrinters.h"
#include "widgets/calculator/CalculatorNumbers.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

using namespace tess;

TEST(CalculatorNumbers, NumberTextKeepsFifteenDigitsAndSwitchesToExponentForm)
{
    struct Case { double value; const char* text; };
    // 0.1 + 0.2 shows "0.3" because only fifteen significant digits are kept. 999999999999999.5
    // rounds to sixteen digits and so moves to exponent form. The plain form goes down to 0.0001,
    // and 0.00001 is already "1E-05".
    const Case cases[] = {
        {10, "10"},
        {2.5, "2.5"},
        {1.0 / 3, "0.333333333333333"},
        {-3, "-3"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {2.5e-7, "2.5E-07"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {999999999999999.5, "1E+15"},   // rounds up into exponent form
        {1e15, "1E+15"},
        {1234567890123456, "1.23456789012346E+15"},
        {-1234567890123456, "-1.23456789012346E+15"},
        {0.00009999999999999999, "0.0001"},   // rounds up into plain form
        {1e100, "1E+100"},
        {5e-324, "4.94065645841247E-324"},
        {12.5, "12.5"},
        {1200, "1200"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberText(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(CalculatorNumbers, ResultTextHasOneToFourDecimalsRoundedHalfAwayFromZero)
{
    struct Case { double value; const char* text; };
    // 0.03125 is an exact binary half at the fourth decimal and goes to "0.0313"; 1.00005 rounds
    // by its decimal text, not by the binary value just below it.
    const Case cases[] = {
        {10, "10.0"},
        {2.5, "2.5"},
        {1.0 / 3, "0.3333"},
        {-12, "-12.0"},
        {1234.56789, "1234.5679"},
        {0, "0.0"},
        {-0.0, "0.0"},
        {-0.00001, "0.0"},          // a negative value written as zero loses its sign
        {0.00005, "0.0001"},
        {-0.00005, "-0.0001"},
        {0.03125, "0.0313"},        // an exact half goes away from zero
        {-0.03125, "-0.0313"},
        {1.00005, "1.0001"},        // the decimal half counts, not the binary value below it
        {9.99995, "10.0"},
        {0.000049999, "0.0"},
        {1.5, "1.5"},
        {0.3, "0.3"},
        {1234567890123456, "1234567890123460.0"},
        {1e20, "100000000000000000000.0"},
        {12345678901.2345, "12345678901.2345"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultText(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(CalculatorNumbers, LenientReadingTakesTheLongestLeadingNumber)
{
    struct Case { const char* text; double value; };
    // Reading stops at the first character that cannot extend a number. So "3,5" gives 3, "1E+"
    // gives 1, a leading space gives 0, and an underflow like "1E-400" gives 0.
    const Case cases[] = {
        {"12.5.3", 12.5}, {"1E+15.", 1e15}, {"", 0}, {"-", 0}, {".", 0}, {"-.", 0},
        {"0.", 0}, {"-5", -5}, {"+7", 7}, {".5", 0.5}, {"-.5", -0.5}, {"1E", 1}, {"1E+", 1},
        {"2.5e-3x", 0.0025}, {"7.5kg", 7.5}, {"abc", 0}, {" 5", 0}, {"1.23456789012346E+157", 1.23456789012346e157},
        {"1E-400", 0}, {"0.0000", 0}, {"3,5", 3},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = LeadingNumberRead(QString::fromLatin1(c.text));
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
    }
    // An overflowing number gives no value at all, unlike an underflow.
    EXPECT_FALSE(LeadingNumberRead(u"1E+400").has_value());
    EXPECT_FALSE(LeadingNumberRead(u"-2E999999999999999999999").has_value());
    // DBL_MAX written with fifteen digits rounds up past the largest double, so only its full
    // seventeen-digit text reads back.
    EXPECT_FALSE(LeadingNumberRead(u"1.79769313486232E+308").has_value());
    EXPECT_EQ(LeadingNumberRead(u"1.7976931348623157E+308"), DBL_MAX);
}

TEST(CalculatorNumbers, StrictReadingNeedsTheWholeText)
{
    // The strict reader accepts surrounding spaces, a trailing point and a lowercase "e".
    EXPECT_EQ(WholeNumberRead(u"12"), 12.0);
    EXPECT_EQ(WholeNumberRead(u"  -2.5 "), -2.5);
    EXPECT_EQ(WholeNumberRead(u"5."), 5.0);
    EXPECT_EQ(WholeNumberRead(u"0."), 0.0);
    EXPECT_EQ(WholeNumberRead(u"-.5"), -0.5);
    EXPECT_EQ(WholeNumberRead(u"1.23456789012346E+15"), 1.23456789012346e15);
    EXPECT_EQ(WholeNumberRead(u"1e-05"), 1e-5);
    for (const char16_t* text : {u"", u" ", u"-", u".", u"-.", u"1E", u"1E+", u"12.5.3", u"1 2", u"7.5kg", u"1E+400"})
        EXPECT_FALSE(WholeNumberRead(text).has_value()) << QString::fromUtf16(text).toStdString();
}

TEST(CalculatorNumbers, ThePointIsTheDecimalSignInEveryLocale)
{
    // The default locale is not restored here, so it stays German for later tests in the same
    // process.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(NumberText(2.5), u"2.5");
    EXPECT_EQ(ResultText(1234.56789), u"1234.5679");
    // The comma ends the number, so only 2 is read.
    EXPECT_EQ(LeadingNumberRead(u"2,5"), 2.0);
    EXPECT_EQ(WholeNumberRead(u"2.5"), 2.5);
    EXPECT_FALSE(WholeNumberRead(u"2,5").has_value());
}

TEST(CalculatorNumbers, ExponentForm)
{
    EXPECT_TRUE(IsExponentForm(u"1E-05"));
    EXPECT_TRUE(IsExponentForm(u"1.23456789012346E+15"));
    EXPECT_FALSE(IsExponentForm(u"123456789012345"));
    EXPECT_FALSE(IsExponentForm(u"0.0"));
}
