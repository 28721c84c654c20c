#include "widgets/drawing/BoardFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace tess {

QString BoardFileName(const QDateTime& localTime, const QString& colourName)
{
    const QString colour = colourName.isEmpty() ? QStringLiteral("VBWINDOWBACKGROUND") : colourName.toUpper();
    return QStringLiteral("pic_") + localTime.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QLatin1Char('_') + colour
           + QStringLiteral(".bmp");
}

QString BoardFileNameFree(const QString& folder, const QDateTime& localTime, const QString& colourName)
{
    const QString plain = BoardFileName(localTime, colourName);
    const QDir dir(folder);
    if (!QFileInfo::exists(dir.filePath(plain)))
        return plain;
    const QString stem = plain.chopped(4);
    for (int n = 2;; ++n) {
        const QString name = stem + QStringLiteral("_%1.bmp").arg(n);
        if (!QFileInfo::exists(dir.filePath(name)))
            return name;
    }
}

namespace {

BoardStamp stampOf(const struct stat& status)
{
    return {qint64(status.st_size), qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

}  // namespace

BoardStamp BoardFileStamp(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return stampOf(status);
}

std::optional<QList<BoardEntry>> BoardList(const QString& folder, const QString& colourName)
{
    if (folder.isEmpty())
        return std::nullopt;
    // Read with the system's calls: one look at each file gives what it is, its size and its
    // time, where QFileInfo would look again and turn each time into local time.
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return std::nullopt;
    const QString colour = colourName.isEmpty() ? QStringLiteral("VBWINDOWBACKGROUND") : colourName.toUpper();
    QList<BoardEntry> list;
    while (const dirent* entry = ::readdir(dir)) {
        // Hidden files, "." and ".." are left out.
        if (entry->d_name[0] == '.')
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        struct stat status {};
        // Regular files only (a link counts as what it leads to): no folders, pipes or devices.
        if (!name.contains(colour) || ::fstatat(::dirfd(dir), entry->d_name, &status, 0) != 0
            || !S_ISREG(status.st_mode))
            continue;
        list.append({QString(), name, QString(), stampOf(status)});
    }
    ::closedir(dir);
    std::sort(list.begin(), list.end(), [](const BoardEntry& a, const BoardEntry& b) { return a.name < b.name; });
    const QDir base(folder);
    for (qsizetype i = 0; i < list.size(); ++i) {
        list[i].key = QStringLiteral("M%1").arg(i + 1);
        list[i].path = base.filePath(list[i].name);
    }
    std::reverse(list.begin(), list.end());
    return list;
}

}  // namespace tess
