#pragma once

#include "platform/RegistryStore.h"

#include <QString>

namespace tess {

// The program's base key under the current user's hive; each window keeps its values
// in "<base><window name>\Details" and its placement in "<base><window name>\Window".
inline QString RegistryBaseKey() { return QStringLiteral("SOFTWARE\\Tessarine\\"); }

// A string value, trimmed; the (trimmed) default when the key or value is missing, is not
// a string, or is longer than 254 bytes.
QString RegistryValueGet(Hive hive, const QString& keyPath, const QString& valueName, const QString& defaultText);
// Writes a string value, creating the key and its parents; true when written.
bool RegistryValueSet(Hive hive, const QString& keyPath, const QString& valueName, const QString& data);

// Writes the start-with-the-system entry (the machine Run value "Tessarine") from the
// option "Program Launch" in "mdb_SET\Details" (default "1"): the executable's full path
// when the option is the number 1, else an empty text. The store turns the value into
// the desktop's autostart entry.
void StartupLaunchSet();

// The registered owner name (the user's full name), empty when there is none.
QString WindowsOwnerGet();

}  // namespace tess
