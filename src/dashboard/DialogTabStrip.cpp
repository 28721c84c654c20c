/*
 * Gives a dialog's settings tab strip the caption font, refreshes it, reselects its first tab by
 * way of tab 2, and sends it behind the dialog's other controls.
 */
#include "dashboard/DialogTabStrip.h"

#include "controls/uctl_PAG.h"
#include "forms/Form.h"

#include <cmath>

namespace tess {

void DialogTabStripReady(Form* dialog, const QString& fontName, double fontSize)
{
    auto* strip = dialog ? dialog->findControl<uctl_PAG>(QStringLiteral("pagSETTINGS")) : nullptr;
    if (!strip)
        return;
    if (!fontName.isEmpty())
        strip->setTabFontName(fontName);
    // std::lround rounds halves away from zero, so a size of 8.5 becomes 9.
    strip->setTabFontSize(int(std::lround(fontSize)));
    strip->Refresh();
    strip->setActiveTab(2);
    strip->setActiveTab(1);
    strip->lower();
}

}  // namespace tess
