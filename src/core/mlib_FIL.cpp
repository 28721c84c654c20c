/*
 * Shared file, link, text and sound helpers. A folder move copies the tree with copyTree and then
 * deletes the source. In that copy, files go in whole through a temporary name and a rename,
 * symbolic links are copied by their own text, and folders recursively. FileDeleteAsk asks through
 * a replaceable question function and trashes the file only on answer 6. The text helpers split
 * fields and count characters and list items, and the looping ones show the busy pointer while
 * they run.
 */
#include "mlib_FIL.h"
#include "core/TextBlanks.h"

#include "Numbers.h"
#include "core/MessageTable.h"
#include "core/mlib_MSG.h"
#include "forms/BusyPointer.h"
#include "platform/Shell.h"
#include "platform/SoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tess {
namespace {

FileDeleteQuestion& fileDeleteQuestion()
{
    // Created on first use and shared by FileDeleteQuestionSet and FileDeleteAsk; it stays empty
    // until a question is set.
    static FileDeleteQuestion question;
    return question;
}

// The busy pointer of the shared functions that loop: busy while they run, the default
// pointer at the end whatever the caller had set (Overview, Conventions). Only where a
// GUI application runs (a benchmark or tool may call these functions without one).
struct BusyWhileRunning {
    // Fixed when the object is built, so the destructor resets the pointer only when the
    // constructor set it.
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    BusyWhileRunning()
    {
        if (gui)
            BusyPointer::setBusy();
    }
    ~BusyWhileRunning()
    {
        if (gui)
            BusyPointer::setDefault();
    }
};


// QFileInfo::exists follows links, so a dangling link reads as missing; isSymLink still counts it.
bool existsOrIsLink(const QFileInfo& info) { return info.exists() || info.isSymLink(); }

// The canonical form of a path that may not exist yet: its parent's canonical path (when
// that exists) and its name.
QString canonicalOrClean(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    // A parent that exists is resolved, so "/a/link/new" with /a/link resolving to /b gives
    // "/b/new". With no parent, the cleaned absolute path is used.
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    return parent.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : parent + QLatin1Char('/') + info.fileName();
}

// Copies one file over `target` atomically: into a temporary name beside it, then
// renamed over it. Keeps the permissions and the modification time.
bool copyFileOver(const QFileInfo& source, const QString& target)
{
    const QFileInfo existing(target);
    // A real folder cannot be replaced by a file. A link to a folder is replaced by the rename
    // itself.
    if (existing.isDir() && !existing.isSymLink())
        return false;
    // The hidden temporary sits in the target's own folder, so the rename stays on one file
    // system. For example, "/d/f.txt" gets "/d/.f.txt.move-" followed by a random hex number.
    const QString temporary = QFileInfo(target).absolutePath() + QStringLiteral("/.") + QFileInfo(target).fileName()
        + QStringLiteral(".move-") + QString::number(QRandomGenerator::global()->generate(), 16);
    if (!QFile::copy(source.absoluteFilePath(), temporary))
        return false;
    // QFile::copy leaves the copy writable: give it the source's mode and time exactly.
    struct stat status {};
    const QByteArray from = QFile::encodeName(source.absoluteFilePath());
    const QByteArray copy = QFile::encodeName(temporary);
    // When stat fails, the copy keeps whatever QFile::copy gave it.
    if (::stat(from.constData(), &status) == 0) {
        const struct timespec times[2] = {status.st_atim, status.st_mtim};
        ::utimensat(AT_FDCWD, copy.constData(), times, 0);
        ::chmod(copy.constData(), status.st_mode & 07777);
    }
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        // No half-finished copy is left behind.
        QFile::remove(temporary);
        return false;
    }
    return true;
}

bool copyLinkOver(const QFileInfo& source, const QString& target)
{
    const QFileInfo existing(target);
    if (existing.isDir() && !existing.isSymLink())
        return false;
    // symlink refuses an existing name, so whatever sits there, a dangling link included, is
    // removed first.
    if (existsOrIsLink(existing) && !QFile::remove(target))
        return false;
    // The link's own text (relative links stay relative), not the path it resolves to.
    QByteArray buffer(4096, '\0');
    const ssize_t length = ::readlink(QFile::encodeName(source.absoluteFilePath()).constData(), buffer.data(), buffer.size());
    // readlink gives no terminator and fills at most the buffer, so a length equal to its size may
    // be cut short and is refused.
    if (length <= 0 || length >= buffer.size())
        return false;
    buffer.truncate(length);
    return ::symlink(buffer.constData(), QFile::encodeName(target).constData()) == 0;
}

// Copies the contents of the folder `from` into the folder `to` (created at its last
// level when missing), replacing files of the same name; stops at the first failure.
bool copyTree(const QString& from, const QString& to)
{
    const QFileInfo target(to);
    if (target.exists()) {
        if (!target.isDir())
            return false;
    } else if (!QDir().mkdir(to)) {
        return false;
    }
    const QFileInfoList entries = QDir(from).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString destination = to + QLatin1Char('/') + entry.fileName();
        bool ok = false;
        // The link test comes first, so a link to a folder is copied as a link, not followed.
        if (entry.isSymLink())
            ok = copyLinkOver(entry, destination);
        else if (entry.isDir())
            ok = copyTree(entry.absoluteFilePath(), destination);
        else if (entry.isFile())
            ok = copyFileOver(entry, destination);
        if (!ok)
            return false;  // pipes, sockets and devices are not copied: the move fails
    }
    return true;
}

// Gives the owner write and search permission on every folder inside (not following
// links), so that read-only folders can be emptied too.
void makeFoldersWritable(const QString& folder)
{
    // The top folder itself first, since the iterator lists only what lies inside it.
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOwner);
    QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString dir = it.next();
        QFile::setPermissions(dir, QFile::permissions(dir) | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOwner);
    }
}

bool isLineBreakAt(const QString& text, qsizetype i, qsizetype* length)
{
    // "\r\n" is one break of length 2; a lone "\r" is no break.
    if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
        *length = 2;
        return true;
    }
    if (text.at(i) == QLatin1Char('\n')) {
        *length = 1;
        return true;
    }
    return false;
}

}  // namespace

// --- Files and folders ---------------------------------------------------------------

bool FileExists(const QString& path)
{
    const QString trimmed = TrimBlanks(path);
    // A path of blanks only is no file; a folder gives false too.
    if (trimmed.isEmpty())
        return false;
    return QFileInfo(trimmed).isFile();
}

bool FolderExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool FolderCreate(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (!FolderExists(path))
        QDir().mkdir(path);
    // Judged by checking again, so a folder that already existed gives true.
    return FolderExists(path);
}

bool FolderMove(const QString& oldPath, const QString& newPath)
{
    if (!FolderExists(oldPath) || newPath.isEmpty())
        return false;
    const QFileInfo oldInfo(oldPath);
    const QString from = oldInfo.canonicalFilePath();
    const QString to = canonicalOrClean(newPath);
    // Refuses a move onto itself or into its own subtree: from "/a/b", the target "/a/b/c" is
    // refused, while "/a/bc" is allowed.
    if (from.isEmpty() || to == from || to.startsWith(from + QLatin1Char('/')))
        return false;
    if (!copyTree(from, QDir::cleanPath(QFileInfo(newPath).absoluteFilePath())))
        return false;
    // When oldPath is a link, the tree was copied from the folder it resolves to; only the link is
    // removed, and that folder stays.
    if (oldInfo.isSymLink())
        return QFile::remove(oldInfo.absoluteFilePath());
    makeFoldersWritable(from);
    QDir(from).removeRecursively();
    // Success is judged by the old path being gone, so a partial delete returns false even though
    // the copy is complete.
    return !existsOrIsLink(QFileInfo(oldPath));
}

QString PathSlashAdd(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

QString FileNameGet(const QString& path, bool force)
{
    // Without force, a path that is no existing file comes back whole.
    if (!force && !FileExists(path))
        return path;
    // With no slash, lastIndexOf gives -1 and the whole path is returned; "/a/b.txt" gives
    // "b.txt".
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString FileExtensionGet(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // "x.tar.gz" gives "GZ"; no dot gives an empty string.
    return dot < 0 ? QString() : path.mid(dot + 1).toUpper();
}

void FileDeleteQuestionSet(FileDeleteQuestion question) { fileDeleteQuestion() = std::move(question); }

bool FileDeleteAsk(const QString& path, QWidget* owner)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    const FileDeleteQuestion& ask = fileDeleteQuestion();
    // With no question set the answer counts as 2, so nothing is deleted.
    const int answer = ask ? ask(owner) : 2;
    if (answer != 6)
        return false;
    QString reason;
    if (Shell::trash(path, &reason))
        return true;
    MessageShow(kInformationTrashFailed, FileProblemDetail(path, reason), owner);
    return false;
}

// --- Links -------------------------------------------------------------------------------

QString WebLinkAddress(const QString& kind, const QString& address)
{
    if (address.isEmpty())
        return QString();
    const QString k = kind.isEmpty() ? QStringLiteral("file://") : kind;
    if (k == QLatin1String("http://"))
        return address;
    if (k == QLatin1String("mailto:"))
        return k + address;
    for (const char* scheme : {"http://", "mailto:", "News:", "ftp:", "https:"}) {
        // An address that already names one of these schemes anywhere, in any case, is kept as
        // given.
        if (address.contains(QLatin1String(scheme), Qt::CaseInsensitive))
            return address;
    }
    return k + address;
}

bool WebLinkOpen(const QString& windowHandle, const QString& kind, const QString& address)
{
    Q_UNUSED(windowHandle);
    const QString link = WebLinkAddress(kind, address);
    return !link.isEmpty() && Shell::open(link);
}

// --- Text --------------------------------------------------------------------------------

QString TextFieldGet(const QString& text, const QString& separator, int n)
{
    if (n < 1)
        return QString();
    // Only a one-character separator splits. Any other gives field 1 as the whole text and an
    // empty string for later fields.
    const bool matches = separator.size() == 1;
    const QChar sep = matches ? separator.at(0) : QChar();
    int count = 0;  // separators passed
    qsizetype start = -1;
    if (n == 1)
        start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!matches || text.at(i) != sep)
            continue;
        ++count;
        // Field n begins after separator n-1 and ends at separator n. For "a,b,c" with n 2,
        // separator 1 sets start 2 and separator 2 returns "b". With n 3, the rest from 4 gives
        // "c"; with n 4, start stays -1 and the result is empty.
        if (count == n - 1)
            start = i + 1;
        else if (count == n)
            return text.mid(start, i - start);
    }
    return start < 0 ? QString() : text.mid(start);
}

QString CharacterCount(const QString& text, const QString& character)
{
    BusyWhileRunning busy;
    qsizetype count = 0;
    // An empty or longer string counts nothing and gives "0".
    if (character.size() == 1)
        count = text.count(character.at(0));
    return QString::number(count);
}

// A hyphen right before a line break becomes a comma; then every other break becomes one. The
// count is commas plus one: "a,b-\nc\nd" gives "a,b,c\nd", then "a,b,c,d", which is 4. Empty text
// gives 0.
int ListItemCount(const QString& text)
{
    // Step 1: "-" before a line break becomes ",".
    QString s;
    s.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 0;
        if (text.at(i) == QLatin1Char('-') && i + 1 < text.size() && isLineBreakAt(text, i + 1, &length)) {
            s += QLatin1Char(',');
            // Together with the loop's own step, this skips both the hyphen and the break.
            i += length;
        } else {
            s += text.at(i);
        }
    }
    s = TrimBlanks(s);
    // Step 2: every other line break becomes ",".
    QString t;
    t.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        qsizetype length = 0;
        if (isLineBreakAt(s, i, &length)) {
            t += QLatin1Char(',');
            // One less, because the loop's own step passes the break's last character.
            i += length - 1;
        } else {
            t += s.at(i);
        }
    }
    t = TrimBlanks(t);
    if (t.isEmpty())
        return 0;
    return int(t.count(QLatin1Char(',')) + 1);
}

double DecimalPlacesRound(const QString& number, int places)
{
    BusyWhileRunning busy;
    // Places 0 means 2, a negative count returns 0, and so does text that is no number. For
    // example, "3.14159" with 0 places gives 3.14.
    if (places == 0)
        places = 2;
    if (places < 0)
        return 0;
    const std::optional<double> value = NumberRead(number);
    if (!value)
        return 0;
    // Rounding goes through fixed-format text read back as a number; text that reads as no number
    // gives 0.
    const double result = NumberRead(NumberFormatFixed(*value, places)).value_or(0.0);
    return result == 0 ? 0.0 : result;  // no negative zero
}

// --- Sounds --------------------------------------------------------------------------------

void BellPlay(const QString& name) { SoundPlayer::playResource(name); }

void SoundFilePlay(const QString& path) { SoundPlayer::playFile(path); }

}  // namespace tess
