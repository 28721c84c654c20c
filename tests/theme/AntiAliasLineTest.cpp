/*
 * Checks the anti-aliased line in two forms: AntiAliasLinePixels, the table of output pixels it
 * computes, and AntiAliasLineDraw, which blends those pixels in a colour into a QImage. The table
 * comes in groups, one per column for an x-major line or one per row for a y-major one, each of
 * width + 2 pixels with zero-weight edges around the covered ones. Drawing tests read pixels back
 * with ColorFromPixel and compare them with ColorRgb and ColorBlend values.
 */
#include "theme/AntiAliasLine.h"

#include "theme/ColorBlend.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace tess;

namespace {

using Pixels = std::vector<AntiAliasPixel>;
constexpr qint32 kRed = ColorRgb(255, 0, 0);

QImage whiteImage(int w = 40, int h = 40)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Reads a pixel back in the same qint32 encoding ColorRgb makes, so image contents compare
// directly with ColorRgb and ColorBlend results.
qint32 at(const QImage& image, int x, int y) { return ColorFromPixel(image.pixel(x, y)); }

// A column of output pixels of one group: the rows from top (k = kmax) down, with alphas.
Pixels column(int x, std::initializer_list<std::pair<int, int>> rowsAndAlphas)
{
    Pixels out;
    for (const auto& [row, alpha] : rowsAndAlphas)
        out.push_back({x, row, alpha});
    return out;
}

Pixels concat(std::initializer_list<Pixels> parts)
{
    Pixels out;
    for (const Pixels& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

// The seven line cases, as output-pixel tables.
TEST(AntiAliasLine, Width1HorizontalFrom10To12)
{
    // Width 1 at row 5: each of the three columns gets rows 6, 5 and 4, only row 5 weighted.
    const Pixels expected = concat({column(10, {{6, 0}, {5, 255}, {4, 0}}), column(11, {{6, 0}, {5, 255}, {4, 0}}),
                                    column(12, {{6, 0}, {5, 255}, {4, 0}})});
    EXPECT_EQ(AntiAliasLinePixels(10, 5, 12, 5, 1), expected);

    QImage image = whiteImage();
    const QImage before = image;
    // Zero-weight edge pixels leave the white untouched, so only the three line pixels change,
    // each to pure red at opacity 1.0.
    AntiAliasLineDraw(image, 10, 5, 12, 5, kRed, 1, 1.0);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const bool onLine = y == 5 && x >= 10 && x <= 12;
            EXPECT_EQ(image.pixel(x, y), onLine ? QColor(Qt::red).rgb() : before.pixel(x, y)) << x << "," << y;
        }
}

TEST(AntiAliasLine, Width3Horizontal)
{
    // Width 3 gives five pixels a column, rows 6 to 4 full and edges 7 and 3 at zero: 3 columns x
    // 5 = 15.
    const Pixels got = AntiAliasLinePixels(10, 5, 12, 5, 3);
    ASSERT_EQ(got.size(), 15u);
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(Pixels(got.begin() + 5 * g, got.begin() + 5 * g + 5),
                  column(10 + g, {{7, 0}, {6, 255}, {5, 255}, {4, 255}, {3, 0}}))
            << g;
}

TEST(AntiAliasLine, Width1HalfwayBetweenRows)
{
    // At y 5.5 the weight splits 128 and 128 between rows 6 and 5; three columns of three make
    // nine.
    const Pixels got = AntiAliasLinePixels(10, 5.5, 12, 5.5, 1);
    ASSERT_EQ(got.size(), 9u);
    EXPECT_EQ(Pixels(got.begin(), got.begin() + 3), column(10, {{6, 128}, {5, 128}, {4, 0}}));

    QImage image = whiteImage();
    AntiAliasLineDraw(image, 10, 5.5, 12, 5.5, kRed, 1, 1.0);
    // Red blended over white at 128: green and blue are round(255 x 127 / 255) = 127.
    EXPECT_EQ(at(image, 11, 6), ColorRgb(255, 127, 127));
    EXPECT_EQ(at(image, 11, 5), ColorRgb(255, 127, 127));
    EXPECT_EQ(at(image, 11, 4), 0xFFFFFF);
}

TEST(AntiAliasLine, RisingLineDrawsUpward)
{
    const Pixels expected = concat({column(10, {{11, 0}, {10, 255}, {9, 96}}), column(11, {{10, 0}, {9, 255}, {8, 96}})});
    EXPECT_EQ(AntiAliasLinePixels(10, 10, 11, 9, 1), expected);
    // Given the other way round, the start is still the end with the smaller x.
    EXPECT_EQ(AntiAliasLinePixels(11, 9, 10, 10, 1), expected);
}

TEST(AntiAliasLine, VerticalLineIsYMajor)
{
    // With no change in x the line is y-major: one group per row, the pixels at x 11, 10 and 9.
    const Pixels got = AntiAliasLinePixels(10, 10, 10, 20, 1);
    ASSERT_EQ(got.size(), 33u);   // rows 10..20, three pixels each
    for (int row = 10; row <= 20; ++row) {
        const size_t g = size_t(row - 10) * 3;
        EXPECT_EQ(got[g], (AntiAliasPixel{11, row, 0})) << row;
        EXPECT_EQ(got[g + 1], (AntiAliasPixel{10, row, 255})) << row;
        EXPECT_EQ(got[g + 2], (AntiAliasPixel{9, row, 0})) << row;
    }
    QImage image = whiteImage();
    AntiAliasLineDraw(image, 10, 10, 10, 20, kRed, 1, 1.0);
    EXPECT_EQ(at(image, 10, 10), kRed);
    EXPECT_EQ(at(image, 10, 20), kRed);
    EXPECT_EQ(at(image, 10, 21), 0xFFFFFF);
    EXPECT_EQ(at(image, 9, 15), 0xFFFFFF);
}

TEST(AntiAliasLine, OpacityHalvesEveryWeight)
{
    QImage image = whiteImage();
    // ColorBlend(red, white, 128) keeps red 255 and gives 127 for green and blue, the same as the
    // halfway-row case.
    AntiAliasLineDraw(image, 10, 5, 12, 5, kRed, 1, 0.5);   // 255 * 0.5 = 127.5 -> 128
    EXPECT_EQ(at(image, 11, 5), ColorBlend(kRed, 0xFFFFFF, 128));
    EXPECT_EQ(at(image, 11, 5), ColorRgb(255, 127, 127));
}

TEST(AntiAliasLine, IncompleteLastGroupIsNotDrawn)
{
    // Samples at 10.3, 10.55, ... 12.8: eleven, two complete groups, three left over.
    const Pixels got = AntiAliasLinePixels(10.3, 5, 12, 5, 1);
    // Four samples a group: two complete groups of three pixels make six; entries 1 and 4 are the
    // centres of columns 10 and 11.
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[1], (AntiAliasPixel{10, 5, 255}));
    EXPECT_EQ(got[4], (AntiAliasPixel{11, 5, 255}));
}

TEST(AntiAliasLine, ZeroLengthLineDrawsOneColumn)
{
    // A zero-length line still yields one group; at width 3 it has five pixels.
    EXPECT_EQ(AntiAliasLinePixels(7, 7, 7, 7, 1), column(7, {{8, 0}, {7, 255}, {6, 0}}));
    EXPECT_EQ(AntiAliasLinePixels(7, 7, 7, 7, 3).size(), 5u);
}

TEST(AntiAliasLine, RepeatedPixelsBlendAgainAndTheOutsideIsSkipped)
{
    QImage image = whiteImage(10, 10);
    AntiAliasLineDraw(image, 2, 2, 4, 2, kRed, 1, 0.5);
    AntiAliasLineDraw(image, 2, 2, 4, 2, kRed, 1, 0.5);
    // The second draw blends over the first result instead of stopping at the line colour, giving
    // a second step toward red.
    EXPECT_EQ(at(image, 3, 2), ColorBlend(kRed, ColorRgb(255, 127, 127), 128));
    // Partly and wholly outside: no crash, the inside part drawn.
    AntiAliasLineDraw(image, -5, 8, 20, 8, kRed, 2, 1.0);
    AntiAliasLineDraw(image, -50, -50, -20, -60, kRed, 2, 1.0);
    EXPECT_EQ(at(image, 0, 8), kRed);
    EXPECT_EQ(at(image, 9, 8), kRed);
}

TEST(AntiAliasLine, SystemColourLineAndOtherFormats)
{
    QImage image(20, 20, QImage::Format_RGB888);
    image.fill(Qt::black);
    // The window-background system colour is translated before drawing, so the black image gets
    // white, and drawing keeps the RGB888 format.
    AntiAliasLineDraw(image, 2, 2, 10, 2, qint32(0x80000005u), 1, 1.0);
    EXPECT_EQ(at(image, 5, 2), 0xFFFFFF);
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
}

TEST(AntiAliasLine, WideDiagonalCoverage)
{
    // A 45-degree line is x-major; with width 2 every column gets kmax + 2 = 4 pixels.
    const Pixels got = AntiAliasLinePixels(0, 0, 10, 10, 2);
    // From 0 to 10 there are eleven columns of width + 2 = 4 pixels.
    EXPECT_EQ(got.size(), 11u * 4);
    // Weights never exceed 255 and never fall below 0.
    for (const AntiAliasPixel& p : got) {
        EXPECT_GE(p.alpha, 0);
        EXPECT_LE(p.alpha, 255);
    }
}
