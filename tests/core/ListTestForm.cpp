/*
 * Defines frm_LISTS as a form built from the kLists design table and registered through
 * TESS_REGISTER_FORM.
 */
#include "ListTestForm.h"

using namespace tess;

namespace {

// Both controls share left 120 and width 2400, and the list starts below the combo box.
const DesignTable kLists{
    .window = {.caption = "Lists", .clientWidth = 3000, .clientHeight = 3000},
    .controls = {{.kind = Kind::ComboBox, .name = "cboFIND", .left = 120, .top = 120, .width = 2400, .height = 315},
                 {.kind = Kind::ListBox, .name = "lstSIZES", .left = 120, .top = 600, .width = 2400, .height = 2000}},
};

}  // namespace

TESS_REGISTER_FORM(frm_LISTS)

frm_LISTS::frm_LISTS() : Form("frm_LISTS", kLists) {}
