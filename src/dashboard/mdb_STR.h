#pragma once

#include "controls/CommonDialog.h"
#include "controls/UpdateChecker.h"
#include "dashboard/AlarmDue.h"
#include "forms/Form.h"
#include "forms/RichTextBox.h"

#include <functional>

// The store form: a window that is loaded at start and never shown. It holds what several
// parts of the program share: the scratch picture boxes other windows borrow (picSTORE,
// whose back colour carries the current pen colour, picFOREGROUND, picPICLOAD, picMAINDEF,
// and picWHITE and picCALENDERCOLOR for their mouse icons), the reference combo box
// cboDEFAULT, the weather glyphs lblWEATHERICON, the widget icons imgAPPS(0..7), the six
// hidden alarm rows (chkSET, cboTIME, txtMESSAGE) with the alarm timer tmrALARM, the
// version text box txtWEBLINK, the common dialog dlgFILE (open, save and colour dialogs for
// every part), the scratch rich-text box rtbTEMPSTORE (rich text on its way to printing;
// nobody expects its content to last between two uses), and the shared context menu mnuKWTOP, whose "&Widgets" items carry a copy
// of the dashboard's open-widget record.
//
// It stays loaded for the whole run, so the alarm check and the context menu's marks never
// lapse: only the program's exit unloads it. A window that is done with the scratch
// controls (the notes editor and the whiteboard when they close) calls ScratchClear
// instead.
class mdb_STR : public tess::Form {
    Q_OBJECT
public:
    mdb_STR();

    // Reloads the hidden alarm rows from the saved alarm presets, restarts the alarm check
    // at the current second (a preset saved during its own second still fires) and runs
    // the alarm timer only while some preset is on.
    Q_INVOKABLE void AlarmRefresh();

    // Tests: the clock the alarm check reads, milliseconds since the epoch; an empty one
    // restores the system clock.
    void AlarmClockSet(std::function<qint64()> clock) { m_alarmClock = std::move(clock); }

    // Puts the scratch controls back to their design state: pictures and drawings gone,
    // back colours as designed, except the pen colour picSTORE carries, which is the
    // program's for the whole run. The alarm rows, the alarm
    // timer, the icons, the glyphs and the context menu are left as they are.
    Q_INVOKABLE void ScratchClear();

    // Starts the update check on the download control cls_dlmgr1; report: the user asked
    // for it (see controls/UpdateChecker.h).
    Q_INVOKABLE void UpdateCheckStart(bool report) { m_updates.UpdateCheckStart(report); }

    // The shared common dialog (loads the form when needed).
    tess::CommonDialog* dlgFILE() { return control<tess::CommonDialog>(QStringLiteral("dlgFILE")); }
    tess::RichTextBox* rtbTEMPSTORE() { return control<tess::RichTextBox>(QStringLiteral("rtbTEMPSTORE")); }

protected:
    void connectEvents() override;
    void Form_Load() override;

private:
    // One pass of the alarm check, run by tmrALARM every 100 ms: each preset that is due
    // (AlarmDue) plays the sound chosen at that moment, then shows the alarm pop-up
    // falc_POP, reached by name, with its time and message; lower presets first, so the
    // pop-up ends with the highest one's. The pass works from the rows as they were when
    // it began. Window events keep running while the bell plays; a tick meanwhile does
    // nothing, and an exit meanwhile ends the pass.
    void AlarmCheck();
    qint64 alarmNow() const;

    // The shared context menu's commands. The program settings, the wizard and the theme
    // editor open here, modeless and without owner; the other items act through the
    // dashboard (loading it when it is not loaded).
    void mnuKWMANAGER_Click();
    void mnuKWMANAGERHIDE_Click();
    void mnuKWGENSET_Click() { windowShow("mdb_SET"); }
    void mnuRCWIZARD_Click() { windowShow("msg_WIZ"); }
    void mnuKWSETTINGS_Click() { windowShow("mdb_THM"); }
    void mnuKWWEBCAM_Click();
    void mnuKWSHARE_Click();
    void mnuKWSHOWALL_Click();
    void mnuKWHIDEALL_Click();
    void mnuWIDGRESET_Click();
    void mnuRCWIDGETSET_Click();
    void mnuKWCLOSE_Click();
    void mnuKWEXIT_Click();
    void widgetItemClick(int index);
    void windowShow(const char* name);
    // Disables the items whose window the program does not have.
    void contextItemsAvailableSet();

    tess::UpdateChecker m_updates;

    tess::AlarmDue::Presets m_alarmPresets{};  // the rows' Use flags and times
    tess::AlarmDue m_alarmDue{0};
    bool m_alarmChecking = false;
    std::function<qint64()> m_alarmClock;
};
