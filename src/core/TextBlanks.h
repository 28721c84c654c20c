#pragma once

#include <QString>

namespace tess {

// The text without the blanks (spaces) at both ends; tabs and line breaks stay, as the
// program's trimming has always kept them.
QString TrimBlanks(const QString& text);

}  // namespace tess
