#pragma once

#include "core/ClockText.h"
#include "core/DateTimeFormat.h"
#include "core/ProgramEnd.h"
#include "core/SettingsCache.h"
#include "dashboard/DashboardLayout.h"
#include "forms/Form.h"

// The dashboard: the one window that opens and closes the eight widgets. Its side list
// selects a row (picAPP_Click) and shows the widget's information pane; "&Open Widget",
// "&Close Widget", the Widgets menu mnuWIDGETS(0..7) and double clicks on the rows open
// and close widgets.
//
// The open-widget record: widget i is open exactly while mnuWIDGETS(i) carries its check
// mark. Opening through the dashboard sets it; each widget clears its own mark when its
// window unloads. The dashboard copies the marks to the shared context menu's widget
// items on the store form, to the open marks imgSEL(i) and to the start-load values
// ("Start-Load-Clock" ... in "mdb_SET\Details"); only its open and close operations write
// the copies. A widget unloaded otherwise (by the program's exit) therefore keeps its
// start-load value "True", and with the start choice 8 the dashboard's load reopens it.
//
// Loaded hidden at start-up; the start procedure reaches it by name: the property
// IndxSel and the operations below.
class mdb_IDX : public tess::Form {
    Q_OBJECT
    // The selected side-list row: 0 to 7 a widget, 8 Home. No range check: -1 (no start
    // choice yet) selects no row. Every operation without an index acts on this row.
    Q_PROPERTY(int IndxSel READ IndxSel WRITE setIndxSel)

public:
    mdb_IDX();

    int IndxSel() const { return m_indxSel; }
    void setIndxSel(int row) { m_indxSel = row; }

    // Opens the widget of row IndxSel: checks its menu item, copies the marks to the
    // context menu, lets pending events run, shows the widget's window (created and loaded
    // on first use, brought forward when open), enables "&Close Widget", writes "True" and
    // shows the open mark. For a row without a widget only the copy and the buttons change.
    Q_INVOKABLE void btnOPENW_Click();
    // Closes the widget of row IndxSel: unloads its window (whose unload clears its
    // mark). When the window refuses to unload (unsaved work kept), nothing is recorded
    // and nothing else changes. Otherwise the mark is cleared, the marks copied, "&Open
    // Widget" enabled, "False" written and the open mark hidden.
    Q_INVOKABLE void btnCLOSEW_Click();
    // The Widgets menu: toggles widget `index` (WidgetOpenClose).
    Q_INVOKABLE void mnuWIDGETS_Click(int index);
    // Selects side-list row `index`: colours the rows, shows the Home pane for 8 and the
    // information pane otherwise, sets IndxSel, fills the pane, and for a widget row
    // enables Open or Close by its mark.
    Q_INVOKABLE void picAPP_Click(int index);
    // Shows the settings dialog of row IndxSel modally over the dashboard (rows without
    // one: nothing).
    Q_INVOKABLE void btnWIDGETSETUP_Click();

    // The dashboard's look (LookApply), then re-themes every open widget (the check mark
    // decides, not visibility) and, while its menu mark is set, the webcam page: what a
    // change of the theme calls. Safe while hidden or minimised.
    Q_INVOKABLE void ThemeRefresh();
    // Runs toolbar action `index`: 0 theme editor, 1 hide all open widgets, 2 show them,
    // 3 program settings, 5 webcam page, 6 share dialog; any other number does nothing.
    Q_INVOKABLE void WidgetSel(int index);
    // Shows the share dialog, modeless, owned by the dashboard.
    Q_INVOKABLE void mnuFILESHARE_Click();
    // Sets the webcam mark, then shows the webcam page modeless without owner.
    Q_INVOKABLE void mnuFILEWEBCAM_Click();

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int mode) override;
    void Form_Resize() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_Unload(bool& cancel) override;
    // Minimising, maximising and restoring run Form_Resize as a size change does.
    void changeEvent(QEvent* event) override;
    // Shown while minimised (the start with "Program Minimize on Start"), the window stays
    // hidden when minimising hides it.
    void setVisible(bool visible) override;
    // The clock, the weather line and the temperature size themselves to the texts they
    // show: see ClockPlace, WeatherLinePlace and TemperaturePlace.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The information pane as each widget's row shows it: its name, headline and notes.
    std::vector<CaptionState> captionStates() override;

private:
    // Toggles widget `index`, selecting its row first, then writes its start-load value,
    // context-menu mark and open mark again from its check mark. Index 8 (Home) only
    // selects the Home row.
    void WidgetOpenClose(int index);
    void ListInfoShow(int index);
    // Lays the dashboard out for its client size and colours it from ThemeSettings; no
    // other window. A resize takes this alone: the other windows do not follow the
    // dashboard's size.
    void LookApply();
    // The part of it that follows the client size: places and sizes the panes, the button
    // column and the notes text; returns the layout computed.
    tess::DashboardLayout PanesPlace();
    // Keeps the weather line inside the Home pane and clear of the clock: a text too long
    // for its place ("Weather not available") moves it left as far as the clock allows,
    // and then takes a smaller font.
    void WeatherLinePlace();
    // Places the seconds and the AM/PM mark beside the time as the font draws it; a font
    // of wider letters gives the time a smaller size, so the clock ends before the
    // weather line's place.
    void ClockPlace();
    // Keeps the temperature inside the Home pane and clear of the condition glyph: a
    // caption too wide for its place moves it left, as far as the glyph allows, and then
    // takes a smaller font.
    void TemperaturePlace();

    void mnuWIDGETSHOME_Click() { WidgetOpenClose(8); }
    void picAPP_MouseDown(int index, int button, int shift, double x, double y);
    void picAPP_MouseMove(int index, int button, int shift, double x, double y);
    void pfrSIDE_MouseMove(int button, int shift, double x, double y);
    void tmrCHECKSIDE_Timer();
    void RowsHover(int index);

    // The copies of the open-widget record.
    bool widgetChecked(int index);
    void contextMarksCopy();
    void contextMarkCopy(int index);
    void startLoadWrite(int index);
    void openMarkShow(int index);

    // Toolbar
    void laabBOX_Click(int index) { WidgetSel(index); }
    void laabBOX_MouseDown(int index, int button, int shift, double x, double y);
    void laabBOX_MouseMove(int index, int button, int shift, double x, double y);
    void tmrBOX_Timer();
    void pfrTOP_MouseDown(int button, int shift, double x, double y);
    void pfrTOP_MouseMove(int button, int shift, double x, double y);
    void DashboardBoxesReset();
    void TBarCaptionPlace(int index);
    void TitlePlace();
    void WidgetsVisibleSet(bool visible);

    // Menu commands
    void btnBONUSSETUP_Click();
    void mnuFILEHIDE_Click() { hide(); }
    void mnuFILEEXIT_Click() { ProgramExit(ByCode); }
    void mnuTOOLSSHOWALL_Click() { WidgetSel(2); }
    void mnuTOOLSHIDEALL_Click() { WidgetSel(1); }
    void mnuVIEWSETTINGS_Click() { btnWIDGETSETUP_Click(); }
    void mnuVIEWCLOSESELWIDG_Click();
    void mnuVIEWRESET_Click();
    void mnuFILETHEME_Click();
    void mnuHELPWIZARD_Click();
    void mnuFILESETTINGS_Click();
    void mnuHELPWEBSITE_Click();
    void mnuHELPSUPPORT_Click();
    void mnuHELPUPDATES_Click();
    void mnuHELPABOUT_Click();
    void mnuHELPTB_Click();
    // Disables the commands whose window the program does not have.
    void CommandsAvailableSet();

    // Home pane
    void tmrWIDGETS_Timer();
    void lablSETTINGS_Click(int index);
    void imgSOCIAL_Click(int index);
    void HandOver(int, int, double, double);
    void captionSet(const QString& label, const QString& text);

    int m_indxSel = 0;
    bool m_resizing = false;
    // The one formatter of the Home clock: it keeps the locale's names, so a tick does not
    // ask the locale again.
    tess::DateTimeFormat m_dateFormat;
    tess::SettingsCache<tess::ClockStyle> m_clockStyle{tess::ClockStyleRead};
};
