/*
 * Builds the frm_ICONS test dialog from a design table holding one custom ListView, lvwICONS, made
 * by ListView::create, and registers the form with TESS_REGISTER_FORM.
 */
#include "IconListTestForm.h"

#include "forms/ListView.h"

using namespace tess;

namespace {

const DesignTable kIcons{
    .window = {.caption = "Icons", .clientWidth = 4000, .clientHeight = 3000},
    .controls = {{.kind = Kind::Custom, .name = "lvwICONS", .left = 120, .top = 120, .width = 3600,
                  .height = 2600, .create = ListView::create}},
};

}  // namespace

TESS_REGISTER_FORM(frm_ICONS)

frm_ICONS::frm_ICONS() : Form("frm_ICONS", kIcons) {}
