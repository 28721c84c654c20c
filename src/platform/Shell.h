#pragma once

#include <QString>

namespace tess {

// The desktop's shell services: opening a link in the user's browser or mail program,
// and moving a file to the trash. No command line or shell is ever involved.
class Shell {
public:
    // Hands a web or mail link to the desktop (QDesktopServices). Only "http" and "https"
    // addresses with a host and "mailto" addresses with a recipient are handed on (the
    // scheme in any case); anything else is refused: local paths, "file:" and every other
    // scheme, text that is not a well-formed address, control characters, empty text.
    // Returns whether the link was handed on and the desktop accepted it.
    static bool open(const QString& link);
    // The check open() makes before handing a link on.
    static bool isOpenable(const QString& link);

    // Moves a file to the freedesktop trash (QFile::moveToTrash: the home trash under
    // $XDG_DATA_HOME/Trash, or the trash of the file's own disk), with the information file
    // that lets the desktop restore it. A folder (or a link to one), a missing path and an
    // empty path are refused. Returns true only when the file has left its place; otherwise
    // `reason` says why.
    static bool trash(const QString& path, QString* reason = nullptr);
};

}  // namespace tess
