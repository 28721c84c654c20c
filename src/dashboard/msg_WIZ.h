#pragma once

#include "forms/Form.h"

namespace tess {

// The first-run wizard: asks how the program is to start, with the dashboard managing
// every widget (option 8) or with one widget alone (options 0 to 7, the widget index; the
// dashboard then stays hidden behind the notification-area icon). The choice is stored as
// "Program-Choice" in "msg_WIZ\Details", which the start procedure reads at every start.
//
// "Let's Sta&rt" stores the choice, hides the dashboard, closes every open widget, then
// unloads the wizard and opens the choice (ProgramChoiceOpen). Closing the wizard any other
// way only stores the selected choice, for the next start.
//
// The start procedure shows it modally without owner, the dashboard's Tools menu modally
// owned by the dashboard, the shared context menu modeless: Form::byName("msg_WIZ")->Show(...).
class msg_WIZ : public Form {
    Q_OBJECT
public:
    msg_WIZ();

    // The start choice selected: 0 to 8.
    int Choice() const { return m_choice; }

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void optUSE_Click(int index) { m_choice = index; }
    void btnStart_Click();
    void ChoiceStore();

    int m_choice = 8;
};

}  // namespace tess
