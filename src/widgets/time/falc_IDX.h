#pragma once

#include "theme/WidgetForm.h"

// The alarm clock widget (widget index 0). So far the frame every widget has: bar, body, grip and edge lines,
// placed, themed, moved and resized like every widget, opened and closed by the dashboard.
class falc_IDX : public tess::WidgetForm {
    Q_OBJECT
public:
    falc_IDX();

    // Opacity, back colour and the grip's colour from the theme.
    Q_INVOKABLE void ThemeElementsUpdate();
};
