#pragma once

#include <QString>
#include <QStringList>

namespace tess {

// Renders windows to PNG files for the gallery tool: each window is loaded, shown, laid
// out, grabbed into <folder>/<name>.png and unloaded again. Returns the names that could
// not be rendered (unknown, or the file could not be written).
QStringList renderWindows(const QStringList& names, const QString& folder);

}  // namespace tess
