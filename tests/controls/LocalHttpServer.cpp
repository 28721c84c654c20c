/*
 * Provides a minimal HTTP/1.1 server on the loopback interface that serves fixed responses by
 * request path. Each accepted socket builds up its request in a dynamic property until the blank
 * line that ends the headers, then answers once. Every request, routed or not, is counted by path;
 * a path with no route gets a 404. A route can also delay its answer, never answer, or leave out
 * Content-Length, and the socket is closed after each answer.
 */
#include "LocalHttpServer.h"

#include <QTimer>

namespace tess::test {

LocalHttpServer::LocalHttpServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
    // Port 0 lets the system choose a free port; url() reads the port actually bound.
    m_server.listen(QHostAddress::LocalHost, 0);
}

void LocalHttpServer::route(const QString& path, const Response& response)
{
    m_routes.insert(path, response);
}

QString LocalHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

int LocalHttpServer::openConnections() const
{
    int open = 0;
    for (const QPointer<QTcpSocket>& socket : m_sockets) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            ++open;
    }
    return open;
}

QString LocalHttpServer::refusedUrl()
{
    // This binds a free port and releases it at once, so the returned address points at a port
    // with nothing listening.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

void LocalHttpServer::accept()
{
    // One newConnection signal can stand for several pending sockets, so the loop drains them all.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        m_sockets.append(socket);
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // When a socket is deleted, its QPointer in m_sockets becomes null, and openConnections
        // skips it.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LocalHttpServer::readRequest(QTcpSocket* socket)
{
    // Once a socket has been answered, any further data on it is ignored.
    if (socket->property("answered").toBool())
        return;
    // Request data can arrive over several readyRead signals. Only the headers are awaited; any
    // request body is never read.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    socket->setProperty("answered", true);
    // "GET /path HTTP/1.1"
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    // A request line with fewer than two words is counted under an empty path.
    const QString path = words.size() >= 2 ? QString::fromLatin1(words.at(1)) : QString();
    ++m_requests[path];
    Response response;
    response.status = 404;
    response.body = "not found";
    response = m_routes.value(path, response);
    // A stalled route leaves the connection open with no answer, so openConnections still counts
    // it.
    if (response.stall)
        return;
    // The socket may disconnect and be deleted before a delayed answer runs; the guard then reads
    // null.
    QPointer<QTcpSocket> guarded(socket);
    if (response.delayMs > 0) {
        QTimer::singleShot(response.delayMs, Qt::PreciseTimer, this, [this, guarded, response] {
            answer(guarded, response);
        });
    } else {
        answer(guarded, response);
    }
}

void LocalHttpServer::answer(QPointer<QTcpSocket> socket, const Response& response)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Only 200 and 404 get their usual reason phrase; any other code is sent with "Status".
    const QByteArray reason = response.status == 200 ? "OK" : response.status == 404 ? "Not Found" : "Status";
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason + "\r\n";
    head += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
    // Without Content-Length, the client can only find the end of the body when the connection
    // closes.
    if (response.declareLength)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    socket->write(head + "\r\n" + response.body);
    socket->disconnectFromHost();
}

QByteArray patternBytes(int size)
{
    // The byte at each index is that index modulo 256. For example, with size 300, byte 255 is 255
    // and byte 256 is 0.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i % 256);
    return bytes;
}

}  // namespace tess::test
