#pragma once

#include "forms/DesignTable.h"

#include <QObject>

#include <vector>

class fnte_IDX;

namespace tess {

// The controls of the fonts panel pfrFONTS: bold, italic and underline, text colour, font
// name and size lists, script options and the heading-style buttons.
void FontPanelDesign(std::vector<ControlDesign>& controls);

// The fonts panel's handlers. Each applies its setting at once to the selection of the
// frame's current note; with no note open nothing is applied (the colour dialog still
// changes the swatch).
class FontPanel : public QObject {
public:
    explicit FontPanel(fnte_IDX* frame);

    // 0 superscript, 1 no script, 2 subscript.
    void optSCRIPT_Click(int index);
    // The heading styles H1 to H6 (0 to 5) and plain text (6): size, bold and italic.
    void btnSTYLE_Click(int index);
    void btnCOLOR_Click();

private:
    fnte_IDX* m_frame;
};

}  // namespace tess
