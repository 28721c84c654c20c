#pragma once

#include <QString>
#include <QStringList>

namespace tess {

// Renders the widgets in use for the gallery, one picture each, "widget-<name>.png": the
// clock at a set time, the calculator after a sum, the calendar and the whiteboard with a
// drawing (left unsaved), the stopwatch and the countdown timer running, and the weather
// from a feed as the service sends it. Returns the names that could not be written.
QStringList WidgetScenesRender(const QString& folder);

}  // namespace tess
