/*
 * Holds the weather glyph table as (condition code, character code) pairs sorted by condition
 * code, and lets callers walk the whole table or look up a single code.
 */
#include "dashboard/WeatherGlyphs.h"

namespace tess {

namespace {

constexpr std::pair<int, int> kWeatherGlyphs[] = {
    {0, 207},  {1, 32},   {2, 228},  {3, 207},  {5, 204},  {9, 233},  {12, 233}, {13, 204}, {17, 204}, {19, 232},
    {24, 228}, {25, 32},  {26, 232}, {27, 237}, {28, 201}, {31, 237}, {32, 236}, {35, 204}, {40, 233},
};

}  // namespace

std::span<const std::pair<int, int>> WeatherGlyphs() { return kWeatherGlyphs; }

std::optional<int> WeatherGlyphCharacter(int conditionCode)
{
    // A linear search over the 19 pairs. A code that is absent from the table, such as 4, falls
    // through and yields nothing.
    for (const auto& [code, character] : kWeatherGlyphs)
        if (code == conditionCode)
            return character;
    return std::nullopt;
}

}  // namespace tess
