#pragma once

#include "core/ImageList.h"
#include "forms/Form.h"

#include <array>

namespace tess {
class ListView;
}

// The calendar's icon dialog: the 129 built-in 16 x 16 icons in seven categories, one tab
// each, shown one category at a time in a list of large icons. Insert (or a double click on
// an icon) hands the selected icon to the calendar as the picture waiting to be placed: the
// store form's picFOREGROUND takes it, the calendar enters "ICON" mode and floats it. Insert
// is enabled only while an icon is selected. Cancel and the close button change nothing.
// The dialog opens on "Family" every time.
class fcln_INS : public tess::Form {
    Q_OBJECT
public:
    fcln_INS();

    // The categories in tab order, and the folder of the compiled-in icons of one.
    static const std::array<const char*, 7>& Categories();
    static QString CategoryFolder(const QString& category);

    tess::ListView* iconList();

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_MouseDown(int button, int shift, double x, double y) override;

private:
    void pagSETTINGS_Click(const QString& caption);
    void btnSAVE_Click();
    void insertEnable();

    // The image lists of the categories, by tab (0 = tab 1), read at every load.
    std::array<tess::ImageList, 7> m_lists;
};
