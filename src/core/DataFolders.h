#pragma once

#include <QString>

#include <array>
#include <utility>

namespace tess {

// The data folders in the program folder (platform/ProgramFolder.h), prepared at start in
// this order as pairs of old and current name. "themes" comes before its sub-folders,
// since a folder is created only inside an existing one.
inline const std::array<std::pair<QString, QString>, 12>& DataFolderPairs()
{
    static const std::array<std::pair<QString, QString>, 12> pairs{{
        {"whiteboards", "wboard"},
        {"calendars", "calendar"},
        {"wallpaper", "webcam"},
        {"themes", "themes"},
        {"themes/custom", "themes/custom"},
        {"themes/classic", "themes/classic"},
        {"themes/contrast", "themes/contrast"},
        {"themes/flat", "themes/flat"},
        {"themes/glass", "themes/glass"},
        {"themes/led", "themes/led"},
        {"themes/retro", "themes/retro"},
        {"themes/white", "themes/white"},
    }};
    return pairs;
}

// Makes sure the data folder `newName` exists in the program folder. When the names
// differ and a folder of the old name exists, it is moved to the new name (FolderMove:
// into an existing new folder too, the old folder's files replacing those of the same
// name, and the old folder deleted once everything is copied); otherwise the new folder
// is created when missing. A step that fails leaves the folders as they were.
void DataFolderPrepare(const QString& oldName, const QString& newName);

}  // namespace tess
