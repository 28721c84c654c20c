#include "core/DataFolders.h"

#include "core/mlib_FIL.h"
#include "platform/ProgramFolder.h"

namespace tess {

// Builds both paths inside the program folder. On a rename, an existing old folder is moved;
// otherwise the new folder is created only when absent.
void DataFolderPrepare(const QString& oldName, const QString& newName)
{
    const QString base = PathSlashAdd(ProgramFolder::path());
    const QString oldFolder = base + oldName;
    const QString newFolder = base + newName;
    if (oldName != newName && FolderExists(oldFolder))
        FolderMove(oldFolder, newFolder);
    else if (!FolderExists(newFolder))
        FolderCreate(newFolder);
}

}  // namespace tess
