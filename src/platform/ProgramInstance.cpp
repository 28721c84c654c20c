#include "platform/ProgramInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace tess {
namespace {

constexpr int kRetryMs = 50;
const QByteArray kShowRequest = "show\n";
const QByteArray kShownAnswer = "shown\n";

// A folder as it is on the disk (a link followed) when it exists, else as written: two
// ways of naming one folder are one profile.
QString folderKey(const QString& folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// The user's runtime folder (kept in memory, emptied at logout), else the temporary one.
QString runtimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
        return runtime;
    return QDir::tempPath();
}

QString profileName(const QString& settingsFolder, const QString& programFolder)
{
    const QByteArray key = (folderKey(settingsFolder) + u'\n' + folderKey(programFolder)).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16);
    return runtimeFolder() + QStringLiteral("/tessarine-%1-").arg(::getuid()) + QString::fromLatin1(hash);
}

}  // namespace

struct ProgramInstance::Impl {
    QString socket;
    QLockFile lock;
    bool first = false;
    std::unique_ptr<QLocalServer> server;
    std::function<void()> show;

    explicit Impl(const QString& name) : socket(name + QStringLiteral(".socket")), lock(name + QStringLiteral(".lock"))
    {
        // Only a lock whose process is gone is stale, however long the program has run.
        lock.setStaleLockTime(0);
    }

    bool lockTake()
    {
        if (lock.tryLock(0))
            return true;
        // A lock that cannot be made at all guards nothing: the program runs as before.
        return lock.error() != QLockFile::LockFailedError;
    }

    void answer(QLocalSocket* client)
    {
        if (!show || !client->canReadLine())
            return;
        if (client->readLine() == kShowRequest)
            show();
        client->write(kShownAnswer);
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

ProgramInstance::ProgramInstance(const QString& settingsFolder, const QString& programFolder)
    : d(std::make_unique<Impl>(profileName(settingsFolder, programFolder)))
{
    d->first = d->lockTake();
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
        QLocalSocket socket;
        socket.connectToServer(d->socket);
        if (socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) {
            socket.write(kShowRequest);
            if (!socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime()))))
                continue;
            // The running program answers once it has shown itself (after its start).
            while (!socket.canReadLine() && socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
                ;
            if (socket.canReadLine() && socket.readLine() == kShownAnswer)
                return true;
            if (deadline.hasExpired())
                break;
        }
        // Nobody listens yet (the running program is starting), or it has just ended.
        if (d->lockTake()) {
            d->first = true;
            return false;
        }
        QThread::msleep(kRetryMs);
    }
    std::fprintf(stderr, "Tessarine: another copy runs with these settings and did not answer\n");
    return false;
}

void ProgramInstance::listen()
{
    if (d->server)
        return;
    d->server = std::make_unique<QLocalServer>();
    d->server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a program that was killed: this start holds the lock, so it is ours.
    QLocalServer::removeServer(d->socket);
    QObject::connect(d->server.get(), &QLocalServer::newConnection, d->server.get(), [this] {
        if (d->show)
            d->accept();
    });
    if (!d->server->listen(d->socket))
        std::fprintf(stderr, "Tessarine: a second start cannot reach this one: %s\n",
                     qPrintable(d->server->errorString()));
}

void ProgramInstance::serve(std::function<void()> show)
{
    d->show = std::move(show);
    if (d->server)
        d->accept();
}

QString ProgramInstance::lockPath(const QString& settingsFolder, const QString& programFolder)
{
    return profileName(settingsFolder, programFolder) + QStringLiteral(".lock");
}

QString ProgramInstance::socketPath(const QString& settingsFolder, const QString& programFolder)
{
    return profileName(settingsFolder, programFolder) + QStringLiteral(".socket");
}

}  // namespace tess
