#pragma once

#include <QString>

#include <optional>

namespace tess {

class Form;
class PictureBox;

// Paints a widget window in the theme (ThemeSettings), reaching its controls by name; a
// control the window lacks, or a missing ThemeElementsUpdate, only skips its own step:
// 1. the on-top state from the option "On-Top" (OnTopOptionRead);
// 2. the back colour of the body pfrPANEL, then of the bar pfrBAR, to the theme colour;
// 3. and 4. the bar's and the body's angled gradients, drawn into the picture boxes'
//    persistent images (see ThemeColors.h for the colours);
// 5. the window's public ThemeElementsUpdate, called by name, which sets the window's
//    back colour, opacity and the colours and fonts of its own controls;
// 6. and 7. the edge lines lneLIGHT and lneSHAD, coloured from the window's back colour.
// A picture box that already shows the wanted gradient, untouched since it was drawn, is
// not drawn again, and nothing is set that has the wanted value: applying an unchanged
// theme to an unchanged window repaints nothing.
void WidgetThemeApply(Form* window);

// Paints a picture box's whole inner area with the angled two-colour gradient into its
// persistent image, when the image is next wanted (PictureBox::coverWith); a box that
// already shows that gradient, untouched since, is left alone. A null box is skipped.
void PictureGradientFill(PictureBox* box, qint32 angle, qint32 color1, qint32 color2);

// The title bar's double click: hides the window, makes a normal window maximised and any
// other normal, shows it again, applies the theme and calls ThemeElementsUpdate once more.
void WidgetStretchToggle(Form* window);

// Where the on-top option lives, below RegistryBaseKey(), and its name.
inline QString OnTopOptionSection() { return QStringLiteral("mdb_SET\\Details"); }
inline QString OnTopOptionName() { return QStringLiteral("On-Top"); }

// The stored on-top option as a flag: a number (0 false, any other true) or "True" /
// "False" in any case; nothing for any other text, which leaves the on-top state as it is.
std::optional<bool> OnTopOptionRead(const QString& text);

}  // namespace tess
