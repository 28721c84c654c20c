#pragma once

#include "forms/DesignTable.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <initializer_list>

namespace tess {

class Form;

// What sets one caption-less dialog's chrome apart from another's.
struct DialogChrome {
    QString title;
    // The comma-separated tab captions.
    QString tabs;
    QSizeF strip;
    double closeLeft = 0;
    // The title label sits left of the visible area: the tab caption is the heading.
    QRectF titleLabel{-2400, 120, 1695, 375};
    QRectF icon{120, 120, 195, 195};
    // The icon's picture; none when the load sets it.
    QString iconPicture = {};
};

// The controls a caption-less dialog's design begins with: the side bar shpSIDE along the
// top edge, the title label lttTITLE, the tab strip pagSETTINGS with its tabs, the icon
// imgICON at the top left and the close button picCLOSE at `closeLeft`.
void DialogChromeDesign(std::vector<ControlDesign>& controls, const DialogChrome& chrome);

// The buttons every settings dialog has: "Cancel" (btnCANCEL) and the close button
// picCLOSE unload it, `saveButton` runs `save`, a click on the tab strip runs `tabClick`
// (when given) with the tab's caption, and the title and the strip drag it
// (DialogDragConnect). Call it from the dialog's connectEvents.
void DialogButtonsConnect(Form* dialog, const QString& saveButton, const std::function<void()>& save,
                          const std::function<void(const QString&)>& tabClick = {});

// The dialog theme on a settings dialog (DialogThemeApply): its panel colour goes to the
// tab strip's page and to every control of the given names, array elements included.
// Returns the panel colour.
qint32 DialogPanelApply(Form* dialog, std::initializer_list<const char*> panelColoured);

// The last step of a caption-less dialog's load: its tab strip pagSETTINGS takes the
// caption font (the name only when one is given; the size as a whole number), is
// refreshed, has its active tab set to 2 and then to 1, which draws the dialog's only tab
// selected, and goes behind every other control. A dialog without the strip is left alone.
void DialogTabStripReady(Form* dialog, const QString& fontName, double fontSize);

// A caption-less dialog is dragged by its title label lttTITLE and its tab strip
// pagSETTINGS: a mouse move over either starts the drag (and the edge snap). Call it from
// the dialog's connectEvents, since the controls are made anew at every load.
void DialogDragConnect(Form* dialog);

// The hand pointer over the named controls (links and link-like pictures).
void HandCursorConnect(Form* window, std::initializer_list<const char*> names);

}  // namespace tess
