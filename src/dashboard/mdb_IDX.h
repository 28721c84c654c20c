#pragma once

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

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    // Toggles widget `index`, selecting its row first, then writes its start-load value,
    // context-menu mark and open mark again from its check mark. Index 8 (Home) only
    // selects the Home row.
    void WidgetOpenClose(int index);
    void ListInfoShow(int index);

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

    int m_indxSel = 0;
};
