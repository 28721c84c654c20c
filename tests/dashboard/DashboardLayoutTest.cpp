/*
 * Checks DashboardLayoutCompute and DashboardColorsGet against worked numbers: pane rectangles,
 * button column and notes width for several client sizes, the toolbar and side-row places, and
 * every colour for two main colours. Each test builds a ThemeValues through theme() and reads the
 * DashboardLayout or DashboardColors that comes back. colorFields() lists the colour members in a
 * fixed order, and differingColors() walks that list to name the colours that differ between two
 * results. ThemeValuesThatMatter uses it to show which theme fields reach which colours.
 * FollowsTheSystemWindowColor changes the global SystemColors palette and must reset it, because
 * the other tests expect the default one.
 */
#include "dashboard/DashboardLayout.h"

#include "platform/SystemColors.h"

#include <QPalette>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace tess;

namespace {

// Serves as the default panel colour. Colours that pass the panel colour through unchanged come
// back as this same value.
constexpr qint32 kWindowConstant = qint32(0x80000005u);

// Only mainColor and panelColor vary between tests. ThemeValuesThatMatter shows that changing the
// other fixed fields set here leaves every colour unchanged.
ThemeValues theme(qint32 mainColor, qint32 panelColor = kWindowConstant)
{
    ThemeValues t;
    t.MainColor = mainColor;
    t.MainOpacity = 235;
    t.MainContrast = 130;
    t.PanelFont = QStringLiteral("Tahoma");
    t.PanelColor = panelColor;
    t.PanelAngle = 123;
    t.BarFont = QStringLiteral("Tahoma");
    t.BarColor = qint32(0x80000009u);
    t.BarAngle = 270;
    return t;
}

// Packed as red + 256 * green + 65536 * blue, the same packing used in
// FollowsTheSystemWindowColor: 20 + 256 * 106 + 65536 * 211 = 13855252.
constexpr qint32 kBlue = 13855252;   // red 20, green 106, blue 211
constexpr qint32 kRose = 5906120;    // red 200, green 30, blue 90

// Always uses the kBlue theme, so the colours of every layout here match the blue column of the
// Colors test. captionWidth is the measured width of the theme editor's caption, which only moves
// toolbar item 0's caption.
DashboardLayout layout(double w, double h, double captionWidth = 0)
{
    return DashboardLayoutCompute({w, h, captionWidth}, theme(kBlue));
}

using ColorField = qint32 DashboardColors::*;
// Built once on first call and then shared. The order matters: Colors pairs it index by index with
// its own table, and differingColors reports names in this order, so expected name lists must
// follow it too.
const std::vector<std::pair<const char*, ColorField>>& colorFields()
{
    static const std::vector<std::pair<const char*, ColorField>> fields = {
        {"windowBack", &DashboardColors::windowBack},
        {"sideBack", &DashboardColors::sideBack},
        {"statsBack", &DashboardColors::statsBack},
        {"shadowLine", &DashboardColors::shadowLine},
        {"separatorLine", &DashboardColors::separatorLine},
        {"toolbarBoxBack", &DashboardColors::toolbarBoxBack},
        {"toolbarCaption", &DashboardColors::toolbarCaption},
        {"hoverFrameBorder", &DashboardColors::hoverFrameBorder},
        {"hoverFrameBack", &DashboardColors::hoverFrameBack},
        {"rowSelectedBack", &DashboardColors::rowSelectedBack},
        {"rowSelectedText", &DashboardColors::rowSelectedText},
        {"rowHoverBack", &DashboardColors::rowHoverBack},
        {"rowPlainText", &DashboardColors::rowPlainText},
        {"openCloseButtons", &DashboardColors::openCloseButtons},
        {"setupButtons", &DashboardColors::setupButtons},
        {"links", &DashboardColors::links},
        {"titleAndClockMarks", &DashboardColors::titleAndClockMarks},
        {"titleRest", &DashboardColors::titleRest},
        {"clock", &DashboardColors::clock},
        {"date", &DashboardColors::date},
        {"weatherText", &DashboardColors::weatherText},
        {"temperature", &DashboardColors::temperature},
        {"weatherGlyph", &DashboardColors::weatherGlyph},
        {"weatherSettingsGlyph", &DashboardColors::weatherSettingsGlyph},
        {"oval1", &DashboardColors::oval1},
        {"oval2", &DashboardColors::oval2},
        {"oval3", &DashboardColors::oval3},
    };
    return fields;
}

// The names of the colours that differ between two results, gradients included.
std::vector<std::string> differingColors(const DashboardColors& a, const DashboardColors& b)
{
    // Plain colours come first in colorFields order, then the three gradients. Callers compare the
    // result as an ordered vector.
    std::vector<std::string> names;
    for (const auto& [name, field] : colorFields())
        if (a.*field != b.*field)
            names.push_back(name);
    if (a.topGradient != b.topGradient)
        names.push_back("topGradient");
    if (a.headerGradient != b.headerGradient)
        names.push_back("headerGradient");
    if (a.homeGradient != b.homeGradient)
        names.push_back("homeGradient");
    return names;
}

}  // namespace

// At the design client size: the heads of both panes move under the toolbar and right of
// the side list with a 15-twip gap; the information body overlaps its head by 15.
TEST(DashboardLayout, PanesAtDesignSize)
{
    // Worked from the side width 2220 plus a gap of 15: the panes start at x = 2235, and their
    // width is 9345 - 2235 = 7110. The header's top is 930 + 1095 - 15 = 2010, its height 6225 -
    // 2010 = 4215, and home runs from 930 down to 6225, a height of 5295.
    const DashboardLayout l = layout(9345, 6225);
    EXPECT_EQ(l.top, QRectF(0, 0, 9345, 930));
    EXPECT_EQ(l.side, QRectF(0, 930, 2220, 5295));
    EXPECT_EQ(l.stats, QRectF(2235, 930, 7110, 1095));
    EXPECT_EQ(l.header, QRectF(2235, 2010, 7110, 4215));
    EXPECT_EQ(l.home, QRectF(2235, 930, 7110, 5295));
}

// Panes, the button column and the notes text follow the client size; the buttons keep
// their right edge 380 inside the pane and the notes text ends 640 short of them.
TEST(DashboardLayout, FollowsClientSize)
{
    // buttonLeft and notesWidth are in pane coordinates. In every row, buttonLeft = paneWidth -
    // 380 - 1932 and notesWidth = buttonLeft - 1000. For example, 7110 - 2312 = 4798 and 4798 -
    // 1000 = 3798.
    struct Case {
        double w, h;
        double paneWidth, headerHeight, homeHeight, buttonLeft, notesWidth;
    };
    // Each row satisfies paneWidth = w - 2235, headerHeight = h - 2010 and homeHeight = h - 930.
    // The 2000 x 800 row gives 2000 - 2235 = -235, so nothing clamps the sizes at zero.
    const Case cases[] = {
        {9345, 6225, 7110, 4215, 5295, 4798, 3798},
        {10345, 6225, 8110, 4215, 5295, 5798, 4798},
        {9345, 7225, 7110, 5215, 6295, 4798, 3798},
        {12000.5, 9000, 9765.5, 6990, 8070, 7453.5, 6453.5},
        {4000, 2500, 1765, 490, 1570, -547, -1547},
        {2000, 800, -235, -1210, -130, -2547, -3547},   // negative sizes reported as computed
    };
    for (const Case& c : cases) {
        const DashboardLayout l = layout(c.w, c.h);
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        EXPECT_EQ(l.stats, QRectF(2235, 930, c.paneWidth, 1095));
        EXPECT_EQ(l.header, QRectF(2235, 2010, c.paneWidth, c.headerHeight));
        EXPECT_EQ(l.home, QRectF(2235, 930, c.paneWidth, c.homeHeight));
        // The four buttons share a left edge and size, and differ only in their fixed tops 360,
        // 840, 1680 and 2160.
        EXPECT_EQ(l.openButton, QRectF(c.buttonLeft, 360, 1932, 375));
        EXPECT_EQ(l.closeButton, QRectF(c.buttonLeft, 840, 1932, 375));
        EXPECT_EQ(l.widgetSetupButton, QRectF(c.buttonLeft, 1680, 1932, 375));
        EXPECT_EQ(l.bonusSetupButton, QRectF(c.buttonLeft, 2160, 1932, 375));
        EXPECT_EQ(l.notesWidth, c.notesWidth);
        // Only the panes named above follow the size.
        EXPECT_EQ(l.top, DashboardDesign::Top);
        EXPECT_EQ(l.side, DashboardDesign::Side);
    }
}

// The layout has six toolbar items and no item with index 4. Each icon is centred in its box: for
// item 0, 120 + (660 - 540) / 2 = 180 and 60 + (810 - 540) / 2 = 195. The half-height items 1 and
// 2 are the exception: their icon sits 90 right of and 75 below the box's corner. Item 6 has no
// caption.
TEST(DashboardLayout, ToolbarPlaces)
{
    struct Case {
        int index;
        QRectF box, icon;
        std::optional<QPointF> caption;
    };
    const Case cases[] = {
        {0, {120, 60, 660, 810}, {180, 195, 540, 540}, QPointF(-770, 1365)},
        {1, {900, 480, 1965, 375}, {990, 555, 180, 225}, QPointF(1260, 570)},
        {2, {900, 60, 1965, 375}, {990, 135, 180, 225}, QPointF(1260, 150)},
        {3, {8355, 60, 660, 810}, {8400, 172.5, 570, 585}, QPointF(8610, 1785)},
        {5, {3000, 60, 660, 810}, {3052.5, 172.5, 555, 585}, QPointF(3375, -525)},
        {6, {3945, 60, 660, 810}, {3982.5, 172.5, 585, 585}, std::nullopt},
    };
    // The caption width of 1000 gives item 0's caption x = -270 - 1000 / 2 = -770.
    const DashboardLayout l = layout(9345, 6225, 1000);
    ASSERT_EQ(std::size(cases), l.toolbar.size());
    for (size_t i = 0; i < l.toolbar.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "item " << cases[i].index);
        EXPECT_EQ(l.toolbar[i].index, cases[i].index);
        EXPECT_EQ(l.toolbar[i].box, cases[i].box);
        EXPECT_EQ(l.toolbar[i].icon, cases[i].icon);
        EXPECT_EQ(l.toolbar[i].caption, cases[i].caption);
    }
}

// The theme editor's caption sits left of the strip by half its icon and text width, so it
// never shows; the toolbar does not follow the client size.
TEST(DashboardLayout, ThemeCaptionFollowsItsWidth)
{
    // The caption x follows -270 - width / 2: width 0 gives -270, and width 1215 gives -270 -
    // 607.5 = -877.5.
    EXPECT_EQ(layout(9345, 6225, 0).toolbar[0].caption, QPointF(-270, 1365));
    EXPECT_EQ(layout(9345, 6225, 1215).toolbar[0].caption, QPointF(-877.5, 1365));
    // A far larger client size yields an identical toolbar vector, so no toolbar place depends on
    // w or h.
    EXPECT_EQ(layout(20000, 9000, 1000).toolbar, layout(9345, 6225, 1000).toolbar);
}

TEST(DashboardLayout, SideRows)
{
    // Rows 0 to 6 step by 435 from 645. Row 7 follows row 6 by only 420, at 3675. Row 8 sits at
    // the top, at 0.
    const double tops[9] = {645, 1080, 1515, 1950, 2385, 2820, 3255, 3675, 0};
    const DashboardLayout l = layout(9345, 6225);
    for (size_t row = 0; row < 9; ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        // Icon and open mark are relative to the row box, so they are the same for every row that
        // has them.
        EXPECT_EQ(l.rows[row].box, QRectF(0, tops[row], 2220, 435));
        if (row == 8) {
            EXPECT_FALSE(l.rows[row].icon);
            EXPECT_FALSE(l.rows[row].openMark);
        } else {
            EXPECT_EQ(l.rows[row].icon, QRectF(135, 45, 360, 360));
            EXPECT_EQ(l.rows[row].openMark, QRectF(1845, 135, 180, 225));
        }
    }
    // Each result equals (465 - height) / 2: (465 - 195) / 2 = 135, (465 - 240) / 2 = 112.5, and
    // (465 - 435) / 2 = 15.
    EXPECT_EQ(DashboardRowCaptionTop(195), 135);
    EXPECT_EQ(DashboardRowCaptionTop(240), 112.5);
    EXPECT_EQ(DashboardRowCaptionTop(435), 15);
}

// Every colour for two main colours (blends worked out channel by channel).
TEST(DashboardLayout, Colors)
{
    // blue is read from a full layout and rose straight from DashboardColorsGet. The colours
    // therefore come out the same either way, whatever the layout geometry.
    struct Case { const char* name; qint32 blue, rose; };
    const Case cases[] = {
        {"windowBack", 15654610, 14472172},
        {"sideBack", 16776957, 16711167},
        {"statsBack", 9856316, 6111377},
        {"shadowLine", 14336171, 12365271},
        {"separatorLine", 15654610, 14472172},
        {"toolbarBoxBack", 15782069, 13351149},
        {"toolbarCaption", kWindowConstant, kWindowConstant},
        {"hoverFrameBorder", 16446445, 15920633},
        {"hoverFrameBack", 14991780, 12363745},
        {"rowSelectedBack", 12280087, 5447602},
        {"rowSelectedText", kWindowConstant, kWindowConstant},
        {"rowHoverBack", 14735311, 14012639},
        {"rowPlainText", qint32(0x80000008u), qint32(0x80000008u)},
        {"openCloseButtons", 16444899, 15525369},
        {"setupButtons", 16246230, 14932214},
        {"links", kDashboardLinkColor, kDashboardLinkColor},
        {"titleAndClockMarks", 13198869, 5709759},
        {"titleRest", 3025446, 2697005},
        {"clock", 8735773, 4399743},
        {"date", 4338212, 3089984},
        {"weatherText", 11426840, 5185701},
        {"temperature", 3419174, 2827828},
        {"weatherGlyph", 7882526, 4137843},
        {"weatherSettingsGlyph", kWindowConstant, kWindowConstant},
        {"oval1", 16379879, 15657208},
        {"oval2", 16578289, 16118523},
        {"oval3", 16379621, 15591160},
    };
    const DashboardColors blue = layout(9345, 6225).colors;
    const DashboardColors rose = DashboardColorsGet(theme(kRose));
    // Guards the pairing below. A colour added to colorFields without a row here, or a row out of
    // order, stops the test instead of comparing the wrong members.
    ASSERT_EQ(std::size(cases), colorFields().size());
    for (size_t i = 0; i < colorFields().size(); ++i) {
        const auto& [name, field] = colorFields()[i];
        ASSERT_STREQ(cases[i].name, name);
        EXPECT_EQ(blue.*field, cases[i].blue) << name;
        EXPECT_EQ(rose.*field, cases[i].rose) << name;
    }
    // The header and home gradients end in the same value as the panel colour passed in. The top
    // gradient's two ends both follow the main colour.
    EXPECT_EQ(blue.topGradient, (DashboardGradient{130, 13598010, 16046531}));
    EXPECT_EQ(blue.headerGradient, (DashboardGradient{115, 16179148, kWindowConstant}));
    EXPECT_EQ(blue.homeGradient, (DashboardGradient{115, 16578289, kWindowConstant}));
    EXPECT_EQ(rose.topGradient, (DashboardGradient{130, 7422662, 14010097}));
    EXPECT_EQ(rose.headerGradient, (DashboardGradient{115, 14405363, kWindowConstant}));
    EXPECT_EQ(rose.homeGradient, (DashboardGradient{115, 16118524, kWindowConstant}));
}

// The dashboard takes only the main and panel colours from the theme; the panel colour
// reaches only the toolbar captions, the selected row's text and the weather-settings glyph.
TEST(DashboardLayout, ThemeValuesThatMatter)
{
    const ThemeValues base = theme(kBlue);
    const DashboardColors before = DashboardColorsGet(base);

    // Only the panel colour changes here, and exactly three colours move. toolbarCaption takes the
    // panel value as is.
    ThemeValues panel = base;
    panel.PanelColor = 255;
    const std::vector<std::string> panelChanges = {"toolbarCaption", "rowSelectedText", "weatherSettingsGlyph"};
    EXPECT_EQ(differingColors(before, DashboardColorsGet(panel)), panelChanges);
    EXPECT_EQ(DashboardColorsGet(panel).toolbarCaption, 255);

    // Every other theme field is changed at once, and no colour and no gradient moves.
    ThemeValues others = base;
    others.MainOpacity = 40;
    others.MainContrast = 0;
    others.PanelAngle = 0;
    others.BarColor = 65280;
    others.BarAngle = 45;
    others.PanelFont = QStringLiteral("Impact");
    others.BarFont = QStringLiteral("Courier New");
    EXPECT_TRUE(differingColors(before, DashboardColorsGet(others)).empty());

    // Every colour but the panel colour's, the row caption's and the links' follows the main colour.
    ThemeValues main = base;
    main.MainColor = kRose;
    // These five colours stay the same when only the main colour changes. Every other colour and
    // all three gradients differ, listed in differingColors order.
    const std::vector<std::string> fixed = {"toolbarCaption", "rowSelectedText", "rowPlainText", "links",
                                            "weatherSettingsGlyph"};
    std::vector<std::string> mainChanges;
    for (const auto& [name, field] : colorFields())
        if (std::find(fixed.begin(), fixed.end(), name) == fixed.end())
            mainChanges.push_back(name);
    mainChanges.insert(mainChanges.end(), {"topGradient", "headerGradient", "homeGradient"});
    EXPECT_EQ(differingColors(before, DashboardColorsGet(main)), mainChanges);
}

// W is the system window colour as it stands when the colours are computed.
TEST(DashboardLayout, FollowsTheSystemWindowColor)
{
    // Sets the active Base colour to black before computing. The result depends on the system
    // palette at the moment DashboardColorsGet runs.
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Base, QColor(0, 0, 0));
    SystemColors::applyPalette(palette);
    const DashboardColors dark = DashboardColorsGet(theme(kBlue));
    // Restores the default palette for the tests that follow, which expect the default colours.
    SystemColors::reset();

    // With black as the base, sideBack packs red 0, green 1 and blue 2, using the packing of
    // kBlue.
    EXPECT_EQ(dark.sideBack, 0 + 256 * 1 + 65536 * 2);             // blend(C, black, 2)
    EXPECT_EQ(dark.openCloseButtons, 2 + 256 * 12 + 65536 * 25);   // blend(C, black, 30)
    // Once the palette is reset, sideBack is back to its value in the Colors test.
    EXPECT_EQ(DashboardColorsGet(theme(kBlue)).sideBack, 16776957);
}
