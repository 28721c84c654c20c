#pragma once

#include <QString>
#include <QtGlobal>

namespace tess {

// The program-wide theme: nine values, in their declared order. Every widget
// and dialog reads them when it applies the theme; the theme editor writes them directly.
// A default-constructed value is all zero (empty fonts), as the program-wide value is
// before ThemeSettingsLoad runs.
struct ThemeValues {
    qint32 MainColor = 0;      // the theme colour of bars, bodies and dialog side bars
    quint8 MainOpacity = 0;    // opacity of every widget window
    qint32 MainContrast = 0;   // contrast 0..255 of gradients and edge lines
    QString PanelFont;         // font name of body texts
    qint32 PanelColor = 0;     // text colour on bodies and of dialog titles
    qint32 PanelAngle = 0;     // degrees of the body gradient
    QString BarFont;           // font name of title-bar texts
    qint32 BarColor = 0;       // text and glyph colour on title bars
    qint32 BarAngle = 0;       // degrees of the title-bar gradient

    bool operator==(const ThemeValues&) const = default;
};

// The theme values of a fresh installation (the defaults of the stored-form table):
// 13855252, 235, 130, "Tahoma", &H80000005, 123, "Tahoma", &H80000009, 270.
ThemeValues ThemeSettingsDefaults();

// The program-wide theme; written at start-up by ThemeSettingsLoad and by the theme editor.
extern ThemeValues ThemeSettings;

// Registry section of the theme values, below RegistryBaseKey().
inline QString ThemeSettingsSection() { return QStringLiteral("mdb_THM\\Details"); }

// Fills ThemeSettings from the settings store ("<base>mdb_THM\Details", current user):
// a missing value gives its default; numeric text is rounded to a whole number, halves to
// even; a value that cannot be converted to its field's type (not a number, outside 0..255
// for the opacity, outside the 32-bit range) leaves that field as it was. Afterwards an
// empty bar font, then an empty panel font, becomes "Tahoma", as does a face of symbols
// (one TextFaceDrawsLetters refuses).
void ThemeSettingsLoad();

// The per-value rules of ThemeSettingsLoad applied to given texts (stored-form order:
// opacity, contrast, colour, panel font, panel angle, panel colour, bar font, bar angle,
// bar colour), into `values`.
struct ThemeStoredTexts {
    QString opacity, contrast, color, panelFont, panelAngle, panelColor, barFont, barAngle, barColor;
};
void ThemeSettingsFromTexts(const ThemeStoredTexts& texts, ThemeValues& values);

}  // namespace tess
