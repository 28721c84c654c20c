#pragma once

namespace tess {

// Where the weather widget's parts go for a client area of `width` x `height` twips, and
// their font sizes in points. h is half the width, rounded halves to even.
struct WeatherLayout {
    double barHeight = 0;     // height / 5
    double panelTop = 0;      // below the bar
    double panelHeight = 0;   // down to 30 twips above the window's bottom
    double glyphLeft = 0;     // width / 2 + 100
    double glyphFont = 0;     // (width - h) x 0.04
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

// The width the temperature may take: from its left to 90 twips before the condition
// glyph (its font shrinks for a caption that would be wider).
inline double WeatherTemperatureRoom(double numberLeft, double glyphLeft) { return glyphLeft - 90 - numberLeft; }

// The two bar buttons from the right: settings 60 twips from the panel's right edge,
// refresh 90 twips left of it.
inline double WeatherSettingsLeft(double panelWidth, double settingsWidth) { return panelWidth - 60 - settingsWidth; }
inline double WeatherRefreshLeft(double settingsLeft, double refreshWidth) { return settingsLeft - refreshWidth - 90; }

}  // namespace tess
