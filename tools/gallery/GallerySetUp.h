#pragma once

#include "theme/ThemeSettings.h"

#include <QString>

#include <utility>
#include <vector>

namespace tess {

// Sets the program up as at start for drawing its windows without a user: the symbol
// fonts, the theme presets that come with the program, theme, UI font and print engine; a message a window shows while it loads (no
// printer, say) is written to the error output instead of waiting modally, and questions
// answer Cancel. For the gallery tool and the tests that look at every window.
void GallerySetUp();

// The theme presets that come with the program, by their file names ("Classic Navy"), in
// the order of their names, each as the theme settings it gives.
std::vector<std::pair<QString, ThemeValues>> GalleryThemePresets();

// Draws the windows in the theme preset named `preset`; false when there is none.
bool GalleryThemeSet(const QString& preset);

}  // namespace tess
