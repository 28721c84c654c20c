/*
 * Tests the font rules used for the user interface. UiFontSizeFromPixels converts a pixel height
 * at a given dpi to points. UiFontSizeFromPoints rounds a point size to a whole number, halves
 * away from zero, with 8 as the least result. FontTreatmentFor picks a treatment from the first
 * letters of a control's name.
 */
#include "core/UiFontRules.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tess;

TEST(UiFontRules, SizeFromPixelsAndDpi)
{
    struct Case { int pixels; int dpi; double size; };
    // Points are pixels times 72 over dpi: 12 px at 96 dpi is 9, 15 px at 120 is 9, and 16 px at
    // 144 is 8. A zero or negative pixel count or dpi gives 8.
    const Case cases[] = {
        {12, 96, 9}, {11, 96, 8},   // 8.25 points
        {15, 120, 9}, {9, 96, 8},   // 6.75 -> 7 points, raised to 8
        {10, 96, 8},                // 7.5 -> 8
        {13, 96, 10},               // 9.75 -> 10
        {14, 96, 11},               // 10.5 -> 11: halves away from zero
        {16, 144, 8},
        {0, 96, 8}, {-12, 96, 8}, {12, 0, 8}, {12, -96, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UiFontSizeFromPixels(c.pixels, c.dpi), c.size) << c.pixels << " px at " << c.dpi;
}

TEST(UiFontRules, SizeFromPoints)
{
    struct Case { double points; double size; };
    const Case cases[] = {
        {9, 9}, {9.4, 9}, {9.5, 10}, {10.5, 11}, {8.25, 8}, {7.5, 8}, {7, 8}, {12, 12},
        {0, 8}, {-10, 8}, {std::numeric_limits<double>::quiet_NaN(), 8},
        {std::numeric_limits<double>::infinity(), 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UiFontSizeFromPoints(c.points), c.size) << c.points;
}

TEST(UiFontRules, TreatmentByNamePrefix)
{
    using S = FontTreatment::Size;
    using H = FontTreatment::Height;
    const FontTreatment plain;
    // Each expected treatment starts from the default and changes only the fields its lambda sets,
    // so every other field must equal the default.
    auto make = [](auto f) { FontTreatment t; f(t); return t; };
    const FontTreatment buttonLike = make([](FontTreatment& t) { t.height = H::ReferencePlusFourPixels; });
    const FontTreatment oneLine = make([](FontTreatment& t) { t.height = H::Reference; });
    const FontTreatment link = make([](FontTreatment& t) { t.textColor = 13855252; });
    const FontTreatment bold = make([](FontTreatment& t) { t.size = S::UiPlusOne; t.bold = true; });
    const FontTreatment title = make([](FontTreatment& t) { t.size = S::UiPlusTwo; t.bold = true; t.italic = false; });
    const FontTreatment notBold = make([](FontTreatment& t) { t.size = S::Keep; t.bold = false; });
    const FontTreatment strip = make([](FontTreatment& t) { t.tabStrip = true; });

    struct Case { const char* name; FontTreatment treatment; };
    // Prefixes must match exactly in letter case. Names that match no prefix, including "bt" and
    // "", get the default treatment.
    const Case cases[] = {
        {"btnOK", buttonLike}, {"bnpGO", buttonLike},
        {"lblSTRETCH", plain}, {"lbhWEBSITE", link}, {"labNAME", bold}, {"lttTITLE", title},
        {"ltbNOTE", notBold}, {"txtNAME", oneLine}, {"optSTYLE", oneLine}, {"chkTOP", oneLine},
        {"pagSETTINGS", strip},
        {"flbFILES", plain}, {"cboFONT", plain}, {"lstWORDS", plain}, {"drvDISK", plain},
        {"dirFOLDER", plain}, {"fraGROUP", plain}, {"lvwPRESETS", plain}, {"tabDOCS", plain},
        {"Lbl", plain}, {"BTNOK", plain},   // prefixes compare exactly
        {"pfrBAR", plain}, {"tmrCLOCK", plain}, {"mnuFILE", plain}, {"shpSIDE", plain},
        {"bt", plain}, {"", plain},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FontTreatmentFor(c.name), c.treatment) << c.name;
}
