#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

namespace tess::test {

// The program's settings in the test's fresh profile, written before the program starts
// and read after it wrote them. Keys are below "SOFTWARE\Tessarine\" of the current user.
void ProfileSet(const QString& key, const QString& name, const QString& value);
std::optional<QString> ProfileValue(const QString& key, const QString& name);
void ProfileForget(const QString& key, const QString& name);

// A profile past the first-run wizard that starts with the dashboard and the widgets
// named by their start setting ("Start-Load-Clock", "Start-Load-Whiteboard", ...).
void ProfileStartWith(const QStringList& startLoadValues);

// Where a window opens: its saved placement, the top-left corner in screen pixels.
void ProfileWindowPlace(const QString& form, QPoint topLeft);

}  // namespace tess::test
