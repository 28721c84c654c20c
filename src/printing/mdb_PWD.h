#pragma once

#include "forms/Form.h"

namespace tess {

// The developer's dictionary tool: "Bro&wse..." chooses a word file, " &Scan file" turns
// it into one empty file per word in "Data/Dictionary" of the program folder (see
// DictionarySplitRun) and lists them, with an empty "Data/New File.dct" made at the end
// of every run. The run reads the file chosen last with Browse, not what is typed into
// the file-name box. The dashboard shows it modeless, owned by the dashboard, from its
// Help menu while the program runs from its build tree.
class mdb_PWD : public Form {
    Q_OBJECT
public:
    mdb_PWD();

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

private:
    void txtFILENAME_Change();
    void btnBROWSE_Click();
    void btnSCAN_Click();
    void pagSETTINGS_Click(const QString& caption);
};

}  // namespace tess
