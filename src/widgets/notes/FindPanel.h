#pragma once

#include "forms/DesignTable.h"

#include <QObject>
#include <QString>

#include <vector>

class fnte_DOC;
class fnte_IDX;

namespace tess {

// The find text of the last Find next, for the editor's find-again key; empty until the
// first search of the run.
inline QString FindTextLast;

// The controls of the find panel pfrFIND: the find and replace texts with their
// histories, the three buttons and the two search options.
void FindPanelDesign(std::vector<ControlDesign>& controls);

// Find and replace in the frame's current note, and the "Text Length" box of the bottom
// strip. Searches start at FindStart, one position for every note, kept for the whole
// run: a hit moves it past the hit, a miss sets it back to 0 (a start beyond the current
// note's end is a miss). With an empty find text the buttons do nothing.
class FindPanel : public QObject {
public:
    explicit FindPanel(fnte_IDX* frame);

    static inline int FindStart = 0;

    // The options and histories from the settings store; both texts empty.
    void FindSettingsLoad();
    void FindHistoriesSave();
    // The buttons' enabling after a change of the find text or the replace text.
    void cboFINDWHAT_Change();
    void cboREPLACEWITH_Change();
    // Find next: the next hit selected in the current note, which then takes the keys.
    void btnFINDNEXT_Click();
    void cboFINDWHAT_KeyPress(int& key);
    void btnREPLACE_Click();
    void btnREPLACEALL_Click();

private:
    int options() const;
    // Selects the next hit in the current note; the note when there was one.
    fnte_DOC* findNext();
    QString text(const char* combo) const;
    void enable(const char* name, bool on);
    // Appends the combo box's text to its list when the list has no entry equal to it
    // without regard to letter case.
    void historyAppend(const char* combo);
    void historyTop(const char* combo);
    void txtMAXLEN_KeyPress(int& key);

    fnte_IDX* m_frame;
};

}  // namespace tess
