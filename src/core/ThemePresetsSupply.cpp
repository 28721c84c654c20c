/*
 * Lists the folders compiled in under ":/themes/" by name. For each one whose theme folder is
 * missing from the program folder, it creates the folder and copies that resource folder's files
 * into it. Every failure is skipped without a report.
 */
#include "core/ThemePresetsSupply.h"

#include "core/mlib_FIL.h"
#include "platform/ProgramFolder.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tess {
namespace {

const QString kSupplied = QStringLiteral(":/themes/");

// The whole source is read first; QSaveFile only replaces the target on commit, so a short write
// returns false and the partly written file is dropped.
bool fileCopy(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    return target.write(bytes) == bytes.size() && SaveFileCommit(target);
}

}  // namespace

void ThemePresetsSupply()
{
    const QString themes = PathSlashAdd(ProgramFolder::path()) + QStringLiteral("themes");
    const QStringList folders = QDir(kSupplied).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders) {
        const QString target = PathSlashAdd(themes) + folder;
        // Existence is checked first; "themes" is created before the target folder, and if either
        // creation fails this folder is skipped.
        if (FolderExists(target) || !FolderCreate(themes) || !FolderCreate(target))
            continue;
        const QString source = kSupplied + folder;
        // Copy results are ignored: a failed file leaves the folder partly filled, and since the
        // folder now exists it is not supplied again at a later start.
        for (const QString& file : QDir(source).entryList(QDir::Files, QDir::Name))
            fileCopy(PathSlashAdd(source) + file, PathSlashAdd(target) + file);
    }
}

}  // namespace tess
