#pragma once

#include "forms/Form.h"

// A dialog with an icon list view lvwICONS, for the icon list tests.
class frm_ICONS : public tess::Form {
    Q_OBJECT
public:
    frm_ICONS();
};
