#pragma once

#include "forms/DesignTable.h"

#include <QObject>
#include <QStringList>

#include <vector>

class fnte_IDX;

namespace tess {

// The controls of the paragraph panel pfrPGRAPH: bullets, space before and after, line
// spacing by rule or custom value, indent, alignment and the paragraph reset. The value
// lists hold numbers written with a full stop whatever the locale.
void ParagraphPanelDesign(std::vector<ControlDesign>& controls);

// The line-spacing rules the rule list offers, in its order.
const QStringList& ParagraphSpacingRules();

// The paragraph panel's handlers; each applies to the selection of the frame's current
// note and does nothing without one.
class ParagraphPanel : public QObject {
public:
    explicit ParagraphPanel(fnte_IDX* frame);

    void chkBULLETS_Click();
    // 0 left, 1 right, 2 centre, 3 justify.
    void optALIGN_Click(int index);
    void cboPARBEFORE_Click() { PgraphSpacingApply(); }
    // Refills the rule list and shows the current note's spacing and alignment.
    void ParagraphListsFill();
    // The chosen rule with the custom value and the space before and after. A preset rule
    // first puts its value in the custom list and applies only when that changes it.
    void PgraphSpacingApply();
    void btnREMSTYLES_Click();

private:
    void cboRULES_Click();

    fnte_IDX* m_frame;
};

}  // namespace tess
