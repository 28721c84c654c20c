#pragma once

#include "forms/Form.h"

// The alarm editor: the six alarm presets on six tabs ("Alarm 1" to "Alarm 6"), each an
// on/off box that enables its time list (the 96 quarter-hour times) and its message box,
// and one sound choice for all six: the bell or a WAV file. "T&est Alarm" plays the
// choice as it stands, unsaved; while the bell plays the dialog takes no input (other
// windows run on). "&Save" (Enter) writes everything to "falc_ALM\Details", reloads the
// alarm check's rows on the store form and closes; "Cancel" (Esc) and the close button
// drop every change. Every opening starts from the stored values.
//
// The clock's alarm button shows it modal without owner; the dashboard's "&Alarm
// Setup..." and the alarm pop-up's "&Edit Alarm..." modeless. There is one window: a
// request while it is open brings it forward.
class falc_ALM : public tess::Form {
    Q_OBJECT
public:
    falc_ALM();

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_MouseDown(int button, int shift, double x, double y) override;

private:
    void rowsOnTheirPages();
    void chkSET_Click(int index);
    void txtMESSAGE_Change(int index);
    void pagSETTINGS_Click(const QString& caption);
    void btnSAVE_Click();
    void btnBROWSE_Click();
    void btnTEST_Click();
};
