#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tess {

// The whiteboard's fifteen board colours, in the order the settings list shows them.
QStringList BoardColorNames();

// The colour of a name as text: "&H00BBGGRR" for the fourteen fixed colours, the window
// colour lightened toward white (blend 250) as decimal text for "Window", "&H00" (black) for
// any other name.
QString BoardColorValue(const QString& name);

// The same as a colour number.
qint32 BoardColorNumber(const QString& name);

}  // namespace tess
