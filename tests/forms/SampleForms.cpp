/*
 * Builds three test windows from design tables and registers them with the runtime: each
 * constructor hands its name and table to Form, which creates the controls and menus from that
 * table. frm_SAMPLE also wires events in connectEvents, binding every element of the imgSEL label
 * array to one handler that receives the element's index, and the timer's tick to a counter.
 * frm_WHOLE refits its single label to the client area on every resize, so its caption always
 * spans the window.
 */
#include "SampleForms.h"

using namespace tess;

namespace {

// The picture box pfrBAR is the container of the three imgSEL labels, which are listed out of
// index order (0, 2, 1). The timer starts disabled with interval 10. The combo box has tab index 0
// though it is listed after the text box with 1. The top menu is hidden yet holds two items of one
// array, a separator captioned "-" and a shortcut.
const DesignTable kSample{
    .window = {.caption = "Sample", .clientWidth = 4500, .clientHeight = 2500, .captionless = true,
               .userSized = true, .showInTaskbar = false, .backColor = 13855252},
    .controls =
        {
            {.kind = Kind::PictureBox, .name = "pfrBAR", .left = 0, .top = 0, .width = 4500, .height = 450,
             .backColor = 0xFFFFFF, .borderStyle = 0},
            {.kind = Kind::Label, .name = "imgSEL", .index = 0, .container = "pfrBAR", .left = 150, .top = 75,
             .width = 300, .height = 300, .caption = "A"},
            {.kind = Kind::Label, .name = "imgSEL", .index = 2, .container = "pfrBAR", .left = 900, .top = 75,
             .width = 300, .height = 300, .caption = "C"},
            {.kind = Kind::Label, .name = "imgSEL", .index = 1, .container = "pfrBAR", .left = 525, .top = 75,
             .width = 300, .height = 300, .caption = "B"},
            {.kind = Kind::Label, .name = "lblTITLE", .left = 120, .top = 600, .width = 2400, .height = 300,
             .caption = "&Title", .font = FontDesign{"DejaVu Sans", 9.75, true}, .foreColor = 0xFFFFFF,
             .backStyle = 0},
            {.kind = Kind::Line, .name = "lneLIGHT", .x1 = 0, .y1 = 2490, .x2 = 4500, .y2 = 2490,
             .borderColor = 0xFFFFFF},
            {.kind = Kind::Shape, .name = "shpSIDE", .left = 3000, .top = 600, .width = 1200, .height = 600,
             .backColor = 0x00FF00, .backStyle = 1},
            {.kind = Kind::Timer, .name = "tmrTICK", .enabled = false, .interval = 10},
            {.kind = Kind::TextBox, .name = "txtNAME", .left = 120, .top = 1200, .width = 2400, .height = 300,
             .caption = "text", .tabIndex = 1},
            {.kind = Kind::ComboBox, .name = "cboLIST", .left = 120, .top = 1650, .width = 2400, .height = 315,
             .tabIndex = 0, .items = {"one", "two"}, .style = 2},
        },
    .menus = {{.name = "mnuTOP", .caption = "&Menu", .visible = false,
               .items = {{.name = "mnuITEM", .index = 0, .caption = "&First"},
                         {.name = "mnuSEP", .caption = "-"},
                         {.name = "mnuITEM", .index = 1, .caption = "&Second", .shortcut = "Ctrl+S"}}}},
};

// Only the caption, client size and one button are given; every other window and control field
// keeps its default from the design table types.
const DesignTable kDialog{
    .window = {.caption = "Dialog", .clientWidth = 3000, .clientHeight = 1500},
    .controls = {{.kind = Kind::CommandButton, .name = "btnOK", .left = 900, .top = 900, .width = 1200,
                  .height = 375, .caption = "&OK"}},
};

// keepsTextsWhole is set on the window, and the label starts as large as the client area with no
// left or top given.
const DesignTable kWhole{
    .window = {.caption = "Whole", .clientWidth = 4500, .clientHeight = 600, .keepsTextsWhole = true},
    .controls = {{.kind = Kind::Label, .name = "lblTEXT", .width = 4500, .height = 600,
                  .caption = "A caption kept whole", .font = FontDesign{"DejaVu Sans", 9.75}}},
};

}  // namespace

// frm_WHOLE is registered separately, next to its constructor further down.
TESS_REGISTER_FORM(frm_SAMPLE)
TESS_REGISTER_FORM(frm_DIALOG)

frm_SAMPLE::frm_SAMPLE() : Form("frm_SAMPLE", kSample) {}

void frm_SAMPLE::connectEvents()
{
    // One binding covers the whole imgSEL array; imgSEL_Click appends the clicked element's index
    // to clickedIndexes.
    onArray("imgSEL", &Label::Click, &frm_SAMPLE::imgSEL_Click);
    // Tick maps to tmrTICK_Timer, which only increments ticks; since the design leaves the timer
    // disabled, ticks stays zero until something enables it.
    on("tmrTICK", &Timer::Tick, &frm_SAMPLE::tmrTICK_Timer);
}

frm_DIALOG::frm_DIALOG() : Form("frm_DIALOG", kDialog) {}

TESS_REGISTER_FORM(frm_WHOLE)

frm_WHOLE::frm_WHOLE() : Form("frm_WHOLE", kWhole) {}

void frm_WHOLE::Form_Resize()
{
    ++resizes;
    // Move takes left, top, width and height, so the label is stretched from the top-left corner
    // over the full ScaleWidth by ScaleHeight.
    control("lblTEXT")->Move(0, 0, ScaleWidth(), ScaleHeight());
}
