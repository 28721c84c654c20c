#pragma once

namespace tess {

// The theme presets that come with the program are compiled in under ":/themes/<folder>/"
// (one resource folder per theme folder: "custom", "classic", "contrast", ...).
//
// For each such folder whose theme folder does not exist yet in the program folder, this
// creates it ("themes" first, when missing) and copies the supplied presets into it, each
// file written atomically. A theme folder that exists already is left as it is, so the
// presets a user deleted do not come back at the next start. A step that fails is skipped.
//
// Start-up calls it just before it prepares the data folders, while a fresh installation
// still lacks its theme folders.
void ThemePresetsSupply();

}  // namespace tess
