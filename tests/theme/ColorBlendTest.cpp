/*
 * Checks ColorBlend, a per-channel weighted mix of two colours, and the translation of system
 * colours and "no colour" that it applies first. A case table covers weights in range, above 255,
 * negative weights that extrapolate, and the failures that give 0; a literal rewrite of the
 * arithmetic is then compared with ColorBlend over a wide weight range. The last tests read system
 * colours from the fixed table and from a changed palette.
 */
#include "theme/ColorBlend.h"

#include "platform/SystemColors.h"

#include <QPalette>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace tess;

namespace {
constexpr qint32 kWhite = 0xFFFFFF;
constexpr qint32 kWB = qint32(0x80000005u);   // window background, white in the fixed table
constexpr qint32 kC = 13855252;               // red 20, green 106, blue 211
}  // namespace

TEST(ColorBlend, PartCasesAsTable)
{
    struct Case { qint32 c1, c2, w, expected; const char* what; };
    const Case cases[] = {
        {kC, 0x123456, 255, kC, "weight 255 gives colour 1"},
        {kC, 0x123456, 0, 0x123456, "weight 0 gives colour 2"},
        {kC, 0x123456, 1000, kC, "a weight above 255 counts as 255"},
        {kWB, 0x123456, 255, kWhite, "colour 1 translated"},
        {0x123456, kWB, 0, kWhite, "colour 2 translated"},
        {kC, kWhite, -75, kWhite, "any colour with white at -75 stays white"},
        {kWhite, 0, -75, 0, "white with black at -75: channels below 0, the result is black"},
        {kWB, kWB, 150, kWhite, "the window colour with itself is the window colour"},
        {qint32(0x7F000000), 0, 255, kWhite, "no colour blends as white"},
        {qint32(0x7F000000), 0, 128, ColorRgb(128, 128, 128), "no colour blends as white, half way"},
        {0, qint32(0x7F000000), 0, kWhite, "no colour as colour 2"},
        {ColorRgb(200, 100, 0), 0, 128, ColorRgb(100, 50, 0), "round(ch x 128 / 255)"},
        {ColorRgb(10, 20, 30), ColorRgb(250, 240, 230), 100, ColorRgb(156, 154, 152), "a plain blend"},
        {ColorRgb(100, 100, 100), ColorRgb(200, 200, 200), -255, kWhite, "extrapolated above 255 counts as 255"},
        {ColorRgb(100, 100, 100), ColorRgb(200, 200, 200), -50, ColorRgb(220, 220, 220), "extrapolated beyond colour 2"},
        {0, 0xFF, -8000000, 0, "a rounded channel beyond 32767: the blend fails"},
        {kWhite, kWhite, -1000000, kWhite, "a large negative weight that keeps the products in range"},
        {kWhite, kWhite, -10000000, 0, "products beyond the 32-bit range: the blend fails"},
        {0, 0, std::numeric_limits<qint32>::min(), 0, "255 - w beyond the 32-bit range: the blend fails"},
        {kWhite, 0, std::numeric_limits<qint32>::max(), kWhite, "the largest weight"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorBlend(c.c1, c.c2, c.w), c.expected) << c.what;
}

TEST(ColorBlend, ThemeWeightsStartExactlyAtColourOne)
{
    // 555 - K is at least 300 for K in 0..255: always exactly colour 1.
    for (int k = 0; k <= 255; ++k)
        ASSERT_EQ(ColorBlend(kC, 2565927, 555 - k), kC) << k;
}

TEST(ColorBlend, BlendEqualsInterpolationForWeightsInRange)
{
    // c2 + (c1 - c2) * w / 255 per channel, exactly rounded.
    for (int w = 0; w <= 255; w += 5) {
        const qint32 got = ColorBlend(ColorRgb(0, 255, 17), ColorRgb(255, 0, 200), w);
        EXPECT_EQ(ColorRed(got), qRound(255.0 * (255 - w) / 255)) << w;
        EXPECT_EQ(ColorGreen(got), qRound(255.0 * w / 255)) << w;
        EXPECT_EQ(ColorBlue(got), qRound(200 + (17 - 200) * w / 255.0)) << w;
    }
}

// The Part's arithmetic written out literally: 32-bit products, quotients and sum in double
// precision, rounded; a channel below 0 or a product out of range fails the blend.
static qint32 literalBlend(qint32 c1, qint32 c2, qint64 w)
{
    // Weights above 255 clamp, so 1000 or the largest int give colour 1; negative weights are kept
    // and extrapolate past colour 2.
    if (w > 255)
        w = 255;
    qint32 result = 0;
    for (int shift : {0, 8, 16}) {
        const qint64 a = (c1 >> shift) & 0xFF, b = (c2 >> shift) & 0xFF;
        // Products are formed in 64 bits so that values outside the 32-bit range are detected and
        // fail the blend instead of wrapping.
        const qint64 p1 = a * w, p2 = b * (255 - w);
        if (p1 < INT32_MIN || p1 > INT32_MAX || p2 < INT32_MIN || p2 > INT32_MAX)
            return 0;
        // Each product is divided by 255 separately before summing, then rounded to the nearest
        // integer.
        const double v = std::nearbyint(double(p1) / 255 + double(p2) / 255);
        if (v < 0 || v > 32767)
            return 0;
        // Channels from 256 to 32767 clamp to 255: grey 100 with 200 at -255 gives (-25500 +
        // 102000) / 255 = 300, so white; at -50 it gives (-5000 + 61000) / 255 = 219.6, so 220.
        result += qint32(std::min(v, 255.0)) << shift;
    }
    return result;
}

// Every pair of eight colours over weights -1200 to 1300 and several extreme weights exercises the
// clamp and each failure path.
TEST(ColorBlend, AgreesWithTheLiteralArithmeticEverywhere)
{
    const qint32 colours[] = {0, 0xFFFFFF, kC, ColorRgb(1, 2, 3), ColorRgb(254, 128, 127), ColorRgb(39, 39, 39),
                              ColorRgb(200, 100, 0), ColorRgb(17, 250, 90)};
    for (const qint32 a : colours)
        for (const qint32 b : colours) {
            for (qint32 w = -1200; w <= 1300; ++w)
                ASSERT_EQ(ColorBlend(a, b, w), literalBlend(a, b, w)) << a << " " << b << " " << w;
            for (const qint32 w : {-8421504, -8421505, -100000000, 2000000000, INT32_MIN + 300, INT32_MAX})
                ASSERT_EQ(ColorBlend(a, b, w), literalBlend(a, b, w)) << a << " " << b << " " << w;
        }
}

TEST(ColorTranslate, PlainSystemAndInvalid)
{
    EXPECT_EQ(ColorTranslate(kC), kC);
    EXPECT_EQ(ColorTranslate(kWB), kWhite);
    // A system index other than 5 reads its own entry in the fixed table.
    EXPECT_EQ(ColorTranslate(qint32(0x80000010u)), ColorRgb(160, 160, 160));
    // No colour translates to -1, whose three low bytes are all 255, matching the table rows where
    // no colour blends as white.
    EXPECT_EQ(ColorTranslate(qint32(0x7F000000)), -1);
}

TEST(SystemColorGet, ClearsBit31AndReadsTheIndex)
{
    EXPECT_EQ(SystemColorGet(qint32(0x80000005u)), kWhite);
    // A plain index gives the same colour as with bit 31 set.
    EXPECT_EQ(SystemColorGet(5), kWhite);
    EXPECT_EQ(SystemColorGet(qint32(0x8000000Fu)), ColorRgb(240, 240, 240));
    // An index the system lacks reads as 0, black.
    EXPECT_EQ(SystemColorGet(qint32(0x80000063u)), 0);   // an index the system lacks
}

TEST(ColorBlend, FollowsTheCurrentSystemColour)
{
    QPalette dark;
    dark.setColor(QPalette::Base, Qt::black);
    // ColorBlend translates system colours when it is called, so a black Base makes the window
    // colour black; the reset restores the fixed table.
    SystemColors::applyPalette(dark);
    EXPECT_EQ(ColorBlend(kWB, kWB, 150), 0);
    // Colour C with black at -75 gives negative products, a channel below 0, so the blend fails to
    // black.
    EXPECT_EQ(ColorBlend(kC, kWB, -75), 0);   // beyond a black window colour: black
    SystemColors::reset();
}
