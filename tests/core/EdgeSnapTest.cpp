/*
 * Checks EdgeSnapped, which moves a dropped rectangle against the screen's edges and never changes
 * its size.
 */
#include "core/EdgeSnap.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>


using namespace tess;

namespace {

TEST(EdgeSnapped, Rules)
{
    const QSizeF screen(12000, 9000);
    struct Case {
        const char* what;
        QRectF dropped;
        QPointF expected;  // top-left after the snap
    } cases[] = {
        {"300 from the right edge: flush right", {8700, 3000, 3000, 1500}, {9000, 3000}},
        {"499 from the right edge: flush right", {8501, 3000, 3000, 1500}, {9000, 3000}},
        {"500 from the right edge: stays", {8500, 3000, 3000, 1500}, {8500, 3000}},
        {"800 from the left edge: flush left", {800, 3000, 3000, 1500}, {0, 3000}},
        {"999 from the left edge: flush left", {999, 3000, 3000, 1500}, {0, 3000}},
        {"1000 from the left edge: stays", {1000, 3000, 3000, 1500}, {1000, 3000}},
        {"1200 from the left edge: stays", {1200, 3000, 3000, 1500}, {1200, 3000}},
        {"partly left of the screen: flush left", {-400, 3000, 3000, 1500}, {0, 3000}},
        {"partly above the screen: top 0", {3000, -200, 3000, 1500}, {3000, 0}},
        {"near the top: not pulled up", {3000, 300, 3000, 1500}, {3000, 300}},
        {"bottom 700 above the screen's bottom: ends 500 above", {3000, 6800, 3000, 1500}, {3000, 7000}},
        {"bottom 1000 above the screen's bottom: stays", {3000, 6500, 3000, 1500}, {3000, 6500}},
        {"partly below the screen: ends 500 above its bottom", {3000, 8000, 3000, 1500}, {3000, 7000}},
        {"taller than the screen less 500: negative top", {3000, -100, 3000, 8800}, {3000, -300}},
        {"wider than the screen: flush right, left edge off screen", {0, 3000, 13000, 1500}, {-1000, 3000}},
        {"corner: flush right and 500 above the bottom", {8800, 7500, 3000, 1500}, {9000, 7000}},
    };
    // The cases run on a 12000 by 9000 screen. A right edge less than 500 from the right side goes
    // flush right, and a left edge less than 1000 from 0 goes to 0. A top above 0 becomes 0. A
    // bottom less than 1000 above the screen's bottom, or past it, ends 500 above it: top 6800 +
    // height 1500 gives a bottom 700 above, so the top becomes 9000 − 500 − 1500 = 7000. Where
    // rules clash, the bottom rule wins over the top rule (top −300) and flush right wins over
    // flush left (left −1000).
    for (const Case& c : cases) {
        const QRectF snapped = EdgeSnapped(c.dropped, screen);
        EXPECT_EQ(snapped.topLeft(), c.expected) << c.what;
        EXPECT_EQ(snapped.size(), c.dropped.size()) << c.what;
    }
}

}  // namespace
