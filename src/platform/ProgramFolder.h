#pragma once

#include <QString>

namespace tess {

// The program folder: where the data folders live ("wboard", "calendar", "webcam",
// "themes" and its sub-folders, "notes"), normally beside the executable. Chosen in
// this order:
//   1. $TESSARINE_HOME when it is set and not empty (relative to the working folder when
//      it is not absolute);
//   2. the executable's folder when the user may write there (a build or a copy unpacked
//      into a folder of the user's);
//   3. otherwise (an installed program) the user's data folder for the program,
//      QStandardPaths::AppDataLocation (~/.local/share/Tessarine).
class ProgramFolder {
public:
    // The chosen folder, absolute, with "/" separators and no trailing "/", created (with
    // its parents) when missing. A folder that cannot be used (a file, not creatable, not
    // readable and writable) gives way to the user's data folder, or, when that cannot be
    // used either (a read-only home), to "Tessarine-<user id>" in the temporary folder; the
    // program says so once, naming the folder tried and the folder used
    // (StartProblemReport). Not cached: a test may change $TESSARINE_HOME.
    static QString path();

    // The folder the rules above choose, before any look at whether it can be used (nothing
    // is created or reported).
    static QString chosen();

    // Why a folder cannot serve as the program folder (creating it when missing), or empty
    // when it can.
    static QString unusable(const QString& folder);

    // The choice alone, without looking at the disk (for the tests): `home` is the value
    // of $TESSARINE_HOME, `executableFolder` the executable's folder and whether it is
    // writable, `userDataFolder` the user's data folder.
    static QString choose(const QString& home, const QString& executableFolder, bool executableFolderWritable,
                          const QString& userDataFolder);

    // The folder that holds the running executable.
    static QString executableFolder();

    // The user's data folder for the program (QStandardPaths::AppDataLocation).
    static QString userDataFolder();
};

}  // namespace tess
