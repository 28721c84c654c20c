#pragma once

#include "theme/WidgetForm.h"

// The weather widget (widget index 7). So far the frame every widget has: bar, body, grip and edge lines,
// placed, themed, moved and resized like every widget, opened and closed by the dashboard.
class fwth_IDX : public tess::WidgetForm {
    Q_OBJECT
public:
    fwth_IDX();

    // Opacity, back colour and the grip's colour from the theme.
    Q_INVOKABLE void ThemeElementsUpdate();
};
