#pragma once

#include <QString>

class QFont;

namespace tess {

class Form;

// The program's user-interface font: the desktop's own font, taken once at start, which
// every dialog and tool window gives its controls in its load (FormFontsApply). The
// widgets take their fonts from the theme instead.

// The UI font: its family name (empty until SystemFontLoad has run) and its size, a
// whole number of points, at least 8.
inline QString UiFontName;
inline double UiFontSize = 8;

// Takes the desktop's general font as the UI font. Called once by the start procedure;
// a change of the desktop font reaches the program at its next start.
void SystemFontLoad();

// Takes a font as the UI font: its family, and its size by UiFontSizeFromPoints (a font
// given in pixels is converted at the screen's logical dpi, UiFontSizeFromPixels).
void UiFontTake(const QFont& font);

// The height in twips of a one-line input field in the UI font at the UI size plus 0.1
// point: the reference height of buttons, text boxes, option and check boxes.
double UiReferenceHeight();

// Gives a dialog's controls the UI font: first places the window's close button
// (CloseButtonPlace); then, unless no UI font has been taken, every control gets the UI
// font name and the size, style, height and colour that FontTreatmentFor chooses by the
// first three letters of its name. The program's tab strip receives the name and size
// through its TabFontName and TabFontSize. Whatever the window's load sets afterwards wins.
void FormFontsApply(Form* window);

}  // namespace tess
