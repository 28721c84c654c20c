#pragma once

#include "forms/Form.h"

// Small windows for the window-behaviour tests.
//
// mdb_STR stands in for the program's store form, which lives in a higher layer: the
// shared context menu mnuKWTOP with its "Widg&et Settings..." item mnuRCWIDGETSET, and
// the picture box picSTORE. Only this test program has it.
//
// frm_WIDGET is a caption-less widget: its bar drags it and opens the context menu, its
// grip resizes it, and it carries a close button that counts its refreshes.
//
// frm_FRAMED is an ordinary window with a frame and a menu bar.

class mdb_STR : public tess::Form {
    Q_OBJECT
public:
    mdb_STR();
};

class frm_WIDGET : public tess::Form {
    Q_OBJECT
public:
    frm_WIDGET();

    int barMouseUps = 0;
    bool mdiFrame = false;  // the bar calls MdiFormMouseDown instead of WidgetMouseDown

protected:
    void connectEvents() override;

private:
    void pfrBAR_MouseDown(int button, int shift, double x, double y);
    void pfrBAR_MouseUp(int button, int shift, double x, double y);
    void lblSTRETCH_MouseDown(int button, int shift, double x, double y);
};

class frm_FRAMED : public tess::Form {
    Q_OBJECT
public:
    frm_FRAMED();
};

// The close button stand-in: a picture that counts CloseRefresh calls.
class CloseButtonStandIn : public tess::Control {
    Q_OBJECT
public:
    using tess::Control::Control;
    Q_INVOKABLE void CloseRefresh() { ++refreshes; }
    int refreshes = 0;
};
