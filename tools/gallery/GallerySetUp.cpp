/*
 * Prepares the program's shared state so windows can be drawn with no user present, and reads the
 * theme presets built into the resources. GallerySetUp must run first: it sets the globals, fonts,
 * presets, theme settings, system font and print engine, and routes message boxes to standard
 * error. GalleryThemePresets loads each .kwp resource over the defaults, and GalleryThemeSet
 * copies one of them into the global ThemeSettings.
 */
#include "GallerySetUp.h"

#include "core/ProgramGlobals.h"
#include "core/ThemePresetsSupply.h"
#include "core/mlib_FNT.h"
#include "core/mlib_MSG.h"
#include "platform/Fonts.h"
#include "printing/cls_PRN.h"
#include "theme/ThemePresetFile.h"
#include "theme/ThemeSettings.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace tess {

void GallerySetUp()
{
    ProgramGlobalsSet();
    Fonts::registerApplicationFonts();
    // A first start finds the presets that come with the program in the theme editor.
    ThemePresetsSupply();
    ThemeSettingsLoad();
    SystemFontLoad();
    PrintEngineCreate();
    // The show hook only prints; the ask hook prints and returns 2, the answer its line calls
    // Cancel, so nothing waits on a modal box.
    MessageBoxInstall({.show = [](int n, const QString& detail, QWidget*) {
                           std::fprintf(stderr, "gallery: message %d %s\n", n, qPrintable(detail));
                       },
                       .ask = [](int n, QWidget*, const QString&, const QString&) {
                           std::fprintf(stderr, "gallery: question %d answered Cancel\n", n);
                           return 2;
                       }});
}

std::vector<std::pair<QString, ThemeValues>> GalleryThemePresets()
{
    std::vector<std::pair<QString, ThemeValues>> themes;
    QDirIterator presets(QStringLiteral(":/themes"), {QStringLiteral("*.kwp")}, QDir::Files, QDirIterator::Subdirectories);
    while (presets.hasNext()) {
        const QString path = presets.next();
        // Each preset is loaded over fresh defaults, so a value the file leaves out keeps its
        // default rather than one from the preset before.
        ThemeValues values = ThemeSettingsDefaults();
        ThemePresetLoad(path, values);
        themes.emplace_back(QFileInfo(path).completeBaseName(), values);
    }
    std::sort(themes.begin(), themes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return themes;
}

bool GalleryThemeSet(const QString& preset)
{
    // Reloads every preset on each call and takes the first whose name matches exactly, case
    // included.
    for (const auto& [name, values] : GalleryThemePresets())
        if (name == preset) {
            ThemeSettings = values;
            return true;
        }
    return false;
}

}  // namespace tess
