/*
 * Checks how a QFont becomes the UI font globals UiFontName and UiFontSize, and how FormFontsApply
 * passes that font to each control of a form. A small form built from kDialog holds one control
 * per name prefix, each designed at 8.25 points. Each case can then compare the applied size,
 * boldness and height with the design. UiFontScope sets the globals for one test and restores them
 * afterwards, so no test leaks its font into the next.
 */
#include "core/mlib_FNT.h"
#include "forms/Form.h"

#include <QFont>

#include <gtest/gtest.h>

using namespace tess;

namespace {

// One control of each kind prefix, all designed in 8.25-point "Courier New".
const FontDesign kDesigned{"Courier New", 8.25};
// All controls share one design size, so any size change comes from FormFontsApply. lttTITLE is
// designed italic and LblCAPITAL bold, to show which design flags survive. pagSTRIP sits to the
// side at left 3000 rather than in the column.
const DesignTable kDialog{
    .window = {.caption = "Fonts", .clientWidth = 6000, .clientHeight = 4000},
    .controls = {
        {.kind = Kind::CommandButton, .name = "btnOK", .top = 0, .width = 1200, .height = 375, .font = kDesigned},
        {.kind = Kind::Label, .name = "lblTEXT", .top = 400, .width = 1200, .height = 255, .font = kDesigned},
        {.kind = Kind::Label, .name = "lbhLINK", .top = 700, .width = 1200, .height = 255, .font = kDesigned},
        {.kind = Kind::Label, .name = "labBOLD", .top = 1000, .width = 1200, .height = 255, .font = kDesigned},
        {.kind = Kind::Label, .name = "lttTITLE", .top = 1300, .width = 1200, .height = 255,
         .font = FontDesign{"Courier New", 8.25, false, true}},
        {.kind = Kind::TextBox, .name = "txtNAME", .top = 1600, .width = 1200, .height = 900, .font = kDesigned},
        {.kind = Kind::CheckBox, .name = "chkON", .top = 2600, .width = 1200, .height = 900, .font = kDesigned},
        {.kind = Kind::Label, .name = "LblCAPITAL", .top = 3600, .width = 1200, .height = 255,
         .font = FontDesign{"Courier New", 8.25, true}},
        {.kind = Kind::Label, .name = "pagSTRIP", .left = 3000, .width = 1200, .height = 255, .font = kDesigned},
    }};

class frm_FONTS : public Form {
public:
    frm_FONTS() : Form("frm_FONTS", kDialog) {}
};

// On exit it restores an empty name and size 8, the state the other tests expect when no UI font
// is set.
struct UiFontScope {
    UiFontScope(const QString& name, double size)
    {
        UiFontName = name;
        UiFontSize = size;
    }
    ~UiFontScope()
    {
        UiFontName.clear();
        UiFontSize = 8;
    }
};

}  // namespace

TEST(UiFont, TakenFromAFontInPointsOrPixels)
{
    // Each case gives either points or pixels, with the other zero. The expected sizes round to
    // whole points with 8 as the least: 10.5 gives 11, 8.4 gives 8, and 7 is raised to 8.
    struct Case { double points; int pixels; double size; };
    const Case cases[] = {
        {9, 0, 9}, {10.5, 0, 11}, {7, 0, 8}, {8.4, 0, 8},
        // Pixel fonts at the pinned 96 dpi: 12 px are 9 points, 11 px 8, 9 px (7 points) 8.
        {0, 12, 9}, {0, 11, 8}, {0, 9, 8}, {0, 16, 12},
    };
    for (const Case& c : cases) {
        QFont font("DejaVu Sans");
        if (c.points > 0)
            font.setPointSizeF(c.points);
        else
            font.setPixelSize(c.pixels);
        UiFontTake(font);
        EXPECT_EQ(UiFontName, "DejaVu Sans");
        EXPECT_EQ(UiFontSize, c.size) << c.points << " pt " << c.pixels << " px";
    }
    // UiFontTake wrote the globals directly, so this test restores them itself instead of through
    // UiFontScope.
    UiFontName.clear();
    UiFontSize = 8;
}

TEST(UiFont, EachControlTakesTheFontByItsNamePrefix)
{
    UiFontScope scope("DejaVu Sans", 9);
    frm_FONTS dialog;
    FormFontsApply(&dialog);
    // The box and button heights below are built on this value, and a zero would make them
    // meaningless, hence the assert.
    const double reference = UiReferenceHeight();
    ASSERT_GT(reference, 0);

    struct Case { const char* name; double size; bool bold; double height; };
    // With a 9-point UI font, the lab prefix adds one point and bold, ltt adds two points and
    // bold, and the other prefixes take the UI size. Buttons grow to the reference height plus 60,
    // text and check boxes take the reference height, and labels keep their designed 255.
    const Case cases[] = {
        {"btnOK", 9, false, reference + 4 * 15},
        {"lblTEXT", 9, false, 255},
        {"lbhLINK", 9, false, 255},
        {"labBOLD", 10, true, 255},
        {"lttTITLE", 11, true, 255},
        {"txtNAME", 9, false, reference},
        {"chkON", 9, false, reference},
        {"LblCAPITAL", 9, true, 255},  // no label prefix: name and size only, its bold stays
    };
    for (const Case& c : cases) {
        Control* control = dialog.control(c.name);
        EXPECT_EQ(control->FontName(), "DejaVu Sans") << c.name;
        EXPECT_EQ(control->FontSize(), c.size) << c.name;
        EXPECT_EQ(control->FontBold(), c.bold) << c.name;
        EXPECT_EQ(control->Height(), c.height) << c.name;
    }
    // lttTITLE was designed italic, and applying the title rule clears it.
    EXPECT_FALSE(dialog.control("lttTITLE")->FontItalic());
    EXPECT_EQ(dialog.control("lbhLINK")->ForeColor(), 13855252);

    // A tab strip gets the font through its own properties; its own font stays.
    Control* strip = dialog.control("pagSTRIP");
    EXPECT_EQ(strip->property("TabFontName").toString(), "DejaVu Sans");
    EXPECT_EQ(strip->property("TabFontSize").toInt(), 9);
    EXPECT_EQ(strip->FontSize(), 8.25);
}

TEST(UiFont, WithoutAUiFontEveryControlKeepsItsDesign)
{
    UiFontScope none("", 8);
    frm_FONTS dialog;
    FormFontsApply(&dialog);
    for (const char* name : {"btnOK", "lblTEXT", "txtNAME", "lttTITLE"}) {
        EXPECT_EQ(dialog.control(name)->FontSize(), 8.25) << name;
        EXPECT_EQ(dialog.control(name)->FontBold(), false) << name;
    }
    EXPECT_EQ(dialog.control("txtNAME")->Height(), 900);
    // With no UI font the strip gets no tab-font property at all, so the property is invalid
    // rather than empty.
    EXPECT_FALSE(dialog.control("pagSTRIP")->property("TabFontName").isValid());
}
