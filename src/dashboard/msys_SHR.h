#pragma once

#include "forms/Form.h"

namespace tess {

// The share dialog: asks the user to share a picture of their themed desktop on the
// author's Facebook page, explains how in five steps, and opens that page (through
// WebLinkOpen) from the blue box at the bottom or its caption. It stores nothing. Shown
// modeless, owned by the dashboard: Form::byName("msys_SHR")->Show(Form::Modeless,
// dashboard); showing it again while it is open only brings it forward.
class msys_SHR : public Form {
    Q_OBJECT
public:
    msys_SHR();

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

private:
    void btnCLOSE_Click() { Unload(); }
    void picCLOSE_Click() { Unload(); }
    void lablFBCLICK_Click();
    void lblFB_Click() { lablFBCLICK_Click(); }
    void StepsPlace();
};

}  // namespace tess
