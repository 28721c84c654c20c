#pragma once

#include <optional>
#include <span>
#include <utility>

namespace tess {

// The weather condition glyphs of the font "Icon-Works": (condition code, character code)
// for the 19 codes that have one, in code order. The store form's labels lblWEATHERICON
// carry them, indexed by condition code.
std::span<const std::pair<int, int>> WeatherGlyphs();

// The glyph's character code of a condition code; nothing for a code without a glyph.
std::optional<int> WeatherGlyphCharacter(int conditionCode);

}  // namespace tess
