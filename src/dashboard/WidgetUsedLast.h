#pragma once

#include <QSizeF>
#include <QString>

#include <optional>

namespace tess {

// The commands on "the widget used last": the widget whose window name ActiveWidgetName
// holds. The dashboard's View menu and the shared context menu both offer them.

// The widget index of a widget window name ("falc_IDX" 0 ... "fwth_IDX" 7), compared
// case-sensitively; nothing for any other text, the empty one included.
std::optional<int> WidgetIndexOfWindow(const QString& window);

// A widget's default size in twips, which the reset-size commands give it: 6000 x 4000
// for the calendar, notes and whiteboard, 4500 x 2500 for the others.
QSizeF WidgetDefaultSize(int index);

// The settings dialog of a widget ("falc_SET", "fnte_SET", "fwbd_SET", "fwth_SET"); empty
// for the widgets without one and for any other index.
QString WidgetSettingsDialog(int index);

// Toggles the widget used last through the dashboard's mnuWIDGETS_Click: closes it while
// open, opens it again when it was closed since it was last activated.
void WidgetUsedLastToggle();

// Gives the widget used last its default size, width first. A widget that is not open is
// loaded hidden (restoring its placement) and sized; it shows at that size when it opens.
void WidgetUsedLastSizeReset();

// Shows the settings dialog of the widget used last, modally, owned by the dashboard.
void WidgetUsedLastSettingsShow();

}  // namespace tess
