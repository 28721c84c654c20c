#pragma once

namespace tess {

// Where the weather widget's parts go for a client area of `width` x `height` twips, and
// their font sizes in points. h is half the width, rounded halves to even; the fonts
// follow the width only as far as the height keeps the design's proportions (4500 x 2500):
// a widget dragged wide and low takes the fonts of one of the design's shape as high, so
// its texts stay inside the bar and the body.
struct WeatherLayout {
    double barHeight = 0;     // height / 5
    double panelTop = 0;      // below the bar
    double panelHeight = 0;   // down to 30 twips above the window's bottom
    double glyphLeft = 0;     // width / 2 + 100
    double glyphFont = 0;     // (the fonts' width - h) x 0.04
    double numberFont = 0;    // h x 0.027: the temperature caption
    double lineFont = 0;      // h x 0.004: the temperature line
    double descFont = 0;      // h x 0.006: the description
    double locationFont = 0;  // h x 0.004: the title
    double shadowY = 0;       // the bar's edge lines: barHeight - 15 and barHeight + 775
    double lightY = 0;
};

WeatherLayout WeatherLayoutCompute(double width, double height);

// The temperature line sits 90 twips into the caption's bottom, the description 20 twips
// below the line.
inline double WeatherLineTop(double numberTop, double numberHeight) { return numberTop + numberHeight - 90; }
inline double WeatherDescTop(double lineTop, double lineHeight) { return lineTop + lineHeight + 20; }

// The width a text of the body may take: from its left to 90 twips before the condition
// glyph (the temperature, its line and the description each take a smaller font where
// their caption would be wider).
inline double WeatherRoomBeforeGlyph(double textLeft, double glyphLeft) { return glyphLeft - 90 - textLeft; }

// The width the place in the bar may take: from its left to 90 twips before the refresh
// button.
inline double WeatherPlaceRoom(double placeLeft, double refreshLeft) { return refreshLeft - 90 - placeLeft; }

// The two bar buttons from the right: settings 60 twips from the panel's right edge,
// refresh 90 twips left of it.
inline double WeatherSettingsLeft(double panelWidth, double settingsWidth) { return panelWidth - 60 - settingsWidth; }
inline double WeatherRefreshLeft(double settingsLeft, double refreshWidth) { return settingsLeft - refreshWidth - 90; }

}  // namespace tess
