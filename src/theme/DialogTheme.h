#pragma once

#include <QString>

namespace tess {

class Form;

// Themes a caption-less dialog (DialogThemeDecorate) and returns the pale panel colour
// that dialogs put behind their controls, as decimal text (DialogPanelColor in
// ThemeColors.h). The text is the same on every call while the system colours stay.
QString DialogThemeApply(Form* dialog);

// Gives a dialog, reaching its controls by name, the theme's decoration: the title label
// lttTITLE the panel text colour, the side bar shpSIDE and the tab strip pagSETTINGS (its
// ColorForm property, then its Refresh) the side colour, and the close button picCLOSE its
// place in the top-right corner (CloseButtonPlace). A control the dialog lacks, or one
// without the property or operation, only skips its own step.
void DialogThemeDecorate(Form* dialog);

}  // namespace tess
