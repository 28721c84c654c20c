#pragma once

#include <QString>

namespace tess {

// The longest start of the text that the settings store gives back whole (RegistryValueGet
// reads at most 254 bytes of UTF-8), cut between characters.
QString RegistryTextFit(const QString& text);

}  // namespace tess
