#include "printing/SpellDictionaryFile.h"
#include "platform/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tess {
namespace {

QByteArray wordLines(const QStringList& words)
{
    QByteArray bytes;
    for (const QString& word : words) {
        bytes += word.toLower().toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace

QString SpellDictionaryFileName(const QString& stored)
{
    const QString name = stored.trimmed();
    if (!name.endsWith(QStringLiteral(".dct")) || name == QStringLiteral("..") || name == QStringLiteral("."))
        return kSpellDefaultDictionary;
    for (QChar c : name) {
        if (c == u'/' || c == u'\\' || c.unicode() < 32 || c.unicode() == 127)
            return kSpellDefaultDictionary;
    }
    return name;
}

bool SpellDictionaryAppend(const QString& path, const QStringList& words)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isWritable())
        return false;
    QFile old(path);
    if (!old.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = old.readAll();
    if (old.error() != QFileDevice::NoError)
        return false;
    old.close();
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += "\r\n";
    bytes += wordLines(words);
    return SaveFileWrite(path, bytes).isEmpty();
}

bool SpellBackupWrite(const QString& path, const QStringList& words)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return SaveFileWrite(path, wordLines(words)).isEmpty();
}

QStringList SpellInstalledDictionaryFolders()
{
    QStringList folders;
    if (QCoreApplication::instance())
        folders << QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tessarine/notes"));
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << data + QStringLiteral("/tessarine/notes");
    // The copies built into the program, wherever it runs from.
    folders << QStringLiteral(":/notes");
    folders.removeDuplicates();
    return folders;
}

bool SpellDictionaryInstall(const QString& target, const QStringList& installedFolders)
{
    const QFileInfo info(target);
    if (info.exists())
        return true;
    const QString name = info.fileName();
    for (const QString& folder : installedFolders) {
        const QString source = folder + u'/' + name;
        if (QFileInfo(source).absoluteFilePath() == info.absoluteFilePath() || !QFileInfo(source).isFile())
            continue;
        QDir().mkpath(info.absolutePath());
        if (QFile::copy(source, target)) {
            // The copy belongs to the user: words are appended to it.
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
            return true;
        }
    }
    return QFileInfo::exists(target);
}

}  // namespace tess
