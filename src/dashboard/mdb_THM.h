#pragma once

#include "forms/Form.h"

namespace tess {

class ComboBox;
class ScrollBar;

// The theme editor "Theme Settings": a caption-less dialog, shown modeless and without an
// owner, whose tab strip has two pages. "Tessarine Presets" lists the preset folders and,
// for the chosen folder, a preview picture of each preset: a click loads that preset into
// the editor and the live theme, a double click loads it and closes the editor; presets
// are saved under a typed name and deleted (to the trash, after a question).
// "Customize a Preset" holds the nine theme values as controls.
//
// Every accepted change of a control is written into ThemeSettings at once and re-themes
// the editor; while the editor is visible, and after every preset load, the dashboard's
// ThemeRefresh (called by name) re-themes the dashboard, the open widgets and the webcam
// page. Filling the controls (at load, and from a loaded preset) re-themes nothing.
//
// Closing (the close button, "Close", Enter, Esc, a double click on a preview, the
// program's exit) stores ThemeSettings, not the controls: a stored value a control cannot
// show (an opacity below 10, an angle beyond 0 to 360, a font that is not installed) is
// kept unless the user changed it. Then the start-with-the-system entry is rewritten and
// the window's position (not its size) saved.
class mdb_THM : public Form {
    Q_OBJECT
public:
    mdb_THM();

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

private:
    // The values
    void hsbOPACITY_Change();
    void hsbCONTRAST_Change();
    void hsbBARANGLE_Change();
    void hsbPANELANGLE_Change();
    void cboBAR_Click();
    void cboPANEL_Click();
    void btnCOLOR_Click();
    void btnCOLORBAR_Click();
    void btnCOLORPANEL_Click();
    // Asks for a colour, starting from the swatch's; on OK the swatch and the theme value
    // take it and the windows follow.
    void ColorChoose(const QString& swatchName, qint32& themeValue);
    void ThemePreviewApply();
    void FontsLoad();
    // Gives the controls the values of ThemeSettings with the loading flag set; a value a
    // control refuses leaves that control as it is.
    void ControlsFromTheme();
    // The re-theming of the editor itself (also its activation).
    void DialogColorsApply();

    // The pages and the presets
    void pagSETTINGS_Click(const QString& caption);
    void ThemeFoldersList();
    void ListsRefresh();
    void PresetListBuild();
    void lstFOLDERS_Click();
    void lvwTHEMES_ItemClick(int index);
    void lvwTHEMES_DblClick();
    void flbLIST_Click();
    void btnNEW_Click();
    void btnDELETE_Click();
    void btnDELETEALL_Click();
    // The selected preset folder's path; empty while no folder is selected.
    QString PresetFolderPath();

    void btnCLOSEDLG_Click();
    void DragMouseMove(int button, int shift, double x, double y);

    // While set, control changes re-theme no window (the controls are being filled).
    bool m_loading = false;
};

}  // namespace tess
