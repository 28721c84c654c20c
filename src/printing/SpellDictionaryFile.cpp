/*
 * Handles the dictionary files on disk: a checked file name from the settings, appending the
 * user's words, writing a backup, and first-use copies from the install folders. Appends and
 * backups both format words through wordLines and write through SaveFileWrite, whose error text is
 * returned as it comes.
 */
#include "printing/SpellDictionaryFile.h"
#include "platform/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

namespace tess {
namespace {

QByteArray wordLines(const QStringList& words)
{
    QByteArray bytes;
    for (const QString& word : words) {
        // Lower-cased entries that begin with a letter are matched in any capitalisation by
        // SpellDictionary::accepts.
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
    // Example: " en.dct " gives "en.dct"; "../en.dct" gives the default because of the slash.
    for (QChar c : name) {
        if (c == u'/' || c == u'\\' || c.unicode() < 32 || c.unicode() == 127)
            return kSpellDefaultDictionary;
    }
    return name;
}

QString SpellDictionaryAppend(const QString& path, const QStringList& words)
{
    const QFileInfo info(path);
    // Checked before opening so that the error names the cause; errno falls back to a fixed code
    // when the failed call left it 0.
    if (info.isDir())
        return SaveErrorText(EISDIR);
    if (!info.exists())
        return SaveErrorText(ENOENT);
    QFile old(path);
    if (!old.open(QIODevice::ReadOnly))
        return SaveErrorText(errno ? errno : EACCES);
    QByteArray bytes = old.readAll();
    if (old.error() != QFileDevice::NoError)
        return SaveErrorText(errno ? errno : EIO);
    old.close();
    // Ends an unterminated last line so that the first new word starts a line of its own.
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += "\r\n";
    bytes += wordLines(words);
    return SaveFileWrite(path, bytes);
}

QString SpellBackupWrite(const QString& path, const QStringList& words)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return SaveFileWrite(path, wordLines(words));
}

QStringList SpellInstalledDictionaryFolders()
{
    QStringList folders;
    // applicationDirPath needs an application object, so without one that folder is left out.
    if (QCoreApplication::instance())
        folders << QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tessarine/notes"));
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << data + QStringLiteral("/tessarine/notes");
    // The copies built into the program, wherever it runs from.
    folders << QStringLiteral(":/notes");
    // Keeps each first occurrence, so the search order stays as listed above.
    folders.removeDuplicates();
    return folders;
}

QString SpellDictionaryInstall(const QString& target, const QStringList& installedFolders)
{
    const QFileInfo info(target);
    // An existing target is left untouched and counts as success.
    if (info.exists())
        return {};
    const QString name = info.fileName();
    for (const QString& folder : installedFolders) {
        const QString source = folder + u'/' + name;
        // Skips the target itself and anything that is not a file; a source that cannot be opened
        // or read passes the search on to the next folder.
        if (QFileInfo(source).absoluteFilePath() == info.absoluteFilePath() || !QFileInfo(source).isFile())
            continue;
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = in.readAll();
        if (in.error() != QFileDevice::NoError)
            continue;
        QDir().mkpath(info.absolutePath());
        // The copy belongs to the user: words are appended to it (it is made with the
        // user's own permissions, whatever the installed file's).
        return SaveFileWrite(target, bytes);
    }
    return SaveErrorText(ENOENT);
}

}  // namespace tess
