#pragma once

#include "theme/WidgetForm.h"

// The stopwatch widget (widget index 4). So far the frame every widget has: bar, body, grip and edge lines,
// placed, themed, moved and resized like every widget, opened and closed by the dashboard.
class fstw_IDX : public tess::WidgetForm {
    Q_OBJECT
public:
    fstw_IDX();

    // Opacity, back colour and the grip's colour from the theme.
    Q_INVOKABLE void ThemeElementsUpdate();
};
