#include "controls/TabStripLayout.h"

#include <gtest/gtest.h>

using namespace tess;

namespace {

// A loaded strip at 96 dpi: 15 twips per pixel, a 4-pixel gap.
TabStripMetrics metrics(double width = 6000, double height = 3000)
{
    return TabStripMetrics{width, height, 15, 15, 60};
}

QList<QSizeF> sizes(int count, QSizeF size = {600, 195})
{
    return QList<QSizeF>(count, size);
}

}  // namespace

TEST(TabStripLayout, FirstTabOfAFortyPixelCaption)
{
    const TabStripGeometry g = TabStripPlace({"General", "Colours"}, sizes(2), metrics());
    ASSERT_EQ(g.tabs.size(), 2u);
    const TabPlacement& t = g.tabs[0];
    EXPECT_EQ(t.left, QRectF(480, 0, 30, 345));
    EXPECT_EQ(t.middle, QRectF(510, 0, 970, 345));     // 510 to 1480
    EXPECT_EQ(t.right, QRectF(1440, 0, 30, 345));      // starts 40 before the middle ends
    EXPECT_EQ(t.label, QRectF(570, 90, 600, 195));     // centred on 375 twips
    EXPECT_EQ(g.tabs[1].left.left(), 1500);            // after the 60-twip gap
    EXPECT_EQ(g.tabs[1].middle.left(), 1530);
    // The caption is printed 170 twips into the middle piece: from 680.
    EXPECT_EQ(t.middle.left() + TabCaptionOrigin(TabState::Unselected, 195).x(), 680);
}

TEST(TabStripLayout, ShownHeightsAndCaptionPositionByState)
{
    const TabPlacement t = TabStripPlace({"A"}, sizes(1), metrics()).tabs[0];
    struct Case { TabState state; double height; QPointF caption; };
    const Case cases[] = {
        {TabState::Unselected, 330, {170, 67.5}},
        {TabState::Hover, 330, {170, 67.5}},
        {TabState::Selected, 345, {170, 95}},  // covers the page frame's top line at 330
    };
    for (const Case& c : cases) {
        for (TabPiece piece : {TabPiece::Left, TabPiece::Middle, TabPiece::Right})
            EXPECT_EQ(TabPieceRect(t, piece, c.state).height(), c.height) << int(c.state);
        EXPECT_EQ(TabCaptionOrigin(c.state, 195), c.caption) << int(c.state);
    }
}

TEST(TabStripLayout, PageFrameReachesPastBothSidesAndEndsAPixelAboveTheBottom)
{
    EXPECT_EQ(TabStripPlace({}, {}, metrics(6000, 3000)).pageFrame, QRectF(-15, 330, 6045, 2655));
    TabStripMetrics scaled = metrics(4800, 2400);
    scaled.twipsPerPixelY = 12;
    EXPECT_EQ(TabStripPlace({}, {}, scaled).pageFrame, QRectF(-15, 330, 4845, 2058));
}

TEST(TabStripLayout, HelpTabsGoToTheRightAndWidenTheRest)
{
    const TabStripGeometry g =
        TabStripPlace({"General", "Help", "More", "Helpers"}, sizes(4, {300, 195}), metrics(6000));
    ASSERT_EQ(g.tabs.size(), 4u);
    EXPECT_EQ(g.tabs[0].middle.width(), 670);
    EXPECT_EQ(g.tabs[1].left.left(), 4800);               // 1200 left of the right edge
    EXPECT_EQ(g.tabs[1].middle, QRectF(4830, 0, 700, 345));
    EXPECT_EQ(g.tabs[1].label.left(), 4830 + 60 + 30);
    EXPECT_EQ(g.tabs[1].right.left(), 4830 + 300 + 330 + 30);
    EXPECT_EQ(g.tabs[2].left.left(), 5490 + 60);          // follows the Help tab, still widened
    EXPECT_EQ(g.tabs[2].middle.width(), 700);
    EXPECT_EQ(g.tabs[3].left.left(), 4800);               // a second Help caption lands on the first
    // Case-sensitive: "help" is an ordinary caption.
    EXPECT_EQ(TabStripPlace({"help"}, sizes(1), metrics()).tabs[0].left.left(), 480);
}

TEST(TabStripLayout, PositionsAreWholeTwipsAtOtherScales)
{
    // 100 dpi: 14.4 twips per pixel.
    const TabStripMetrics m{6000, 3000, 14.4, 14.4, 57.6};
    const TabStripGeometry g = TabStripPlace({"A", "B"}, sizes(2, {400.5, 180}), m);
    EXPECT_EQ(g.tabs[0].left, QRectF(461, 0, 28.8, 345));   // 460.8 taken to 461
    EXPECT_EQ(g.tabs[0].middle.left(), 490);                 // 489.8 taken to 490
    EXPECT_EQ(g.tabs[0].right.left(), 1220);                 // 1220.5 taken to the even 1220
    EXPECT_DOUBLE_EQ(g.tabs[1].left.left(), 1277.6);         // the gap is added as it is
}

TEST(TabStripLayout, WideCaptionsWidenTheMiddlePiece)
{
    const TabStripGeometry g = TabStripPlace({"A very long caption"}, sizes(1, {5000, 195}), metrics());
    EXPECT_EQ(g.tabs[0].middle.width(), 5370);
    EXPECT_EQ(g.tabs[0].right.left(), 510 + 5000 + 330);
}

TEST(TabStripLayout, HitTestFindsPiecesByShownHeightAndOrder)
{
    const TabStripGeometry g = TabStripPlace({"A", "B", "C"}, sizes(3), metrics());
    // Tab 1: left 480-510, middle 510-1480, right 1440-1470; tab 2 from 1500.
    struct Case { QPointF point; int active; TabHit hit; };
    const Case cases[] = {
        {{490, 10}, 1, {1, TabPiece::Left}},
        {{600, 100}, 1, {1, TabPiece::Middle}},
        {{1450, 100}, 1, {1, TabPiece::Right}},      // the right edge lies over the middle piece
        {{1475, 100}, 1, {1, TabPiece::Middle}},
        {{1490, 100}, 1, {}},                        // the gap between tabs
        {{1600, 100}, 1, {2, TabPiece::Middle}},
        {{600, 335}, 1, {1, TabPiece::Middle}},      // the selected tab reaches down to 345
        {{1600, 335}, 1, {}},                        // an unselected one only to 330
        {{1600, 335}, 2, {2, TabPiece::Middle}},
        {{100, 100}, 1, {}},
        {{600, 2000}, 1, {}},                        // the page area
        {{480, 0}, 1, {1, TabPiece::Left}},
        {{480, 345}, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabStripHitTest(g, c.active, c.point), c.hit) << c.point.x() << "," << c.point.y();
}

TEST(TabStripLayout, HitTestPrefersTheSelectedTabWhereTabsOverlap)
{
    // Two Help tabs lie on each other.
    const TabStripGeometry g = TabStripPlace({"Help", "Help me"}, sizes(2), metrics());
    const QPointF p(5000, 100);
    EXPECT_EQ(TabStripHitTest(g, 1, p), (TabHit{1, TabPiece::Middle}));
    EXPECT_EQ(TabStripHitTest(g, 2, p), (TabHit{2, TabPiece::Middle}));
    EXPECT_EQ(TabStripHitTest(g, 0, p), (TabHit{2, TabPiece::Middle}));  // the later tab is in front
}
