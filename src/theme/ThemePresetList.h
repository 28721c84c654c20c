#pragma once

#include "forms/TextPlaces.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace tess {

// The theme editor's preset page, apart from its window: the preset folders, the preset
// files of one folder and the preview picture of each.
//
// Every listing is bounded, so a folder holding thousands of files, or a huge file, cannot
// stall the editor: at most kThemePresetListMax files are listed, a file larger than
// kThemePresetReadMaxBytes is not read for its preview (it shows the default colours), and
// one build writes at most kThemePresetCompleteMax missing colours back (each is an atomic
// write of the file; the files left incomplete are completed by later builds).

inline constexpr int kThemePresetListMax = 500;
inline constexpr int kThemeFolderListMax = 500;
inline constexpr qint64 kThemePresetReadMaxBytes = 64 * 1024;
inline constexpr int kThemePresetCompleteMax = 60;

// The preview picture: 1335 x 975 twips, the main colour mixed with dark grey at 250/255;
// the preset's name in its panel colour (14 points, from 200 twips down) and the folder's
// name below it in its bar colour (12 points, from 500 twips down), in the UI font, each
// inked inside the picture with kThemePreviewMarginTwips clear on every side and apart
// from the other. The pictures of a folder grow wider together where a name needs it to
// show whole, up to the width the editor's preview list shows beside its scroll bar; a
// name longer still (one the user gave a preset) prints smaller, down to 6 points, to stay
// inside. In a face of taller letters the lines move within their rows and print smaller,
// alike on every picture of a folder, so its names stand on one line.
inline constexpr int kThemePreviewWidthTwips = 1335;
inline constexpr int kThemePreviewWidestTwips = 6000;
inline constexpr int kThemePreviewHeightTwips = 975;
inline constexpr double kThemePreviewMarginTwips = 60;

// The preview colours read from a preset, each with the default written back into a file
// that lacks it: main colour 65535 (yellow), panel and bar colours 16777215 (white).
inline constexpr qint32 kThemePreviewMainDefault = 65535;
inline constexpr qint32 kThemePreviewTextDefault = 16777215;

// The names of the sub-folders of `themesFolder`, sorted by name without regard to
// letter case; empty when the folder is missing.
QStringList ThemeFoldersList(const QString& themesFolder);

// The preset files of a folder: the names of its files ending in ".kwp" in any letter
// case, sorted as the folders are; empty when the folder is missing. The order is the
// order of ThemePresetPreviewsBuild.
QStringList ThemePresetFilesList(const QString& folderPath);

// A preset's item text: the file name without its last four characters ("a.kwp.kwp"
// gives "a.kwp").
QString ThemePresetItemText(const QString& fileName);
// The name its picture shows: the file name with every ".kwp" removed, matching letter
// case ("a.kwp.kwp" gives "a", "Sea.KWP" stays "Sea.KWP").
QString ThemePresetPictureText(const QString& fileName);

struct ThemePresetPreview {
    QString fileName;  // the file in the folder
    QString itemText;  // ThemePresetItemText
    QImage picture;
    // The name and the folder's name, where the picture shows them (pixels of the picture).
    std::vector<DrawnText> texts;
};

// The previews of every preset file of the folder `folderPath` (ThemePresetFilesList
// order), whose pictures show `folderName` in the font `fontFamily`. Each file's main,
// panel and bar colours are read through the current preset file, and a colour the file
// lacks is written into it with its default (within the build's budget); after the build
// the current preset file names the last file listed. A colour that is not a number or
// not a valid colour is drawn as its default (the file keeps its text): one bad file does
// not stop the list.
std::vector<ThemePresetPreview> ThemePresetPreviewsBuild(const QString& folderPath, const QString& folderName,
                                                         const QString& fontFamily);

}  // namespace tess
