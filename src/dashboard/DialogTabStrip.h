#pragma once

#include <QString>

namespace tess {

class Form;

// The last step of a caption-less dialog's load: its tab strip pagSETTINGS takes the
// caption font (the name only when one is given; the size as a whole number), is
// refreshed, has its active tab set to 2 and then to 1, which draws the dialog's only tab
// selected, and goes behind every other control. A dialog without the strip is left alone.
void DialogTabStripReady(Form* dialog, const QString& fontName, double fontSize);

}  // namespace tess
