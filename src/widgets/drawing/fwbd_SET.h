#pragma once

#include "forms/Form.h"

// The whiteboard's settings dialog: the board colour, one of fifteen named colours with a
// preview, and a folder location, stored under "fwbd_SET\Details". The whiteboard takes a
// saved colour at its next New Board or when it next opens.
class fwbd_SET : public tess::Form {
    Q_OBJECT
public:
    fwbd_SET();

    // The folder location saved last in this run; empty at start.
    static QString BoardFolderLocation;

    void btnSAVE_Click();

protected:
    void connectEvents() override;
    void Form_Load() override;

private:
    void lstBOARDCOLOR_Click();
    void txtLOCATION_Change();
    void drvFOLDERS_Change();
    void dirFOLDERS_Change();
};
