#pragma once

#include "forms/Form.h"

// A dialog with an editable combo box cboFIND and a list box lstSIZES, for the list and
// history tests.
class frm_LISTS : public tess::Form {
    Q_OBJECT
public:
    frm_LISTS();
};
