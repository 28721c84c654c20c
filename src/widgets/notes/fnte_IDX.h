#pragma once

#include "theme/WidgetForm.h"

// The notes editor (widget index 3). So far the frame every widget has: bar, body and
// grip, placed, themed and resized like every widget, opened and closed by the dashboard.
// Its bar and body move it as the editor's frame window is moved: the pointer moving with
// the left button held drags it (without a snap), with the right button it opens the
// shared context menu.
class fnte_IDX : public tess::WidgetForm {
    Q_OBJECT
public:
    fnte_IDX();

    // Opacity, no border and no taskbar button, back colour and the grip's colour from the
    // theme, then the dialog decoration of the editor's own title and panels.
    Q_INVOKABLE void ThemeElementsUpdate();

    // While set the editor refuses to close and stays open, as it does when the user
    // cancels the question about an unsaved note.
    bool CloseRefused = false;

protected:
    void Form_QueryUnload(bool& cancel, int mode) override;
    // Clears the open mark, saves the placement and hands the store form's scratch
    // controls back.
    void Form_Unload(bool& cancel) override;
    void FrameMouseDown(int button) override;
    void FrameMouseMove(int button) override;
};
