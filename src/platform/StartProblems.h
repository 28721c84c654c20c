#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tess {

// Problems with the program's own files and folders that the user must hear of (the
// settings file damaged or unreadable, the program folder unusable): each is written on
// the error output at once and kept until the program shows it in a window, since a
// program started from the menu or at login has no terminal.

// Writes the problem on the error output and keeps it for StartProblemsTake.
void StartProblemReport(const QString& text);
// The same for a file of the program's own that could not be saved (the settings): shown
// under a title about saving, also when it happens at the program's end.
void SaveProblemReport(const QString& text);

// The problems reported and not yet taken, oldest first; taking them clears the list.
QStringList StartProblemsTake();
QStringList SaveProblemsTake();

// Called after each report (an empty function: nobody is told).
void StartProblemsListen(std::function<void()> listener);

}  // namespace tess
