#include "Shell.h"

#include <QDesktopServices>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace tess {
namespace {

bool hasControlCharacters(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Format)
            return true;
    }
    return false;
}

bool existsOrIsLink(const QFileInfo& info) { return info.exists() || info.isSymLink(); }

bool ensureFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    if (existsOrIsLink(info))
        return false;
    return QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The home trash ($XDG_DATA_HOME/Trash with its "files" and "info" folders), created when
// missing. Qt falls back to it when the trash of the file's own disk cannot be used, and
// when it cannot be had either, Qt 6.4 moves the file into "files" under the working
// folder instead and reports success: so nothing is moved unless the home trash is usable.
bool homeTrashUsable()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || !QDir().mkpath(dataHome))
        return false;
    const QString trash = dataHome + QStringLiteral("/Trash");
    return ensureFolder(trash) && ensureFolder(trash + QStringLiteral("/files")) && ensureFolder(trash + QStringLiteral("/info"));
}

}  // namespace

bool Shell::isOpenable(const QString& link)
{
    const QString text = link.trimmed();
    if (text.isEmpty() || hasControlCharacters(text))
        return false;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme();  // QUrl keeps schemes in lower case
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return false;
}

bool Shell::open(const QString& link)
{
    if (!isOpenable(link))
        return false;
    return QDesktopServices::openUrl(QUrl(link.trimmed(), QUrl::StrictMode));
}

bool Shell::trash(const QString& path, QString* reason)
{
    const auto refuse = [&](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (path.isEmpty())
        return refuse(QStringLiteral("No file was named."));
    const QFileInfo info(path);
    if (info.isDir())
        return refuse(QStringLiteral("It is a folder."));
    if (!existsOrIsLink(info))
        return refuse(QStringLiteral("The file does not exist."));
    if (!homeTrashUsable())
        return refuse(QStringLiteral("The trash folder cannot be made or written."));
    QFile file(path);
    if (!file.moveToTrash())
        return refuse(file.errorString());
    // Moved, the file object names its place in the trash.
    const QFileInfo moved(file.fileName());
    if (existsOrIsLink(QFileInfo(path)) || !existsOrIsLink(moved) || QFileInfo(moved.absolutePath()).fileName() != QLatin1String("files"))
        return refuse(QStringLiteral("The file did not reach the trash."));
    return true;
}

}  // namespace tess
