#pragma once

#include "forms/Form.h"

namespace tess {

// The About dialog: the program's name, running version, rights line and author line,
// links to the three icon suppliers it credits, to the maker's site and to three social
// pages. Every link opens in the browser through WebLinkOpen. Dragged by its body, title
// or tab strip. The dashboard's Help menu shows it modally, owned by the dashboard:
// Form::byName("msys_ABT")->Show(Form::Modal, dashboard).
class msys_ABT : public Form {
    Q_OBJECT
public:
    msys_ABT();

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

private:
    void btnCLOSE_Click() { Unload(); }
    void picCLOSE_Click() { Unload(); }
    void lbhLINK_Click(int index);
    void lbhWEBSITE_Click();
    void imgSOCIAL_Click(int index);
    void LinkOpen(const QString& address);
};

}  // namespace tess
