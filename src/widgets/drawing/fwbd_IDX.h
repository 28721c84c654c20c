#pragma once

#include "theme/WidgetForm.h"

// The whiteboard (widget index 6). So far the frame every widget has: bar, body and grip,
// placed, themed, moved and resized like every widget, opened and closed by the dashboard.
class fwbd_IDX : public tess::WidgetForm {
    Q_OBJECT
    // True while the board has changes not saved. The dashboard reads it after asking the
    // board to close: still true means the board was kept open.
    Q_PROPERTY(bool blnUNSAVED READ blnUNSAVED WRITE setblnUNSAVED)

public:
    fwbd_IDX();

    // Opacity, back colour and the grip's colour from the theme.
    Q_INVOKABLE void ThemeElementsUpdate();

    bool blnUNSAVED() const { return m_unsaved; }
    void setblnUNSAVED(bool unsaved) { m_unsaved = unsaved; }

protected:
    // A board with unsaved changes refuses to close and stays open; there is no board
    // drawing yet that could be saved or discarded first.
    void Form_QueryUnload(bool& cancel, int mode) override;
    // Clears the open mark, hands the store form's scratch controls back and saves the
    // placement.
    void Form_Unload(bool& cancel) override;

private:
    bool m_unsaved = false;
};
