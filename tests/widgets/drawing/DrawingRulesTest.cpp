/*
 * Checks the pure drawing rules: the colour and width a mouse segment is drawn with on the
 * calendar and the whiteboard, how a stored pen width is read, which first pen a board colour name
 * gives, and how text wraps into a column of a given pixel width. Each test runs a table of cases
 * through one function and streams the case's label on failure, so a failing row names itself.
 * Text width is passed in as a TextWidth callable, so wrapping is checked against a fixed six
 * pixels a character rather than a real font.
 */
#include "widgets/drawing/DrawingRules.h"

#include <gtest/gtest.h>

using namespace tess;

namespace {

// The unsigned literal has its high bit set, so as a qint32 this is a negative value, the form the
// colour fields compare against.
constexpr qint32 kWindow = qint32(0x80000005u);
constexpr qint32 kSlate = 13279892;
constexpr qint32 kYellow = 0x01EBEB;

// One table row: a label printed on failure, the segment input, and the pen expected from
// SegmentPenFor.
struct SegmentCase {
    const char* what;
    SegmentInput in;
    SegmentPen want;
};

}  // namespace

TEST(DrawingRulesTest, SegmentColourAndWidth)
{
    // Calendar inputs always use the board name "WHITE", back colour kWindow and width 3, so only
    // button, pen and pen colour vary.
    const auto cal = [](int buttons, int pen, qint32 penColour) {
        return SegmentInput{BoardKind::Calendar, buttons, pen, penColour, "WHITE", kWindow, 3};
    };
    // Whiteboard inputs choose the board name, back colour and width per case, since those decide
    // the dark pen and the eraser colour.
    const auto wb = [](int buttons, int pen, qint32 penColour, const char* name, qint32 back, int width) {
        return SegmentInput{BoardKind::Whiteboard, buttons, pen, penColour, name, back, width};
    };
    // Per the labels, buttons 1 and 2 draw and 4, 3 and 0 give a default SegmentPen, meaning
    // nothing is drawn; pen 7 erases at width 20 on the calendar and 30 on the whiteboard,
    // whatever the chosen width (width 1 still gives 30).
    const SegmentCase cases[] = {
        {"calendar pen 0 on WHITE is dark, whatever the pen colour", cal(1, 0, kYellow), {true, 0x272727, 3}},
        {"calendar pen 1", cal(1, 1, 0x3645F5), {true, 0x3645F5, 3}},
        {"calendar eraser paints the back colour, not white", cal(1, 7, 0xFFFFFF), {true, kWindow, 20}},
        {"calendar right button erases at the pen width", cal(2, 1, 0x3645F5), {true, kWindow, 3}},
        {"calendar right button with the eraser", cal(2, 7, 0xFFFFFF), {true, kWindow, 20}},
        {"whiteboard pen 0 on Slate takes the pen colour", wb(1, 0, kWindow, "Slate", kSlate, 3), {true, kWindow, 3}},
        {"whiteboard pen 0 on a white board in any case", wb(1, 0, kYellow, "white", 0xFFFFFF, 3), {true, 0x272727, 3}},
        {"whiteboard eraser paints the board colour at 30", wb(1, 7, kWindow, "Slate", kSlate, 1), {true, kSlate, 30}},
        {"whiteboard right button paints the board colour", wb(2, 2, 0x148AEB, "Slate", kSlate, 3), {true, kSlate, 3}},
        {"whiteboard small pen", wb(1, 1, 0x3645F5, "Slate", kSlate, 1), {true, 0x3645F5, 1}},
        {"whiteboard large pen", wb(1, 1, 0x3645F5, "Slate", kSlate, 3), {true, 0x3645F5, 3}},
        {"middle button draws nothing", wb(4, 1, 0x3645F5, "Slate", kSlate, 3), {}},
        {"both buttons draw nothing", cal(3, 1, 0x3645F5), {}},
        {"no button draws nothing", cal(0, 1, 0x3645F5), {}},
    };
    // Comparing whole SegmentPen values checks the draw flag, colour and width together.
    for (const SegmentCase& c : cases)
        EXPECT_EQ(SegmentPenFor(c.in), c.want) << c.what;
}

TEST(DrawingRulesTest, StoredPenWidthOtherThanOneToThreeCountsAsThree)
{
    // " 1 " reads as 1, so surrounding spaces are ignored; anything else that is not a whole 1 to
    // 3, including empty, fractional, negative or larger than an int, falls back to 3.
    const std::pair<const char*, int> cases[] = {{"1", 1}, {"2", 2}, {"3", 3}, {" 1 ", 1}, {"0", 3},  {"4", 3},
                                                 {"-1", 3}, {"1.5", 3}, {"abc", 3}, {"", 3},   {"99999999999", 3}};
    for (const auto& [stored, width] : cases)
        EXPECT_EQ(PenWidthRead(QString::fromLatin1(stored)), width) << stored;
}

TEST(DrawingRulesTest, FirstPenFollowsTheBoardColourName)
{
    const FirstPen dark{"Black", "Black", 0x272727};
    const FirstPen light{"WHITE", "vbWindowBackground", kWindow};
    // Every name that is empty or matches Window, white or vbWindowBackground in any letter case
    // gives the dark pen; "Whiteish" gives the light one, so only the whole name matches.
    const std::pair<const char*, FirstPen> cases[] = {
        {"Window", dark}, {"white", dark}, {"VBWINDOWBACKGROUND", dark}, {"vbWindowBackground", dark},
        {"", dark},       {"Slate", light}, {"Grey", light},             {"Whiteish", light},
    };
    for (const auto& [name, pen] : cases)
        EXPECT_EQ(FirstPenFor(QString::fromLatin1(name)), pen) << name;
}

TEST(DrawingRulesTest, WrapsTextToTheDayColumn)
{
    // Six pixels a character, a 57-pixel column: lines narrower than 52 pixels.
    const TextWidth sixEach = [](QStringView s) { return 6.0 * double(s.size()); };
    struct Case {
        const char* text;
        QStringList lines;
    };
    // Each word keeps a trailing space, so every line ends in one and empty text gives a single "
    // ". A line must stay under 52 pixels: 8 characters (48) fit and 9 (54) do not, so
    // "Supercalifragilistic" splits 8, 8, 4 and "Dentist at " (66) breaks after "Dentist ".
    const Case cases[] = {
        {"Dentist at ten", {"Dentist ", "at ten "}},
        {"Supercalifragilistic", {"Supercal", "ifragili", "stic "}},
        {"Tea", {"Tea "}},
        {"", {" "}},
        {"a b c d e f g", {"a b c d ", "e f g "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextWrapLines(QString::fromLatin1(c.text), 57, sixEach), c.lines) << c.text;
    // A column narrower than one character still prints a character a line.
    EXPECT_EQ(TextWrapLines("abc", 4, sixEach), QStringList({"a", "b", "c", " "}));
    // A fourth argument of 1 returns only the first line, even though "three " would need a
    // second.
    EXPECT_EQ(TextWrapLines("one two three", 57, sixEach, 1), QStringList({"one two "}));
}

TEST(DrawingRulesTest, FitLengthIsTheLongestPrefixNarrowerThanTheColumn)
{
    const TextWidth sixEach = [](QStringView s) { return 6.0 * double(s.size()); };
    for (int length = 1; length <= 40; ++length) {
        const QString s(length, QLatin1Char('x'));
        // 8 characters measure 48 pixels, under the 52 limit, and 9 measure 54, so the fit length
        // stops at 8 however long the text.
        EXPECT_EQ(TextFitLength(s, 57, sixEach), std::min(length, 8)) << length;
    }
    // A long text measures about one line's worth, not the whole text.
    const QString longText(10000, QLatin1Char('x'));
    qsizetype measured = 0;
    // Sums every character length passed to the measure, so the test can see how much of the text
    // was measured.
    const TextWidth counting = [&measured](QStringView s) {
        measured += s.size();
        return 6.0 * double(s.size());
    };
    EXPECT_EQ(TextFitLength(longText, 57, counting), 8);
    EXPECT_LT(measured, 100);
}
