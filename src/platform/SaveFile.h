#pragma once

#include <QString>

#include <functional>

class QIODevice;
class QSaveFile;

namespace tess {

// Ends the writing of a QSaveFile: true only when every byte written reached the new file
// and it took the old one's place. QSaveFile::commit alone does not check the last
// write-out of its buffer, so a disk that fills up during it would put a cut-off file in
// place of the old one and report success. On false the old file stays as it was.
// A single large write goes to the disk at once: the count it returns tells whether all of
// it got there, and the caller checks it.
bool SaveFileCommit(QSaveFile& file);

// Why a save failed, in the system's words ("No space left on device", "Permission
// denied", "Read-only file system", "Is a directory", "File too large"): the one place
// where the program's saves turn an error into the text the user reads. SaveFileReason
// takes the system's error number at the failure (0 when there was none).
QString SaveErrorText(int errorNumber);
QString SaveFileReason(const QSaveFile& file, int errorNumber);

// Writes a file in place of `path` through a temporary copy beside it (SaveFileCommit):
// `write` puts the content into the device and says whether it could. Empty when the file
// was saved; otherwise why not (SaveFileReason), and the old file is as it was.
QString SaveFileWrite(const QString& path, const std::function<bool(QIODevice&)>& write);
QString SaveFileWrite(const QString& path, const QByteArray& bytes);

}  // namespace tess
