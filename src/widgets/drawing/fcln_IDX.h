#pragma once

#include "theme/WidgetForm.h"

// The desk calendar widget (widget index 2). So far the frame every widget has: bar, body and grip,
// placed, themed, moved and resized like every widget, opened and closed by the dashboard.
class fcln_IDX : public tess::WidgetForm {
    Q_OBJECT
public:
    fcln_IDX();

    // Opacity, back colour and the grip's colour from the theme.
    Q_INVOKABLE void ThemeElementsUpdate();
};
