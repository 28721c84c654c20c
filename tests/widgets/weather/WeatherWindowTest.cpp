/*
 * Tests the weather widget's window: its frame, theming and opening through the shared widget
 * checks, how its layout scales fonts, and what it shows before a feed arrives. The layout test
 * first checks WeatherLayoutCompute on fixed sizes. It then checks that the shown window applies
 * those values to its labels and places them. The last test stalls the server so the download
 * stays busy and the design texts remain.
 */
#include "WeatherTestSupport.h"

#include "widgets/weather/WeatherLayout.h"

#include <QFontMetricsF>

using namespace tess;
using namespace tess::test;

namespace {

// One expectation, passed to the three shared widget checks below.
const WidgetExpectation kWeather{"fwth_IDX", 7, kWidgetSizeSmall, true};

class WeatherWindowTest : public WeatherTest {};

}  // namespace

TEST_F(WeatherWindowTest, CarriesTheWidgetFrame) { expectWidgetFrame(kWeather); }

TEST_F(WeatherWindowTest, IsThemedAndRecordsItsActivation) { expectThemedAndActivated(kWeather); }

TEST_F(WeatherWindowTest, IsOpenedAndClosedByTheDashboard) { expectOpenedAndClosedByTheDashboard(kWeather); }

TEST_F(WeatherWindowTest, LayoutScalesTheFontsWithTheWidthAsFarAsTheHeightAllows)
{
    const struct {
        double width, height;
        // Expected fonts, bar height and panel height for one window size.
        double glyph, number, line, desc, location, bar;
    } cases[] = {
        {4500, 2500, 90, 60.75, 9, 13.5, 9, 500},
        {9000, 5000, 180, 121.5, 18, 27, 18, 1000},
        {4510, 3000, 90.2, 60.885, 9.02, 13.53, 9.02, 600},  // h = 2255
        {4501, 2600, 90.04, 60.75, 9, 13.5, 9, 520},  // h = 2250.5, rounded to even: 2250
        // Wider than the design's proportions: the fonts of a widget of its shape as high.
        {9000, 2500, 90, 60.75, 9, 13.5, 9, 500},
        {12000, 2000, 72, 48.6, 7.2, 10.8, 7.2, 400},  // as at 3600 x 2000
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // In the cases, the glyph font is a fiftieth of the width used, and the bar is a fifth of
        // the height. The width used is capped at 1.8 times the height: 9000 x 2500 lays out as
        // 4500 x 2500. The other fonts follow half that width rounded to even: 4501 gives 2250,
        // and 2250 x 0.027 gives a number font of 60.75.
        const WeatherLayout l = WeatherLayoutCompute(c.width, c.height);
        EXPECT_DOUBLE_EQ(l.glyphFont, c.glyph);
        EXPECT_DOUBLE_EQ(l.numberFont, c.number);
        EXPECT_DOUBLE_EQ(l.lineFont, c.line);
        EXPECT_DOUBLE_EQ(l.descFont, c.desc);
        EXPECT_DOUBLE_EQ(l.locationFont, c.location);
        EXPECT_DOUBLE_EQ(l.barHeight, c.bar);
        EXPECT_DOUBLE_EQ(l.panelHeight, c.height - c.bar - 30);
        EXPECT_DOUBLE_EQ(l.glyphLeft, c.width / 2 + 100);
    }

    // The window takes them, and places the line under the temperature and the
    // description under the line, the buttons at the bar's right end.
    fwth_IDX* widget = form<fwth_IDX>();
    widget->Show();
    for (const double width : {4500.0, 9000.0}) {
        SCOPED_TRACE(width);
        widget->Move(0, 0, width, 2500);
        widget->Move(0, 0, width, 2500);
        // Computed from the client area the window actually has, not from the size passed to Move.
        const WeatherLayout l = WeatherLayoutCompute(widget->ScaleWidth(), widget->ScaleHeight());
        EXPECT_DOUBLE_EQ(widget->control("lblWEATHER")->FontSize(), l.glyphFont);
        EXPECT_DOUBLE_EQ(widget->control("lblNUMBER")->FontSize(), l.numberFont);
        EXPECT_DOUBLE_EQ(widget->control("lblNUMBERDESC")->FontSize(), l.lineFont);
        EXPECT_DOUBLE_EQ(widget->control("lblDESC")->FontSize(), l.descFont);
        EXPECT_DOUBLE_EQ(widget->control("lblLOCATION")->FontSize(), l.locationFont);
        Control* number = widget->control("lblNUMBER");
        Control* line = widget->control("lblNUMBERDESC");
        auto* desc = widget->control<Label>("lblDESC");
        // Under the temperature; higher only by as much as keeps the description's letters
        // inside the body.
        const double under = number->Top() + number->Height() - 90;
        const QFontMetricsF fm(desc->font());
        // Bottom of the description's ink: font ascent plus the tight box's bottom, in pixels,
        // times 15.
        const double descBottom = desc->Top() + (fm.ascent() + fm.tightBoundingRect(desc->Caption()).bottom() + 1) * 15;
        const double body = widget->control<PictureBox>("pfrPANEL")->ScaleHeight();
        EXPECT_LE(line->Top(), under + 15);
        // Raised well above the temperature's foot only to keep the description inside the body,
        // so its ink must then end near the body's bottom.
        if (line->Top() < under - 15) {
            EXPECT_GE(line->Top(), number->Top() - 15);
            EXPECT_NEAR(descBottom, body, 45);
        }
        EXPECT_LE(descBottom, body + 15);
        EXPECT_NEAR(desc->Top(), line->Top() + line->Height() + 20, 15);
        Control* settings = widget->control("lblSETTINGS");
        Control* refresh = widget->control("lblREFRESH");
        EXPECT_NEAR(settings->Left() + settings->Width(), widget->control("pfrPANEL")->Width() - 60, 15);
        EXPECT_LT(refresh->Left() + refresh->Width(), settings->Left());
        EXPECT_NEAR(widget->control("pfrBAR")->Height(), l.barHeight, 15);
    }
}

TEST_F(WeatherWindowTest, ShowsTheDesignTextsUntilAFeedArrives)
{
    // The request never answers, so no feed replaces the design texts.
    serve("GBXX2521", {.stall = true});
    fwth_IDX* widget = form<fwth_IDX>();
    widget->Show();
    EXPECT_EQ(caption(widget, "lblNUMBERDESC"), "Accessing Weather");
    EXPECT_EQ(caption(widget, "lblDESC"), "Please wait...");
    EXPECT_EQ(caption(widget, "lblLOCATION").trimmed(), "");
    EXPECT_EQ(caption(widget, "lblREFRESH"), "1");
    EXPECT_EQ(widget->control("lblREFRESH")->toolTip(), "Refresh the Weather");
    EXPECT_EQ(widget->control("lblSETTINGS")->toolTip(), "Edit Weather Settings");
    // The settings form's downloader stays busy while the stalled request is open.
    EXPECT_TRUE(form<fwth_SET>()->downloader().StatusBusy());
}
