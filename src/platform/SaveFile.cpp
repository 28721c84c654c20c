#include "platform/SaveFile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace tess {

bool SaveFileCommit(QSaveFile& file)
{
    // A failed write-out leaves the file uncommitted: its temporary copy is discarded when
    // it is destroyed, and its error string says why.
    return file.flush() && file.commit();
}

QString SaveErrorText(int errorNumber) { return QString::fromLocal8Bit(std::strerror(errorNumber)); }

QString SaveFileReason(const QSaveFile& file)
{
    // Qt words a folder in the file's place its own way; the system's word is the one
    // every other failure uses.
    const QFileInfo info(file.fileName());
    if (info.isDir())
        return SaveErrorText(EISDIR);
    // A file or folder that may not be written: Qt refuses it before the system is asked
    // ("Existing file ... is not writable"); the system says why (no permission, a
    // read-only file system).
    const QString target = info.exists() ? info.absoluteFilePath() : info.absolutePath();
    if (::access(QFile::encodeName(target).constData(), W_OK) != 0)
        return SaveErrorText(errno);
    // The device keeps the system's text from the moment its write or rename failed;
    // without one (a writer that gave up before writing) the system's last error.
    if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty())
        return file.errorString();
    return SaveErrorText(errno ? errno : EIO);
}

QString SaveFileWrite(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    errno = 0;
    if (file.open(QIODevice::WriteOnly) && write(file) && SaveFileCommit(file))
        return {};
    const QString reason = SaveFileReason(file);
    file.cancelWriting();
    return reason;
}

QString SaveFileWrite(const QString& path, const QByteArray& bytes)
{
    return SaveFileWrite(path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

}  // namespace tess
