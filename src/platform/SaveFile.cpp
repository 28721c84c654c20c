#include "platform/SaveFile.h"

#include <QSaveFile>

namespace tess {

bool SaveFileCommit(QSaveFile& file)
{
    // A failed write-out leaves the file uncommitted: its temporary copy is discarded when
    // it is destroyed, and its error string says why.
    return file.flush() && file.commit();
}

}  // namespace tess
