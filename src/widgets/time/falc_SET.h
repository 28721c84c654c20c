#pragma once

#include "forms/Form.h"

class falc_IDX;

// The clock settings dialog "Clock Settings": the clock's time style (modern or the
// one-line classic style, seconds, AM/PM designator, 24-hour hour) on its first tab and its
// date (the locale's long date or a custom pattern) on the second, kept in
// "falc_SET\Details" (core/ClockText.h). Every choice applies at once: it is written, the
// clock is re-themed and, for the time options, laid out again; the custom pattern is
// written at every keystroke. "&Save" writes all six values and closes; "Cancel", Esc and
// the close button only close, keeping what was applied.
//
// Its load fills the controls from the store, and every control whose state that changes
// runs its handler, as a click would: an empty store gets "1" for the three check boxes and
// the default custom pattern written. The clock is created for it, hidden, when it is not
// loaded, and stays loaded. The clock's settings button shows it modally, owned by the
// clock; the dashboard modally, owned by the dashboard.
class falc_SET : public tess::Form {
    Q_OBJECT
public:
    falc_SET();

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

private:
    void optSTYLEMOD_Click();
    void optSTYLECLASS_Click();
    void chkSECS_Click();
    void chkAMPM_Click();
    void chk24HR_Click();
    void optDATESYS_Click();
    void optDATECUST_Click();
    void txtCUSTOM_Change();
    void txtCUSTOM_Click();
    void btnSAVE_Click();
    void pagSETTINGS_Click(const QString& caption);

    // A time option was applied: the clock is re-themed and laid out again.
    void clockTimeApply();
    // A date option was applied: the clock is re-themed.
    void clockDateApply();
    void checkWrite(const char* box, const char* valueName);
    // Writes both date values from the options and the box.
    void dateWrite(bool systemDate);
};
