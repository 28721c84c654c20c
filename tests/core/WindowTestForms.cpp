/*
 * Defines the design tables and constructors of the three test forms, registers the forms, and
 * wires frm_WIDGET's mouse events. Each constructor hands its form name and design table to Form.
 * connectEvents binds handlers by the control names given in kWidget. The handlers pass the bar's
 * and the grip's mouse downs on to the window-behaviour functions and count the bar's mouse ups.
 */
#include "WindowTestForms.h"

#include "core/WindowBehaviour.h"

using namespace tess;

namespace {

// Caption-less and kept out of the taskbar. Its picture box and its menu mnuKWTOP are both marked
// not visible, and the menu holds two items.
const DesignTable kStore{
    .window = {.caption = "Store", .clientWidth = 1500, .clientHeight = 1500, .captionless = true,
               .showInTaskbar = false},
    .controls = {{.kind = Kind::PictureBox, .name = "picSTORE", .width = 600, .height = 600, .visible = false}},
    .menus = {{.name = "mnuKWTOP", .caption = "Tessarine", .visible = false,
               .items = {{.name = "mnuRCCLOSE", .caption = "&Close Selected Widget"},
                         {.name = "mnuRCWIDGETSET", .caption = "Widg&et Settings..."}}}},
};

// 3000 x 1500 twips (200 x 100 pixels at 15 twips a pixel), placed at 1500, 1200.
const DesignTable kWidget{
    .window = {.caption = "Widget", .clientWidth = 3000, .clientHeight = 1500, .left = 1500, .top = 1200,
               .captionless = true, .userSized = true, .showInTaskbar = false},
    .controls =
        {
            {.kind = Kind::PictureBox, .name = "pfrBAR", .width = 3000, .height = 450, .borderStyle = 0},
            {.kind = Kind::Label, .name = "lblSTRETCH", .left = 2700, .top = 1200, .width = 300, .height = 300,
             .caption = "o"},
            {.kind = Kind::Custom, .name = "picCLOSE", .left = 600, .top = 600, .width = 300, .height = 300,
             .create = [](QWidget* parent) -> Control* { return new CloseButtonStandIn(parent); }},
        },
};

// 4500 x 3000 twips of client area under a menu bar.
const DesignTable kFramed{
    .window = {.caption = "Framed", .clientWidth = 4500, .clientHeight = 3000},
    .menus = {{.name = "mnuFILE", .caption = "&File", .items = {{.name = "mnuEXIT", .caption = "E&xit"}}}},
};

}  // namespace

TESS_REGISTER_FORM(mdb_STR)
TESS_REGISTER_FORM(frm_WIDGET)
TESS_REGISTER_FORM(frm_FRAMED)

mdb_STR::mdb_STR() : Form("mdb_STR", kStore) {}

// The name given to Form matches the section frm_WIDGET\\Window that the placement tests read and
// write.
frm_WIDGET::frm_WIDGET() : Form("frm_WIDGET", kWidget) {}

frm_FRAMED::frm_FRAMED() : Form("frm_FRAMED", kFramed) {}

void frm_WIDGET::connectEvents()
{
    // These names must match the controls declared in kWidget. pfrBAR is the bar and lblSTRETCH
    // the grip.
    on("pfrBAR", &PictureBox::MouseDown, &frm_WIDGET::pfrBAR_MouseDown);
    on("pfrBAR", &PictureBox::MouseUp, &frm_WIDGET::pfrBAR_MouseUp);
    on("lblSTRETCH", &Label::MouseDown, &frm_WIDGET::lblSTRETCH_MouseDown);
}

void frm_WIDGET::pfrBAR_MouseDown(int button, int, double, double)
{
    // mdiFrame starts false, so the bar calls WidgetMouseDown unless a test sets it. The two
    // functions take the form and the button in opposite order.
    if (mdiFrame)
        MdiFormMouseDown(this, button);
    else
        WidgetMouseDown(button, this);
}

// Only counts, so a test can check that a mouse up on the bar reached the form.
void frm_WIDGET::pfrBAR_MouseUp(int, int, double, double) { ++barMouseUps; }

void frm_WIDGET::lblSTRETCH_MouseDown(int, int, double, double) { FormResizeStart(this); }
