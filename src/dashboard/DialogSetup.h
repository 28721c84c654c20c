#pragma once

#include "forms/DesignTable.h"

#include <QSizeF>
#include <QString>

#include <functional>
#include <initializer_list>

namespace tess {

class Form;

// The controls a caption-less dialog's design begins with: the side bar shpSIDE along the
// top edge, the title label lttTITLE (left of the visible area: the tab caption is the
// heading), the tab strip pagSETTINGS of that size with the comma-separated tabs, the icon
// imgICON at the top left and the close button picCLOSE at `closeLeft`.
void DialogChromeDesign(std::vector<ControlDesign>& controls, const QString& title, const QString& tabs, QSizeF strip,
                        double closeLeft);

// The last step of a caption-less dialog's load: its tab strip pagSETTINGS takes the
// caption font (the name only when one is given; the size as a whole number), is
// refreshed, has its active tab set to 2 and then to 1, which draws the dialog's only tab
// selected, and goes behind every other control. A dialog without the strip is left alone.
void DialogTabStripReady(Form* dialog, const QString& fontName, double fontSize);

// A caption-less dialog is dragged by its title label lttTITLE and its tab strip
// pagSETTINGS: a mouse move over either starts the drag (and the edge snap). Call it from
// the dialog's connectEvents, since the controls are made anew at every load.
void DialogDragConnect(Form* dialog);

// The default and cancel buttons of a window with key preview, wherever the focus is:
// Enter (without Ctrl, which leaves a line break to a multi-line box) runs `enter`, Esc
// runs `escape`, and the key then reaches no control. Call it from Form_KeyDown.
void DialogDefaultKeys(int& keyCode, int shift, const std::function<void()>& enter,
                       const std::function<void()>& escape);

// The hand pointer over the named controls (links and link-like pictures).
void HandCursorConnect(Form* window, std::initializer_list<const char*> names);

}  // namespace tess
