/*
 * Picks the folder where the program keeps its data: $TESSARINE_HOME, else the executable's folder
 * when writable, else the user's data folder (choose, fed from the disk by chosen). path then
 * checks the choice with unusable. If that fails, it falls back to the data folder or to a
 * per-user folder among the temporary files. Because unusable creates a missing folder while
 * checking it, the folder path returns already exists.
 */
#include "ProgramFolder.h"

#include "StartProblems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace tess {
namespace {

QString clean(const QString& folder)
{
    // A relative folder is resolved against the working folder, and cleanPath drops "." and ".."
    // parts and any trailing "/".
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    return path;
}

// Creating files in a folder needs both write and search (X) permission; an empty path counts as
// not writable.
bool writable(const QString& folder)
{
    // access() answers for this process's user, read-only mounts included.
    return !folder.isEmpty() && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

}  // namespace

QString ProgramFolder::executableFolder()
{
    // Without an application object, the /proc/self/exe link is read instead; if it gives no
    // target, the result is empty and choose skips this folder.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    return self.symLinkTarget().isEmpty() ? QString() : QFileInfo(self.symLinkTarget()).absolutePath();
}

QString ProgramFolder::choose(const QString& home, const QString& executableFolder, bool executableFolderWritable,
                              const QString& userDataFolder)
{
    // A value made only of blanks counts as unset; any other value is used as written, without
    // trimming.
    if (!home.trimmed().isEmpty())
        return clean(home);
    if (!executableFolder.isEmpty() && executableFolderWritable)
        return clean(executableFolder);
    return clean(userDataFolder);
}

QString ProgramFolder::unusable(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QStringLiteral("it is a file");
    if (!info.exists() && !QDir().mkpath(folder))
        return QStringLiteral("it cannot be created");
    if (::access(QFile::encodeName(folder).constData(), R_OK | W_OK | X_OK) != 0)
        return QStringLiteral("it cannot be read and written");
    return {};
}

QString ProgramFolder::userDataFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // This is used when Qt reports no writable location for application data.
    return data.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share/Tessarine") : data;
}

QString ProgramFolder::chosen()
{
    const QString exe = executableFolder();
    return choose(qEnvironmentVariable("TESSARINE_HOME"), exe, writable(exe), userDataFolder());
}

QString ProgramFolder::path()
{
    const QString data = userDataFolder();
    const QString folder = chosen();
    const QString problem = unusable(folder);
    if (problem.isEmpty())
        return folder;
    // The program still runs, on the user's data folder, or, when that cannot be used either
    // (a read-only home), on a folder of the user's among the temporary files; it says once
    // which folder it tried and which it uses.
    const QString temporary = clean(QDir::tempPath() + QStringLiteral("/Tessarine-") + QString::number(::getuid()));
    QString fallback = temporary;
    // A candidate equal to the folder that just failed is not tried again. If both candidates
    // fail, the temporary folder is returned anyway.
    for (const QString& candidate : {clean(data), temporary}) {
        if (candidate != folder && unusable(candidate).isEmpty()) {
            fallback = candidate;
            break;
        }
    }
    // The report is made once for each failing folder: later calls that hit the same folder stay
    // silent, while a different failing folder (a changed $TESSARINE_HOME) is reported again.
    static QString told;
    if (told != folder) {
        told = folder;
        StartProblemReport(QStringLiteral("the program folder %1 cannot be used (%2); using %3 instead")
                               .arg(folder, problem, fallback));
    }
    return fallback;
}

}  // namespace tess
