#pragma once

class QSaveFile;

namespace tess {

// Ends the writing of a QSaveFile: true only when every byte written reached the new file
// and it took the old one's place. QSaveFile::commit alone does not check the last
// write-out of its buffer, so a disk that fills up during it would put a cut-off file in
// place of the old one and report success. On false the old file stays as it was.
// A single large write goes to the disk at once: the count it returns tells whether all of
// it got there, and the caller checks it.
bool SaveFileCommit(QSaveFile& file);

}  // namespace tess
