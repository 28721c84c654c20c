#pragma once

#include <QString>

#include <optional>

namespace tess {

// A colour stored in the settings as a number: an RGB colour (0 to &HFFFFFF) or a system
// colour this platform knows. None for anything else (damaged text, a number out of
// range), so that the reader falls back to that setting's default.
std::optional<qint32> ColorSettingRead(const QString& text);

}  // namespace tess
