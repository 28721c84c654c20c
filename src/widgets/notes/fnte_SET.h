#pragma once

#include "forms/Form.h"

// The notes settings dialog "Note Settings": the font name, font size and text colour new
// notes start with, and the type of a new note of the default kind, kept in
// "fnte_SET\Details". "Save" (Enter) writes the four values and closes; "Cancel" (Esc) and
// the close button write nothing. The colour is stored as a signed 32-bit number in decimal
// text, a system colour as its constant. The editor's settings glyph shows it modally
// without owner; the dashboard and the shared context menu open it by name.
class fnte_SET : public tess::Form {
    Q_OBJECT
public:
    fnte_SET();

    // The swatch colour a stored "Font Color" text stands for: a plain colour (0 to
    // 16777215) or a system-colour constant; anything else gives the window-text colour.
    static qint32 StoredColorRead(const QString& text);

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

private:
    void btnOK_Click();
    void btnCOLORBAR_Click();
    void PreviewRefresh();

    bool m_loaded = false;
};
