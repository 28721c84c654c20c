#pragma once

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>

#include "support/FileSizeLimit.h"
#include "support/PermissionOverride.h"

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tess::test {

// A folder where saving a file fails for one reason the system gives, for as long as the
// object lives; `prepare` first writes what the folder holds (the old files):
//   NoSpace (ENOSPC)      a small file system of the test's own, then filled up;
//   ReadOnly (EROFS)      a small file system of the test's own, then made read-only;
//   NoPermission (EACCES) a folder of mode 0555; this thread's power to pass over
//                         permissions (the superuser's) is set aside meanwhile;
//   IsDirectory (EISDIR)  a folder in the place of the file `name` (the old file, if
//                         `prepare` wrote one, makes way for it);
//   TooLarge (EFBIG)      no file of this process may grow past 64 bytes (FileSizeLimit).
// The file systems are mounted in a mount namespace of this thread's own, which takes the
// superuser's powers. Where none can be made (an ordinary user, a container without them)
// the full disk is stood in for by a file size limit of 0 bytes, where every write fails
// as on a full disk (EFBIG), and the read-only file system by a folder of mode 0555,
// where a file can no more be made (EACCES); expectedReason() and name() say which.
class FailingFolder {
public:
    enum Kind { NoSpace, ReadOnly, NoPermission, IsDirectory, TooLarge };

    FailingFolder(Kind kind, const QString& folder, const QString& name,
                  const std::function<void(const QString&)>& prepare = {})
        : m_kind(kind), m_folder(folder)
    {
        QDir().mkpath(folder);
        if (kind == NoSpace || kind == ReadOnly) {
            m_mounted = ownMounts() && ::mount("tessarine-test", path(), "tmpfs", 0, "size=256k") == 0;
            if (!m_mounted) {
                m_standIn = true;
                m_kind = kind == NoSpace ? TooLarge : NoPermission;
            }
        }
        if (prepare)
            prepare(folder);
        switch (m_kind) {
        case NoSpace:
            m_ready = fill();
            break;
        case ReadOnly:
            m_ready = ::mount(nullptr, path(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
            break;
        case NoPermission:
            m_ready = ::chmod(path(), 0555) == 0 && filePermissionOverride(false);
            break;
        case IsDirectory:
            QFile::remove(QDir(folder).filePath(name));
            m_ready = QDir(folder).mkpath(name);
            break;
        case TooLarge:
            m_limit.emplace(m_standIn ? 0 : 64);
            m_ready = m_limit->active();
            break;
        }
    }

    ~FailingFolder()
    {
        if (m_kind == NoPermission) {
            filePermissionOverride(true);
            ::chmod(path(), 0755);
        }
        if (m_mounted)
            ::umount2(path(), MNT_DETACH);
    }

    FailingFolder(const FailingFolder&) = delete;
    FailingFolder& operator=(const FailingFolder&) = delete;

    bool ready() const { return m_ready; }
    Kind kind() const { return m_kind; }

    // Ends the failure while the folder and what it holds stay: the full disk gets room
    // (its filler goes), the file size limit is lifted. (The other kinds have no use for it.)
    void lift()
    {
        if (m_kind == NoSpace)
            QFile::remove(m_folder + QStringLiteral("/filler"));
        if (m_kind == TooLarge)
            m_limit.reset();
    }

    // The system's words for this failure, as strerror gives them.
    QString expectedReason() const
    {
        static const int numbers[] = {ENOSPC, EROFS, EACCES, EISDIR, EFBIG};
        return QString::fromLocal8Bit(::strerror(numbers[m_kind]));
    }

    static const char* name(Kind kind)
    {
        static const char* names[] = {"full disk", "read-only file system", "no permission", "a folder in its place",
                                      "file size limit"};
        return names[kind];
    }
    // What the folder is: the kind asked for, or what stands in for it.
    QString name() const
    {
        return QString::fromLatin1(name(m_kind)) + (m_standIn ? QStringLiteral(" (standing in)") : QString());
    }

private:
    const char* path() const
    {
        m_path = QFile::encodeName(m_folder);
        return m_path.constData();
    }

    // This thread's own mounts, none of which reach the rest of the system.
    static bool ownMounts()
    {
        static thread_local int done = -1;
        if (done < 0)
            done = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return done == 1;
    }

    bool fill() const
    {
        const int fd = ::open((m_folder + QStringLiteral("/filler")).toLocal8Bit().constData(), O_WRONLY | O_CREAT, 0600);
        if (fd < 0)
            return false;
        static const char block[4096] = {};
        while (::write(fd, block, sizeof block) > 0)
            ;
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

    Kind m_kind;
    QString m_folder;
    mutable QByteArray m_path;
    std::optional<FileSizeLimit> m_limit;
    bool m_mounted = false;
    bool m_standIn = false;  // no file system of its own could be made
    bool m_ready = false;
};

// Tries a save in a failing folder of each kind in turn, each a folder of its own below the
// scratch folder (`stem`-1, `stem`-2, ...), with the kind's name on any failure: `prepare`
// writes the old files (as FailingFolder's), `check` saves and judges what came of it.
// A kind that could not be made at all fails the test, named.
inline void FailingFoldersEach(std::initializer_list<FailingFolder::Kind> kinds, const QString& stem,
                               const QString& name, const std::function<void(const QString& folder)>& prepare,
                               const std::function<void(FailingFolder&, const QString& folder)>& check)
{
    int number = 0;
    for (const FailingFolder::Kind kind : kinds) {
        SCOPED_TRACE(FailingFolder::name(kind));
        const QString folder = folders().scratch + u'/' + stem + u'-' + QString::number(++number);
        FailingFolder failing(kind, folder, name, prepare);
        SCOPED_TRACE(failing.name().toStdString());
        if (failing.ready())
            check(failing, folder);
        else
            ADD_FAILURE() << "could not be made on this machine";
    }
}

}  // namespace tess::test
