#pragma once

#include "forms/DesignTable.h"

namespace tess {

// The rows of the print window's three settings panels: margins, header and footer,
// printer and paper.
void PrintPanelsDesign(std::vector<ControlDesign>& controls);

}  // namespace tess
