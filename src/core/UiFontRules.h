#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tess {

// The program's user-interface font rules, apart from the windows they apply to: the UI
// font size taken from the system's message font, and the treatment each control gets
// by the kind prefix of its name.

// The UI font size from the message font's point size: rounded to a whole number (halves
// away from zero), and never below 8. A size that cannot be read (not a number, 0 or
// negative) gives 8.
double UiFontSizeFromPoints(double points);

// The UI font size from a font given in pixels: its point size is the pixel height
// × 72 / dpi, rounded to a whole number (halves away from zero), then as
// UiFontSizeFromPoints: 12 pixels at 96 dpi give 9, 11 give 8, 15 at 120 dpi give 9,
// 9 at 96 dpi (7 points) give 8. A dpi of 0 or below gives 8.
double UiFontSizeFromPixels(int pixelHeight, int dpi);

// What a dialog's control receives from the UI font. Every control takes the UI font
// name (a tab strip through its own TabFontName); the rest is chosen by the first three
// characters of the control's name, compared exactly ("Lbl" is no label prefix).
struct FontTreatment {
    enum class Size { Keep, Ui, UiPlusOne, UiPlusTwo };
    enum class Height { Keep, Reference, ReferencePlusFourPixels };

    Size size = Size::Ui;
    std::optional<bool> bold;     // set when present
    std::optional<bool> italic;   // set when present
    // Reference: the height of a one-line input field in the UI font; the extra four
    // pixels are vertical pixels.
    Height height = Height::Keep;
    std::optional<qint32> textColor;  // the program's colour value, set when present
    bool tabStrip = false;  // the program's tab strip: name and size go to TabFontName / TabFontSize

    bool operator==(const FontTreatment&) const = default;
};

// The text colour of link labels, whatever the theme (red 20, green 106, blue 211).
constexpr qint32 kLinkLabelColor = 13855252;

FontTreatment FontTreatmentFor(const QString& controlName);

}  // namespace tess
