#pragma once

#include "forms/Form.h"

// The print set-up and preview window of the notes editor: one page of the note at a
// time, scaled by a zoom, with page and zoom lists, navigation, the margins, header and
// footer and paper panels, Print and Cancel. The print engine (the program-wide
// PrintEngine) fills and shows it; every control calls the engine.
//
// An ordinary sizable window with the system's caption "Print"; it takes no theme.
class fnte_PRN : public tess::Form {
    Q_OBJECT
public:
    fnte_PRN();

    // "PORTRAIT" or "LANDSCAPE".
    Q_INVOKABLE QString PrintPageType() const { return m_orientation; }
    // Places the shadow frame 15 twips outside the page picture and keeps the page within
    // the preview's view.
    Q_INVOKABLE void ShadowPageRedo();

    // Widens the page list, from its designed width on, to show its last page number whole
    // (a note of 10,000 pages and more), the navigation buttons staying beside it. The
    // engine calls it whenever it has filled the list or added pages to it.
    void PageListWidthFit();

    // The orientation the window starts with (from the printer at load).
    void setOrientationText(const QString& text) { m_orientation = text; }

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void btnPRINT_Click();
    void cboPAGENO_Click();
    void cboPAGEZOOM_Click();
    void btnZOOMIN_Click();
    void btnZOOMOUT_Click();
    void picPAGEMAIN_MouseUp(int button, int shift, double x, double y);
    void pfrPREVIEW_KeyUp(int& keyCode, int shift);
    // Whether the control with the focus uses the page's navigation keys itself.
    bool focusTakesNavigationKeys(int keyCode, int shift);
    void hsbPREVIEW_Change();
    void vsbPREVIEW_Change();
    void pagSETTINGS_Click(const QString& caption);
    void optPORTRAIT_Click();
    void optLANDSCAPE_Click();
    void orientationChosen(const QString& text);
    void pageKeepInView();
    // The page list centred on the window, the navigation buttons beside it.
    void navigationPlace();
    // Steps a scroll bar by delta; a value past its range is refused.
    void scrollStep(const char* bar, int delta);

    // The settings panels (PrintWindowPanels.cpp).
    void panelsConnect();
    void panelsLoad();
    void txtUDNMARGINS_Change(int index);
    // Under the margins: where the header or footer finds no room at the margins the boxes
    // hold.
    void headFootRoomShow();
    void udnMARGINS_UpClick(int index);
    void udnMARGINS_DownClick(int index);
    void btnSAVE_Click();
    void headFootCheck_Click();
    void FieldsEnable();
    void btnSAVEhf_Click();
    void lstPAGES_Click();
    void btnSELECT_Click();
    void cboPRINTER_Click();
    bool PrinterPaperSet(const QString& name);
    void PrinterPaperFill();
    void PaperListSelect();
    void previewLayOutAgain();

    QString m_orientation = QStringLiteral("PORTRAIT");
    QString m_paperCode = QStringLiteral("9");
    bool m_copying = false;
};
