#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace tess {

// The character of a Windows-1252 code (0-255), as the program turns every character
// code into text: 153 is U+2122, 249 is U+00F9. The five codes the page leaves undefined
// (129, 141, 143, 144, 157) stay at the same value, as Windows passes them through.
// A code outside 0-255 gives U+0000.
QChar ansiChar(int code);
// Bytes in the Windows-1252 code page as text.
QString ansiText(QByteArrayView bytes);
// Bytes of a text file as text: UTF-8 when they are valid UTF-8, else Windows-1252.
QString utf8OrAnsiText(QByteArrayView bytes);

// The program's fonts. Windows name the symbol fonts "Icon-Works" (also "Icon-works"),
// "Marlett" and "Webdings" and the text fonts "Tahoma", "Trebuchet MS" and others; none
// exists on Linux. registerApplicationFonts() adds our own three symbol fonts (compiled-in
// resources under ":/fonts/") and maps those names, so that captions and point sizes
// work unchanged; a text font name maps to the nearest installed free font.
class Fonts {
public:
    // Our symbol fonts' own family names.
    static constexpr const char* kIconFamily = "Tessarine Icons";   // "Icon-Works"
    static constexpr const char* kMarksFamily = "Tessarine Marks";  // "Marlett"
    static constexpr const char* kDingsFamily = "Tessarine Dings";  // "Webdings"

    // Whether `family` is one of our symbol fonts, by its own name. They put pictures on
    // the codes of the letters and digits, and say they cover them.
    static bool isSymbolFamily(const QString& family);

    // Adds the symbol fonts and the name mappings. Needs a QGuiApplication, no window.
    // Idempotent. A font that cannot be loaded is reported with a warning and skipped
    // (the program runs on without it); returns true when all three are available.
    static bool registerApplicationFonts();

    // The text font names that are mapped when not installed.
    static QStringList textFamilyNames();
    // The installed free fonts a text font name may map to, nearest first.
    static QStringList textCandidates(const QString& family);

    // A family name as a font list shows it: without the maker's name that the font
    // database adds in brackets where two makers ship a family of the same name
    // ("Nimbus Sans [urw]" is "Nimbus Sans").
    static QString familyWithoutFoundry(const QString& family);
    // The installed family that text set in `family` is drawn with: the family itself when
    // it is installed, else the font it maps to.
    static QString familyUsed(const QString& family);
    // The family a font named `family` is given to Qt with: the installed font the name maps
    // to when the name itself is not installed, else the name. Qt searches the system's
    // fallbacks for a name it lacks before it tries the mapped fonts, once for every style
    // and script of every face it loads; handed the installed family, it goes straight to
    // the same face. What a window shows as a control's font name stays the name set.
    static QString installedFamily(const QString& family);

    // Caption text of a glyph: its character code through the Windows-1252 code page.
    static QString symbolText(int code) { return QString(ansiChar(code)); }
    static QString symbolText(std::initializer_list<int> codes);
};

}  // namespace tess
