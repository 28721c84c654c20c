#pragma once

#include "theme/WidgetForm.h"

// The calculator widget (widget index 1). So far the frame every widget has: bar, body, grip and edge lines,
// placed, themed, moved and resized like every widget, opened and closed by the dashboard.
class fclc_IDX : public tess::WidgetForm {
    Q_OBJECT
public:
    fclc_IDX();

    // Opacity, back colour and the grip's colour from the theme.
    Q_INVOKABLE void ThemeElementsUpdate();
};
