#pragma once

#include "forms/DesignTable.h"

namespace tess {

// The dashboard window's design: its panes, the toolbar, the side list, the information
// pane, the Home pane and the menu bar, at their design places (twips).
const DesignTable& DashboardDesignTable();

}  // namespace tess
