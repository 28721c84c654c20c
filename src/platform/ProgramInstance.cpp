#include "platform/ProgramInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tess {
namespace {

constexpr int kRetryMs = 50;
// A later start asks "show <lock file>" about the lock it found; the holder shows itself
// only when that lock is one it holds, and otherwise answers that it holds another.
const QByteArray kShowRequest = "show ";
const QByteArray kShownAnswer = "shown\n";
const QByteArray kElsewhereAnswer = "elsewhere\n";

// A folder as it is on the disk (a link followed): two ways of naming one folder are one.
QString folderKey(const QString& folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// The lock of a folder the program writes lies inside it.
QString lockPath(const QString& folder) { return folder + QStringLiteral("/.tessarine.lock"); }

// A lock file as it is on the disk (device and inode): the program holding it and a later
// start that found it name it alike, whatever path reached the folder.
QByteArray fileIdentity(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return QByteArray::number(quint64(info.st_dev)) + ':' + QByteArray::number(quint64(info.st_ino));
}

// The socket a running program listens on: named after its process, in the abstract
// namespace (no file, so no folder it depends on). Whoever answers there is checked to be
// that process of this user (answeredBy).
QString socketName(qint64 pid) { return QStringLiteral("tessarine-%1-%2").arg(::getuid()).arg(pid); }

bool answeredBy(const QLocalSocket& socket, qint64 pid)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
           && peer.pid == pid && peer.uid == ::getuid();
}

int remaining(const QDeadlineTimer& deadline) { return int(std::max<qint64>(1, deadline.remainingTime())); }

enum class ShowAnswer { Shown, Elsewhere, None };

// Asks the program `pid` to show itself, as the holder of the lock file `lock`.
ShowAnswer showAsk(qint64 pid, const QByteArray& lock, const QDeadlineTimer& deadline)
{
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(socketName(pid));
    if (!socket.waitForConnected(remaining(deadline)) || !answeredBy(socket, pid))
        return ShowAnswer::None;
    socket.write(kShowRequest + lock + '\n');
    if (!socket.waitForBytesWritten(remaining(deadline)))
        return ShowAnswer::None;
    // The running program answers once it has shown itself (after its start).
    while (!socket.canReadLine() && socket.waitForReadyRead(remaining(deadline)))
        ;
    const QByteArray answer = socket.canReadLine() ? socket.readLine() : QByteArray();
    return answer == kShownAnswer       ? ShowAnswer::Shown
           : answer == kElsewhereAnswer ? ShowAnswer::Elsewhere
                                        : ShowAnswer::None;
}

}  // namespace

struct ProgramInstance::Impl {
    struct Guard {
        QString folder;
        std::unique_ptr<QLockFile> lock;
        QByteArray identity;  // of the lock file, once held
    };
    std::vector<Guard> guards;
    bool first = false;
    std::unique_ptr<QLocalServer> server;
    std::function<void()> show;

    explicit Impl(const QStringList& folders)
    {
        QStringList keys;
        for (const QString& folder : folders) {
            const QString key = folderKey(folder);
            if (keys.contains(key))
                continue;
            keys << key;
            auto lock = std::make_unique<QLockFile>(lockPath(key));
            // Only a lock whose process is gone is stale, however long the program has run.
            lock->setStaleLockTime(0);
            guards.push_back({key, std::move(lock)});
        }
    }

    // Takes every lock, or none: a start that finds one held lets go of the others. The
    // folders that exist come first, so a start that hands over makes no folder; a missing
    // folder is made to hold its lock.
    bool locksTake()
    {
        for (const bool existing : {true, false}) {
            for (Guard& guard : guards) {
                if (guard.lock->isLocked() || QFileInfo(guard.folder).isDir() != existing)
                    continue;
                if (!existing)
                    QDir().mkpath(guard.folder);
                // A lock that cannot be made at all guards nothing: that folder is not
                // guarded.
                if (!guard.lock->tryLock(0) && guard.lock->error() == QLockFile::LockFailedError) {
                    for (const Guard& taken : guards)
                        if (taken.lock->isLocked())
                            taken.lock->unlock();
                    return false;
                }
                if (guard.lock->isLocked())
                    guard.identity = fileIdentity(guard.lock->fileName());
            }
        }
        return true;
    }

    // A lock held by another process: the process its file names, and the guard.
    struct Held {
        qint64 pid = 0;
        Guard* guard = nullptr;
    };
    Held holder()
    {
        for (Guard& guard : guards) {
            qint64 pid = 0;
            QString host, program;
            if (!guard.lock->isLocked() && guard.lock->getLockInfo(&pid, &host, &program) && pid > 0)
                return {pid, &guard};
        }
        return {};
    }

    bool holds(const QByteArray& identity) const
    {
        return !identity.isEmpty() && std::any_of(guards.begin(), guards.end(), [&](const Guard& guard) {
                   return guard.lock->isLocked() && guard.identity == identity;
               });
    }

    void answer(QLocalSocket* client)
    {
        if (!show || !client->canReadLine())
            return;
        const QByteArray request = client->readLine().chopped(1);
        const bool held = request.startsWith(kShowRequest) && holds(request.mid(kShowRequest.size()));
        if (held)
            show();
        client->write(held ? kShownAnswer : kElsewhereAnswer);
        client->flush();
        client->disconnectFromServer();
    }

    void accept()
    {
        while (QLocalSocket* client = server->nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            QObject::connect(client, &QLocalSocket::readyRead, client, [this, client] { answer(client); });
            answer(client);
        }
    }
};

ProgramInstance::ProgramInstance(const QStringList& folders) : d(std::make_unique<Impl>(folders))
{
    d->first = d->locksTake();
}

ProgramInstance::~ProgramInstance()
{
    if (d->server)
        d->server->close();
}

bool ProgramInstance::first() const { return d->first; }

bool ProgramInstance::handOver(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const Impl::Held held = d->holder();
        if (held.pid > 0) {
            const QByteArray lock = fileIdentity(held.guard->lock->fileName());
            switch (showAsk(held.pid, lock, deadline)) {
            case ShowAnswer::Shown:
                return true;
            case ShowAnswer::Elsewhere:
                // The process the lock names is a program of other folders that took over
                // the number of the one that died holding it: the lock is stale. (One still
                // held keeps its file: the removal needs the holder's own file lock.)
                held.guard->lock->removeStaleLockFile();
                break;
            case ShowAnswer::None:
                break;
            }
        }
        if (deadline.hasExpired())
            break;
        // Nobody listens yet (the running program is starting), or it has just ended.
        if (d->locksTake()) {
            d->first = true;
            return false;
        }
        QThread::msleep(kRetryMs);
    }
    std::fprintf(stderr, "Tessarine: another copy runs with these folders and did not answer\n");
    return false;
}

void ProgramInstance::listen()
{
    if (d->server)
        return;
    d->server = std::make_unique<QLocalServer>();
    d->server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    QObject::connect(d->server.get(), &QLocalServer::newConnection, d->server.get(), [this] {
        if (d->show)
            d->accept();
    });
    if (!d->server->listen(socketName(::getpid())))
        std::fprintf(stderr, "Tessarine: a second start cannot reach this one: %s\n",
                     qPrintable(d->server->errorString()));
}

void ProgramInstance::serve(std::function<void()> show)
{
    d->show = std::move(show);
    if (d->server)
        d->accept();
}

}  // namespace tess
