#include "ThemeTestForms.h"

using namespace tess;

namespace {

DesignTable dashboardDesign()
{
    // A top menu with eight items that share the name mnuWIDGETS and differ by index 0 to 7.
    MenuDesign widgets{.name = "mnuWIDGETSTOP", .caption = "&Widgets"};
    for (int i = 0; i < 8; ++i)
        widgets.items.push_back({.name = "mnuWIDGETS", .index = i, .caption = QStringLiteral("Widget %1").arg(i)});
    return {.window = {.caption = "Dashboard", .clientWidth = 3000, .clientHeight = 2000}, .menus = {widgets}};
}

DesignTable themedDesign()
{
    DesignTable d = WidgetFrameDesign(QStringLiteral("Themed"), {1500, 600}, true);
    d.controls[0].height = 300;  // the bar: 20 pixels
    // A hidden shape with back style 1 inside the bar, sized 300 by 300 twips.
    d.controls.push_back({.kind = Kind::Shape, .name = "shpTBBAR", .container = "pfrBAR", .width = 300,
                          .height = 300, .backStyle = 1, .visible = false});
    // Two indexed lblBTN labels, at lefts 150 and 450 twips, 300 twips apart in the bar.
    for (int i = 0; i < 2; ++i)
        d.controls.push_back({.kind = Kind::Label, .name = "lblBTN", .index = i, .container = "pfrBAR",
                              .left = 150.0 + i * 300, .top = 60, .width = 240, .height = 180, .caption = "x",
                              .backStyle = 0});
    // A third bar label told apart by its tag "on"; it is connected as a bar button together with
    // lblBTN.
    d.controls.push_back({.kind = Kind::Label, .name = "lblTAGGED", .container = "pfrBAR", .left = 900, .top = 60,
                          .width = 240, .height = 180, .caption = "t", .backStyle = 0, .tag = "on"});
    // A bar timer, disabled, with interval 100.
    d.controls.push_back({.kind = Kind::Timer, .name = "tmrBAR", .enabled = false, .interval = 100});
    return d;
}

const DesignTable kDashboard = dashboardDesign();
const DesignTable kThemed = themedDesign();

// Holds only a bar picture box on top and a panel picture box below it, each without a border.
const DesignTable kBare{
    .window = {.caption = "Bare", .clientWidth = 1500, .clientHeight = 600, .captionless = true},
    .controls = {{.kind = Kind::PictureBox, .name = "pfrBAR", .width = 1500, .height = 300, .borderStyle = 0},
                 {.kind = Kind::PictureBox, .name = "pfrPANEL", .top = 300, .width = 1500, .height = 300,
                  .borderStyle = 0}},
};

// Holds a single label, with no bar or panel.
const DesignTable kEmpty{
    .window = {.caption = "Empty", .clientWidth = 1500, .clientHeight = 600, .captionless = true},
    .controls = {{.kind = Kind::Label, .name = "lblTEXT", .width = 900, .height = 300, .caption = "Text"}},
};

const DesignTable kDialog{
    .window = {.caption = "Dialog", .clientWidth = 4500, .clientHeight = 3000, .captionless = true},
    .controls =
        {
            {.kind = Kind::Custom, .name = "pagSETTINGS", .left = 600, .top = 300, .width = 3900, .height = 2700,
             .create = [](QWidget* parent) -> Control* { return new TabStripStandIn(parent); }},
            {.kind = Kind::Shape, .name = "shpSIDE", .width = 600, .height = 3000, .backStyle = 1},
            {.kind = Kind::Label, .name = "lttTITLE", .left = 700, .width = 2000, .height = 300, .caption = "Title"},
            {.kind = Kind::Custom, .name = "picCLOSE", .left = 600, .top = 600, .width = 300, .height = 300,
             .create = [](QWidget* parent) -> Control* { return new CloseButtonStandIn(parent); }},
        },
};

// Holds only a custom tab strip of the OddTabStrip class.
const DesignTable kOddDialog{
    .window = {.caption = "Odd dialog", .clientWidth = 4500, .clientHeight = 3000, .captionless = true},
    .controls = {{.kind = Kind::Custom, .name = "pagSETTINGS", .width = 3900, .height = 2700,
                  .create = [](QWidget* parent) -> Control* { return new OddTabStrip(parent); }}},
};

}  // namespace

TESS_REGISTER_FORM(mdb_IDX)
TESS_REGISTER_FORM(frm_THEMED)
TESS_REGISTER_FORM(frm_TWIN)
TESS_REGISTER_FORM(frm_BARE)
TESS_REGISTER_FORM(frm_EMPTY)
TESS_REGISTER_FORM(frm_DIALOG)
TESS_REGISTER_FORM(frm_ODDDIALOG)

mdb_IDX::mdb_IDX() : Form("mdb_IDX", kDashboard) {}

frm_THEMED::frm_THEMED() : frm_THEMED(QStringLiteral("frm_THEMED")) {}

frm_THEMED::frm_THEMED(const QString& name) : WidgetForm(name, kThemed, 2) {}

// Counts each call, so tests can see how many theme updates reached the form, then updates the
// frame elements.
void frm_THEMED::ThemeElementsUpdate()
{
    ++themeUpdates;
    FrameElementsUpdate();
}

void frm_THEMED::connectEvents()
{
    // The base events are connected first; then lblBTN and lblTAGGED are connected as buttons of
    // pfrBAR.
    WidgetForm::connectEvents();
    BarButtonsConnect(QStringLiteral("pfrBAR"), {QStringLiteral("lblBTN"), QStringLiteral("lblTAGGED")});
}

// Uses the same design as frm_THEMED under its own form name.
frm_TWIN::frm_TWIN() : frm_THEMED(QStringLiteral("frm_TWIN")) {}

frm_BARE::frm_BARE() : Form("frm_BARE", kBare) {}

frm_EMPTY::frm_EMPTY() : Form("frm_EMPTY", kEmpty) {}

frm_DIALOG::frm_DIALOG() : Form("frm_DIALOG", kDialog) {}

frm_ODDDIALOG::frm_ODDDIALOG() : Form("frm_ODDDIALOG", kOddDialog) {}
