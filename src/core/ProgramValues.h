#pragma once

#include <QString>

namespace tess {

// Values the whole program shares for the length of one run.

// The window name of the widget activated last ("falc_IDX" to "fwth_IDX"). Each widget
// writes it when it is activated and nothing clears it; the shared context menu and the
// dashboard's commands for "the selected widget" act on it.
inline QString ActiveWidgetName;

}  // namespace tess
