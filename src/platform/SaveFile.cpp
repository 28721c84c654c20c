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

QString SaveFileReason(const QSaveFile& file, int errorNumber)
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
    // The system's number from where the write or the rename failed. Qt keeps no text of
    // its own for a write that stopped part of the way (a file-size limit, a disk that
    // filled up during it): its device says "Unknown error" then.
    if (errorNumber != 0)
        return SaveErrorText(errorNumber);
    if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty())
        return file.errorString();
    return SaveErrorText(EIO);
}

QString SaveFileWrite(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    errno = 0;
    if (file.open(QIODevice::WriteOnly)) {
        // Only what the writing and the commit fail with names the reason, not a look the
        // opening took and gave up.
        errno = 0;
        if (write(file) && SaveFileCommit(file))
            return {};
    }
    const QString reason = SaveFileReason(file, errno);
    file.cancelWriting();
    return reason;
}

QString SaveFileWrite(const QString& path, const QByteArray& bytes)
{
    return SaveFileWrite(path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

}  // namespace tess
