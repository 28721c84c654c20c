#include "widgets/drawing/BoardFiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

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

std::optional<QList<BoardEntry>> BoardList(const QString& folder, const QString& colourName)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists() || !QFileInfo(folder).isReadable())
        return std::nullopt;
    const QString colour = colourName.isEmpty() ? QStringLiteral("VBWINDOWBACKGROUND") : colourName.toUpper();
    // Regular files only: no folders, pipes, devices or hidden files.
    QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const QString& n) {
                                   return !n.contains(colour) || !QFileInfo(dir.filePath(n)).isFile();
                               }),
                names.end());
    std::sort(names.begin(), names.end());
    QList<BoardEntry> list;
    for (qsizetype i = 0; i < names.size(); ++i)
        list.append({QStringLiteral("M%1").arg(i + 1), names[i], dir.filePath(names[i])});
    std::reverse(list.begin(), list.end());
    return list;
}

}  // namespace tess
