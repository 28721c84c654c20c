#include "core/ColorSetting.h"

#include "core/Numbers.h"
#include "platform/SystemColors.h"

namespace tess {

// Parses the text as a whole number and keeps it only as an RGB value from 0 to 0xFFFFFF or a
// system colour that SystemColors recognises and translates.
std::optional<qint32> ColorSettingRead(const QString& text)
{
    const std::optional<qint32> value = LongRead(text);
    if (!value)
        return std::nullopt;
    if (*value >= 0 && *value <= 0xFFFFFF)
        return value;
    if (SystemColors::isSystemColor(*value) && SystemColors::translate(*value) != -1)
        return value;
    return std::nullopt;
}

}  // namespace tess
