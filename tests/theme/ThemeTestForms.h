#pragma once

#include "forms/Form.h"
#include "theme/WidgetForm.h"

// Small windows for the theming tests.
//
// mdb_IDX stands in for the dashboard, which lives in a higher layer: only its Widgets
// menu with the items mnuWIDGETS(0..7). Only this test program has it.
//
// frm_THEMED and frm_TWIN are widgets of 1500 x 600 twips (100 x 40 pixels at 15 twips a
// pixel): a bar of 20 pixels over a body of 20, edge lines, a grip, and on the bar two
// buttons lblBTN(0), lblBTN(1) and the button lblTAGGED (whose tag is set), with the
// highlight box shpTBBAR and the leave timer tmrBAR. Both count their ThemeElementsUpdate
// calls. frm_TWIN is a second window with the same control names.
//
// frm_BARE has a bar and a body only (no edge lines, no grip, no ThemeElementsUpdate);
// frm_EMPTY has one plain label.
//
// frm_DIALOG is a caption-less dialog with a title lttTITLE, a side bar shpSIDE, a tab
// strip pagSETTINGS and a close button picCLOSE; frm_ODDDIALOG has a pagSETTINGS without
// the ColorForm property.

class mdb_IDX : public tess::Form {
    Q_OBJECT
public:
    mdb_IDX();
};

class frm_THEMED : public tess::WidgetForm {
    Q_OBJECT
public:
    frm_THEMED();
    Q_INVOKABLE void ThemeElementsUpdate();
    int themeUpdates = 0;

protected:
    frm_THEMED(const QString& name);
    void connectEvents() override;
};

class frm_TWIN : public frm_THEMED {
    Q_OBJECT
public:
    frm_TWIN();
};

class frm_BARE : public tess::Form {
    Q_OBJECT
public:
    frm_BARE();
};

class frm_EMPTY : public tess::Form {
    Q_OBJECT
public:
    frm_EMPTY();
};

// The tab strip stand-in: the ColorForm property and a Refresh that counts its calls.
class TabStripStandIn : public tess::Control {
    Q_OBJECT
    Q_PROPERTY(qint32 ColorForm READ ColorForm WRITE setColorForm)
public:
    using tess::Control::Control;
    qint32 ColorForm() const { return m_colorForm; }
    void setColorForm(qint32 colour) { m_colorForm = colour; }
    Q_INVOKABLE void Refresh() { ++refreshes; }
    int refreshes = 0;

private:
    qint32 m_colorForm = 0;
};

// A tab strip without the ColorForm property.
class OddTabStrip : public tess::Control {
    Q_OBJECT
public:
    using tess::Control::Control;
    Q_INVOKABLE void Refresh() { ++refreshes; }
    int refreshes = 0;
};

// The close button stand-in: CloseRefresh counts its calls.
class CloseButtonStandIn : public tess::Control {
    Q_OBJECT
public:
    using tess::Control::Control;
    Q_INVOKABLE void CloseRefresh() { ++refreshes; }
    int refreshes = 0;
};

class frm_DIALOG : public tess::Form {
    Q_OBJECT
public:
    frm_DIALOG();
};

class frm_ODDDIALOG : public tess::Form {
    Q_OBJECT
public:
    frm_ODDDIALOG();
};
