#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace tess::test {

// A tiny HTTP/1.0-style server on 127.0.0.1 for download tests: each path answers with a
// fixed response, one request per connection. Runs on the test's own event loop.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QByteArray body{};
        int delayMs = 0;             // wait this long before answering
        bool stall = false;          // never answer (the connection stays open)
        bool declareLength = true;   // send Content-Length; else the body ends at close
    };

    LocalHttpServer();

    void route(const QString& path, const Response& response);
    QString url(const QString& path) const;

    // Requests received for a path so far.
    int requests(const QString& path) const { return m_requests.value(path); }
    // Connections that are still open (a cancelled download closes its own).
    int openConnections() const;

    // An address on 127.0.0.1 where nothing listens: connections are refused.
    static QString refusedUrl();

private:
    void accept();
    void readRequest(QTcpSocket* socket);
    void answer(QPointer<QTcpSocket> socket, const Response& response);

    QTcpServer m_server;
    QHash<QString, Response> m_routes;
    QHash<QString, int> m_requests;
    QList<QPointer<QTcpSocket>> m_sockets;
};

// `size` bytes running through the values 0 to 255 again and again.
QByteArray patternBytes(int size);

}  // namespace tess::test
