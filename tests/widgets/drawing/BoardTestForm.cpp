/*
 * Builds the design table for a captionless test window, 6000 by 4305, with a bar on top, the tool
 * panel at 3420 and the whiteboard's board controls between them. The form is then registered so
 * it can be created by name.
 */
#include "BoardTestForm.h"

using namespace tess;

namespace {

DesignTable whiteboardDesign()
{
    DesignTable d{.window = {.caption = "Board", .clientWidth = 6000, .clientHeight = 4305, .captionless = true}};
    d.controls.push_back({.kind = Kind::PictureBox, .name = "pfrBAR", .width = 6000, .height = 495, .borderStyle = 0});
    d.controls.push_back({.kind = Kind::PictureBox, .name = "pfrPANEL", .top = 3420, .width = 6000, .height = 585,
                          .borderStyle = 0});
    // 495 + 2925 = 3420, so the board fills the space from the bar down to the panel.
    DrawingBoard::BoardDesign(d.controls, BoardKind::Whiteboard, {.top = 495, .width = 6000, .height = 2925});
    return d;
}

const DesignTable kDesign = whiteboardDesign();

}  // namespace

TESS_REGISTER_FORM(frm_WHITEBOARDTEST)

frm_WHITEBOARDTEST::frm_WHITEBOARDTEST() : Form("frm_WHITEBOARDTEST", kDesign) {}
