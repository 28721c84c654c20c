#pragma once

#include "forms/Form.h"

namespace tess {

// The program settings dialog: five program-wide options on one tab "Program Settings"
// (start with the system, start minimised, hide the dashboard instead of closing it, hide
// it when minimised, widgets always on top), stored in "mdb_SET\Details" by "&Save", which
// also writes or clears the autostart entry (StartupLaunchSet). A second page with the
// webcam's interval and play-last options is loaded and saved with the rest; the strip has
// no tab for it, so it is never shown. "Cancel" and the close button write nothing.
//
// Every opening loads it afresh from the stored values; it keeps no placement. The
// dashboard shows it modally, owned by the dashboard: Form::byName("mdb_SET")->Show(
// Form::Modal, dashboard); the shared context menu modeless without owner.
class mdb_SET : public Form {
    Q_OBJECT
public:
    mdb_SET();

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

private:
    void btnOK_Click();
    void pagSETTINGS_Click(const QString& caption);
};

}  // namespace tess
