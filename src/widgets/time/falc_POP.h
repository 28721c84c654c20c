#pragma once

#include "forms/Form.h"

#include <QPointer>

// The alarm pop-up: "Alarm Call!", the alarm's time and message, "&Edit Alarm..." (Enter:
// opens the alarm editor modeless and closes the pop-up) and "&Close" (Esc, or the close
// button). Borderless, above every window, dragged with the left button anywhere on its
// body, and themed from the clock: its back colour and the font and colour of its face.
// One window: a later alarm while it is open replaces time and message.
class falc_POP : public tess::Form {
    Q_OBJECT
public:
    falc_POP();

    // Shows the pop-up modeless with the alarm's time text and message (the store form's
    // alarm check calls it by name).
    Q_INVOKABLE void AlarmShow(const QString& time, const QString& message);

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_MouseDown(int button, int shift, double x, double y) override;

private:
    void btnEDIT_Click();
    void btnDISMISS_Click() { Unload(); }
    void picCLOSE_Click() { Unload(); }
    // Opacity, colours and fonts from the theme and the clock, the pop-up kept on top.
    void popupThemeApply();
    void dragMouseMove(int button, int shift, double x, double y);

    // The window the pop-up came over: the alarm editor opened from it belongs to it too.
    QPointer<tess::Form> m_owner;
};
