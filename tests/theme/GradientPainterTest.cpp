/*
 * Tests the gradient painter. It covers angle normalisation, resolving system colours, the linear
 * colour ramp, the table of parallel line segments laid across an area for an angle, and the full
 * fill of a QImage. Fill results are checked pixel by pixel against ramps built with
 * GradientColorsBuild. The fast line drawer is compared with a segment-by-segment reference drawer
 * over many sizes and angles. Small helpers make a filled RGB32 image, read one pixel as a colour
 * value and build a ramp.
 */
#include "theme/GradientPainter.h"

#include "theme/ColorBlend.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace tess;

namespace {

constexpr qint32 kC1 = 13855252;   // (20, 106, 211)
constexpr qint32 kC2 = 0xFFFFFF;

// The default fill lets pixels outside a client area be checked as left alone.
QImage blankImage(int w, int h, QRgb fill = 0xFF123456)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Converts the pixel's QRgb to the same qint32 colour form the ramp holds, so the two compare
// directly.
qint32 colourAt(const QImage& image, int x, int y) { return ColorFromPixel(image.pixel(x, y)); }

std::vector<qint32> ramp(qint32 c1, qint32 c2, int count)
{
    std::vector<qint32> list;
    // GradientColorsBuild fills the list and returns its length; the length is dropped here.
    GradientColorsBuild(c1, c2, count, list);
    return list;
}

}  // namespace

TEST(GradientPainter, AngleNormalisation)
{
    struct Case { float angle, expected; };
    // Whole turns are removed in both directions, so every result lies in [0, 360): -90 gives 270,
    // 450 gives 90 and 719 gives 359.
    const Case cases[] = {{0, 0}, {-90, 270}, {450, 90}, {630, 270}, {360, 0}, {123, 123}, {-360, 0}, {719, 359}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GradientAngleNormalize(c.angle), c.expected) << c.angle;
}

TEST(GradientPainter, ColourStore)
{
    // The high bit marks a system colour constant, and its low index decides whether
    // GradientColorStore resolves it or returns it unchanged.
    EXPECT_EQ(GradientColorStore(qint32(0x80000005u)), 0xFFFFFF);       // index below 25: resolved
    EXPECT_EQ(GradientColorStore(qint32(0x8000001Au)), qint32(0x8000001Au));   // 26: kept
    EXPECT_EQ(GradientColorStore(kC1), kC1);
}

TEST(GradientPainter, ColourRamp)
{
    struct Case { qint32 c1, c2; int count; std::vector<qint32> expected; };
    // The first and last entries are c1 and c2 exactly. Between them each channel is c1 + (c2 -
    // c1) * i / count, rounded half to even. For example, 0 to 100 in blue over 5 steps gives 20,
    // 40 and 60, then jumps straight to 100.
    const std::vector<Case> cases = {
        {0, 255, 4, {0, 64, 128, 255}},           // 63.75 -> 64, 127.5 -> 128 (to even)
        {kC1, kC2, 1, {kC1, kC2}},                // count below 2 counts as 2
        {kC1, kC2, 0, {kC1, kC2}},
        {kC1, kC2, -7, {kC1, kC2}},
        {0, ColorRgb(0, 0, 100), 5, {0, ColorRgb(0, 0, 20), ColorRgb(0, 0, 40), ColorRgb(0, 0, 60), ColorRgb(0, 0, 100)}},
        {ColorRgb(10, 200, 0), ColorRgb(20, 100, 0), 3,
         {ColorRgb(10, 200, 0), ColorRgb(13, 167, 0), ColorRgb(20, 100, 0)}},   // 13.33 and 166.67
    };
    for (const Case& c : cases) {
        std::vector<qint32> list;
        // used is the number of entries written, and it is 2 for any count below 2.
        const int used = GradientColorsBuild(c.c1, c.c2, c.count, list);
        EXPECT_EQ(used, int(c.expected.size())) << c.count;
        EXPECT_EQ(list, c.expected) << c.count;
    }
}

TEST(GradientPainter, RampDividesByCountNotCountMinusOne)
{
    // With count 10 the step is 200 / 10 = 20, so entries 1 to 8 are 20 to 160 and entry 9 is 200,
    // which is 40 above entry 8.
    const std::vector<qint32> list = ramp(0, 200, 10);   // step 20
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(list[size_t(i)], 20 * i) << i;
    EXPECT_EQ(list[9], 200);   // the last step is twice the others
}

TEST(GradientPainter, SegmentsAtAngle0On100x20)
{
    // At angle 0 on 100 x 20, the segments are vertical lines one column apart, for x = 0 to 101.
    // That makes 102 segments, each stored as two points.
    const GradientSegments s = GradientSegmentsBuild(100, 20, 0);
    EXPECT_NEAR(std::hypot(s.a.x - s.b.x, s.a.y - s.b.y) * 0.5, 71.71, 0.01);   // L
    // steep means the segments run vertically, and step moves each next segment one pixel along x.
    EXPECT_TRUE(s.steep);
    EXPECT_EQ(s.step, QPoint(1, 0));
    ASSERT_EQ(s.points.size(), 204u);
    EXPECT_EQ(s.lineCount(), 102);
    EXPECT_EQ(s.rampCount(), 102);
    // Even entries are segment starts and odd entries are ends. Both reach 62 pixels beyond the
    // top and bottom of the 20-pixel height.
    for (int k = 0; k < 102; ++k) {
        EXPECT_EQ(s.points[size_t(2 * k)], QPoint(k, 82)) << k;
        EXPECT_EQ(s.points[size_t(2 * k + 1)], QPoint(k, -62)) << k;
    }
}

TEST(GradientPainter, SegmentsAtAngle270On100x20)
{
    // At 270 the segments are horizontal, from x = -22 to 122, one row apart for y = 0 to 21,
    // giving 22 segments.
    const GradientSegments s = GradientSegmentsBuild(100, 20, 270);
    EXPECT_FALSE(s.steep);
    EXPECT_EQ(s.step, QPoint(0, 1));
    ASSERT_EQ(s.points.size(), 44u);
    EXPECT_EQ(s.rampCount(), 22);
    for (int k = 0; k < 22; ++k) {
        EXPECT_EQ(s.points[size_t(2 * k)], QPoint(-22, k)) << k;
        EXPECT_EQ(s.points[size_t(2 * k + 1)], QPoint(122, k)) << k;
    }
}

TEST(GradientPainter, SegmentTablesForTheFourMainAngles)
{
    struct Case { float angle; size_t points; QPoint first0, first1, step; };
    // Angles 90 and 180 mirror 270 and 0. The first segment lies on the far edge (y = 20 or x =
    // 100), step runs backward, and the start and end points swap.
    const Case cases[] = {
        {0, 204, {0, 82}, {0, -62}, {1, 0}},
        {90, 44, {122, 20}, {-22, 20}, {0, -1}},
        {180, 204, {100, -62}, {100, 82}, {-1, 0}},
        {270, 44, {-22, 0}, {122, 0}, {0, 1}},
    };
    for (const Case& c : cases) {
        const GradientSegments s = GradientSegmentsBuild(100, 20, c.angle);
        EXPECT_EQ(s.points.size(), c.points) << c.angle;
        EXPECT_EQ(s.points[0], c.first0) << c.angle;
        EXPECT_EQ(s.points[1], c.first1) << c.angle;
        EXPECT_EQ(s.step, c.step) << c.angle;
    }
}

TEST(GradientPainter, FillAtAngle0GivesColumnXRampColourX)
{
    QImage image = blankImage(100, 20);
    // With 102 segments the ramp has 102 colours and column x takes entry x; entries 100 and 101
    // fall outside the image.
    GradientFill(image, 0, kC1, kC2);
    const std::vector<qint32> r = ramp(kC1, kC2, 102);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(colourAt(image, x, y), r[size_t(x)]) << x << "," << y;
    EXPECT_EQ(colourAt(image, 0, 0), kC1);
}

TEST(GradientPainter, FillAtAngle270GivesRowYRampColourY)
{
    QImage image = blankImage(100, 20);
    // With 22 segments row y takes entry y, so row 0 gets colour 1.
    GradientFill(image, 270, kC1, kC2);
    const std::vector<qint32> r = ramp(kC1, kC2, 22);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(colourAt(image, x, y), r[size_t(y)]) << x << "," << y;
    EXPECT_EQ(colourAt(image, 50, 0), kC1);   // colour 1 at the top
}

TEST(GradientPainter, Angles90And180RunTheOtherWay)
{
    QImage up = blankImage(100, 20);
    GradientFill(up, 90, kC1, kC2);
    const std::vector<qint32> rows = ramp(kC1, kC2, 22);
    for (int y = 0; y < 20; ++y)
        EXPECT_EQ(colourAt(up, 37, y), rows[size_t(20 - y)]) << y;

    QImage left = blankImage(100, 20);
    GradientFill(left, 180, kC1, kC2);
    const std::vector<qint32> cols = ramp(kC1, kC2, 102);
    for (int x = 0; x < 100; ++x)
        EXPECT_EQ(colourAt(left, x, 7), cols[size_t(100 - x)]) << x;
}

TEST(GradientPainter, Angle45PutsColourTwoTowardTheUpperRight)
{
    QImage image = blankImage(100, 100);
    // A black-to-white ramp makes the red channel a direct measure of position along the gradient.
    GradientFill(image, 45, 0, 0xFFFFFF);
    const int upperRight = ColorRed(colourAt(image, 99, 0));
    const int lowerLeft = ColorRed(colourAt(image, 0, 99));
    const int upperLeft = ColorRed(colourAt(image, 0, 0));
    EXPECT_GT(upperRight, 240);
    EXPECT_LT(lowerLeft, 15);
    EXPECT_NEAR(upperLeft, 128, 10);
    // Along the upper-left to lower-right diagonal the colour hardly changes.
    EXPECT_NEAR(ColorRed(colourAt(image, 99, 99)), upperLeft, 10);
}

TEST(GradientPainter, EquivalentAnglesPaintAlike)
{
    struct Case { float angle, same; };
    // Each pair is equal after normalisation, so the two images must be identical.
    const Case cases[] = {{-90, 270}, {630, 270}, {360, 0}, {-270, 90}};
    for (const Case& c : cases) {
        QImage a = blankImage(100, 20), b = blankImage(100, 20);
        GradientFill(a, c.angle, kC1, kC2);
        GradientFill(b, c.same, kC1, kC2);
        EXPECT_EQ(a, b) << c.angle;
    }
}

TEST(GradientPainter, TooSmallAreaDrawsNothing)
{
    // A side of 1 pixel is below the 2-pixel minimum, so the image keeps its fill.
    for (const QSize size : {QSize(1, 50), QSize(50, 1), QSize(1, 1)}) {
        QImage image = blankImage(size.width(), size.height());
        const QImage before = image;
        GradientFill(image, 123, kC1, kC2);
        EXPECT_EQ(image, before) << size.width() << "x" << size.height();
    }
    QImage null;
    GradientFill(null, 0, kC1, kC2);
    EXPECT_TRUE(null.isNull());
    // GradientLinesDraw returns its count of drawn lines, which is 0 for a null image with a
    // default state.
    EXPECT_EQ(GradientLinesDraw(null, 10, 10, GradientState{}), 0);
}

TEST(GradientPainter, SystemColoursResolvedOnceAndHighIndicesUsedAsRgb)
{
    QImage image = blankImage(100, 20);
    // The kept constant 0x8000001A is used as a plain RGB value, so its low byte 0x1A gives red 26
    // on every pixel.
    GradientFill(image, 0, qint32(0x8000001Au), qint32(0x8000001Au));
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(colourAt(image, x, 10), ColorRgb(26, 0, 0)) << x;

    // A resolvable constant as colour 2 is turned into white before the ramp is built, so the fill
    // matches a ramp to white.
    GradientFill(image, 0, kC1, qint32(0x80000005u));
    EXPECT_EQ(colourAt(image, 0, 0), kC1);
    EXPECT_EQ(colourAt(image, 99, 0), ramp(kC1, 0xFFFFFF, 102)[99]);
}

TEST(GradientPainter, EveryPixelIsPaintedAtEveryWholeAngle)
{
    const QSize sizes[] = {{100, 20}, {20, 100}, {37, 53}, {2, 2}, {300, 170}};
    const QRgb marker = 0xFF010203;   // not reachable from the two colours below
    for (const QSize size : sizes) {
        for (int angle = 0; angle < 360; ++angle) {
            QImage image = blankImage(size.width(), size.height(), marker);
            // Any marker pixel left means a gap between neighbouring segments at that whole-degree
            // angle.
            GradientFill(image, float(angle), 0xFFFFFF, ColorRgb(255, 0, 255));
            bool all = true;
            for (int y = 0; y < image.height() && all; ++y)
                for (int x = 0; x < image.width() && all; ++x)
                    all = image.pixel(x, y) != marker;
            EXPECT_TRUE(all) << size.width() << "x" << size.height() << " at " << angle;
        }
    }
}

TEST(GradientPainter, FastFillEqualsSegmentBySegmentDrawing)
{
    const QSize sizes[] = {{100, 20}, {20, 100}, {37, 53}, {2, 2}, {3, 2}, {64, 64}, {300, 170}};
    const float angles[] = {0, 1, 12, 30, 44, 45, 46, 60, 89, 90, 90.5f, 91, 123, 135, 150, 179, 180, 180.5f,
                            181, 200, 225, 250, 269, 270, 271, 300, 315, 330, 359, 359.5f, 12.25f,
                            44.9f, 45.1f, 134.9f, 135.1f, 224.9f, 225.1f, 314.9f, 315.1f, 5, 175, 185, 355};
    for (const QSize size : sizes) {
        for (const float angle : angles) {
            // Both drawers take the angle already normalised in the state, and they must agree on
            // the count and on every pixel.
            GradientState state{GradientAngleNormalize(angle), kC1, ColorRgb(250, 10, 90)};
            QImage fast = blankImage(size.width(), size.height());
            QImage slow = fast;
            const int drawn = GradientLinesDraw(fast, size.width(), size.height(), state);
            const int drawnSlow = GradientLinesDrawReference(slow, size.width(), size.height(), state);
            EXPECT_EQ(drawn, drawnSlow);
            EXPECT_GT(drawn, 0);
            EXPECT_EQ(fast, slow) << size.width() << "x" << size.height() << " at " << angle;
        }
    }
}

TEST(GradientPainter, ClientAreaSmallerThanTheImage)
{
    QImage image = blankImage(150, 40);
    // The ramp follows the 100 x 20 client area, not the 150 x 40 image, so row 19 matches the
    // 102-entry ramp column by column.
    GradientFill(image, 100, 20, 0, kC1, kC2);   // laid out for 100 x 20
    const std::vector<qint32> r = ramp(kC1, kC2, 102);
    for (int x = 0; x < 100; ++x)
        EXPECT_EQ(colourAt(image, x, 19), r[size_t(x)]) << x;
    EXPECT_EQ(image.pixel(100, 0), 0xFF123456u);   // outside the client area: untouched
    EXPECT_EQ(image.pixel(0, 20), 0xFF123456u);

    QImage same = blankImage(150, 40);
    GradientFill(same, 1, 40, 0, kC1, kC2);   // a client area below 2 pixels draws nothing
    EXPECT_EQ(same, blankImage(150, 40));
}

TEST(GradientPainter, OtherImageFormatsAreDrawnToo)
{
    QImage rgb888(100, 20, QImage::Format_RGB888);
    rgb888.fill(Qt::black);
    // The fill keeps the image's own format instead of converting it to RGB32.
    GradientFill(rgb888, 0, kC1, kC2);
    EXPECT_EQ(rgb888.format(), QImage::Format_RGB888);
    EXPECT_EQ(ColorFromPixel(rgb888.pixel(0, 5)), kC1);
}

TEST(GradientPainter, SegmentPixelsLeaveTheEndPixelOut)
{
    // A segment yields its pixels from the start up to, but not including, the end. It steps
    // diagonally when both coordinates change, and a zero-length segment yields none.
    EXPECT_EQ(GradientSegmentPixels({0, 0}, {3, 0}), (std::vector<QPoint>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(GradientSegmentPixels({0, 82}, {0, 79}), (std::vector<QPoint>{{0, 82}, {0, 81}, {0, 80}}));
    EXPECT_EQ(GradientSegmentPixels({0, 0}, {2, 2}), (std::vector<QPoint>{{0, 0}, {1, 1}}));
    EXPECT_TRUE(GradientSegmentPixels({5, 5}, {5, 5}).empty());
}
