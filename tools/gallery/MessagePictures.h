#pragma once

#include <QString>
#include <QStringList>

namespace tess {

// Renders the message box once for every numbered notice and question, with its text, to
// <folder>/<prefix>information-<n>.png and <folder>/<prefix>question-<n>.png. Returns the
// files that could not be written.
QStringList MessagePicturesRender(const QString& folder, const QString& prefix = QString());

}  // namespace tess
