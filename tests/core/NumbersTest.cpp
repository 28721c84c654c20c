/*
 * Checks the numeric helpers: half-even rounding, whole-text number reading with &H and &O
 * prefixes, 32-bit conversion that fails out of range, lenient leading-number reading that yields
 * 0 when nothing reads, and fixed-place formatting.
 */
#include "core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tess;

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. -0.5 gives -0, which compares equal
// to 0. 1e15 + 0.5 is exactly representable, so the tie rounds to the even 1e15.
TEST(Numbers, RoundHalfEven)
{
    struct Case { double in, out; };
    const Case cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, -0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {7, 7}, {1e15 + 0.5, 1e15}, {123456.5, 123456},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

// The whole text, apart from surrounding whitespace, must form a number. D works like E as the
// exponent mark. Up to four hex digits read as a signed 16-bit value (&HFFFF gives -1), and up to
// eight as signed 32-bit (&H10000 gives 65536). Nine or more hex digits, overflow such as 1e400,
// nan, inf, commas and inner spaces all fail.
TEST(Numbers, NumberReadAcceptsWholeNumbersOnly)
{
    struct Case { const char* text; std::optional<double> value; };
    const Case cases[] = {
        {"0", 0}, {"42", 42}, {"-1", -1}, {"+7", 7}, {" 8 ", 8}, {"\t3\n", 3}, {"3.25", 3.25}, {".5", 0.5},
        {"5.", 5}, {"1e3", 1000}, {"1E-2", 0.01}, {"2D2", 200}, {"-1.5e+1", -15}, {"&H10", 16}, {"&hff", 255},
        {"&HFFFF", -1}, {"&H7FFF", 32767}, {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&O17", 15},
        {"", std::nullopt}, {"  ", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
        {"1,5", std::nullopt}, {"1 2", std::nullopt}, {".", std::nullopt}, {"-", std::nullopt}, {"e5", std::nullopt},
        {"1e", std::nullopt}, {"&H", std::nullopt}, {"&HG", std::nullopt}, {"&H1FFFFFFFF", std::nullopt},
        {"1e400", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"$5", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberRead(c.text), c.value) << c.text;
}

TEST(Numbers, WholeNumberConversionRoundsHalfEvenAndFailsOutOfRange)
{
    EXPECT_EQ(LongRead("-1"), -1);
    EXPECT_EQ(LongRead("8"), 8);
    EXPECT_EQ(LongRead("2.5"), 2);
    EXPECT_EQ(LongRead("3.5"), 4);
    EXPECT_EQ(LongRead("-2.5"), -2);
    EXPECT_EQ(LongRead("2147483647"), 2147483647);
    EXPECT_EQ(LongRead("-2147483648"), std::numeric_limits<qint32>::min());
    EXPECT_EQ(LongRead("2147483648"), std::nullopt);
    EXPECT_EQ(LongRead("2147483647.5"), std::nullopt);  // rounds to 2^31 (even)
    EXPECT_EQ(LongRead("x"), std::nullopt);
    EXPECT_EQ(LongRead(""), std::nullopt);
    EXPECT_EQ(LongFromDouble(0.5), 0);
    EXPECT_EQ(LongFromDouble(1.5), 2);
    EXPECT_EQ(LongFromDouble(std::nan("")), std::nullopt);
    EXPECT_EQ(LongFromDouble(-2147483648.4), std::numeric_limits<qint32>::min());
    EXPECT_EQ(LongFromDouble(3e9), std::nullopt);
}

// Whitespace is skipped even between characters, so "1 2 3" gives 123 and " - 3.5e2x" gives -350.
// Reading stops at the first character that cannot continue the number. An incomplete exponent is
// dropped ("1e" gives 1), and an unknown prefix such as &X or an overflow like 1e999 gives 0.
TEST(Numbers, LeadingNumberReader)
{
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"12abc", 12}, {"  42", 42}, {"-3.5kg", -3.5}, {" - 3.5e2x", -350}, {"1 2 3", 123},
        {"1\t2\n3", 123}, {"3.14.15", 3.14}, {"1e", 1}, {"1e+", 1}, {"2e3e4", 2000}, {".5.", 0.5}, {"&H1F!", 31},
        {"&HFFFF", -1}, {"&O777", 511}, {"&X1", 0}, {"+", 0}, {"1,234", 1}, {"1e999", 0}, {"07", 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberLeadingRead(c.text), c.value) << c.text;
}

// Rounding works on the decimal form, not the stored double, so 2.675 and 1.005 round up even
// though their doubles lie just below the half. A result that rounds to zero loses its sign:
// -0.001 gives "0.00". NaN and infinity give an empty string.
TEST(Numbers, FormatPatternRoundsTheDecimalFormHalvesAwayFromZero)
{
    struct Case { double value; int places; const char* text; };
    const Case cases[] = {
        {3.14159, 2, "3.14"}, {2.5, 1, "2.5"}, {2.675, 2, "2.68"}, {1.005, 2, "1.01"}, {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"}, {2.5, 0, "3"}, {-1.5, 0, "-2"}, {0.5, 0, "1"}, {9.995, 2, "10.00"}, {99.96, 1, "100.0"},
        {0, 2, "0.00"}, {-0.001, 2, "0.00"}, {1e-7, 3, "0.000"}, {0.0005, 3, "0.001"}, {123456789, 1, "123456789.0"},
        {1e20, 2, "100000000000000000000.00"}, {1.0 / 3, 4, "0.3333"}, {2.0 / 3, 4, "0.6667"}, {1.5, 3, "1.500"},
        {0.1 + 0.2, 2, "0.30"}, {5e-324, 2, "0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberFormatFixed(c.value, c.places), QString(c.text)) << c.value << " " << c.places;
    EXPECT_EQ(NumberFormatFixed(std::nan(""), 2), QString());
    EXPECT_EQ(NumberFormatFixed(std::numeric_limits<double>::infinity(), 2), QString());
}
