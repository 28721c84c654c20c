#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

namespace tess {

// The program's download control: an invisible control on a form (named cls_dlmgr1 by
// its hosts) that fetches one address at a time into memory without blocking, measures
// how long it took and reports the end with DownloadComplete or DownloadFailed. It does
// no parsing: the host reads DataBytes when DownloadComplete arrives.
//
// Every download is bounded: it fails when it has not ended within the time-out (30 s by
// default, counted from its start) or when its data grow beyond the size cap (16 MiB by
// default); both failures arrive through DownloadFailed like any network error.
class uctl_WEB : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 30'000;
    static constexpr qint64 kDefaultSizeCap = 16 * 1024 * 1024;

    // Error numbers of DownloadFailed: a network or server error gives Qt's
    // QNetworkReply::NetworkError value (1 connection refused, 203 not found, ...) and its
    // text; the two bounds give these.
    static constexpr qint32 kErrorTimedOut = 4;     // the value of QNetworkReply::TimeoutError
    static constexpr qint32 kErrorTooLarge = 1000;  // beyond Qt's error values

    explicit uctl_WEB(QObject* parent = nullptr);
    ~uctl_WEB() override;

    void setTimeout(int milliseconds);
    int timeout() const { return m_timeoutMs; }
    void setSizeCap(qint64 bytes);
    qint64 sizeCap() const { return m_sizeCap; }

    // The data of the last successful download; a failed one leaves it unchanged.
    QByteArray DataBytes() const { return m_data; }

    // Starts downloading the address; an empty address does nothing. A download still
    // running is cancelled first, so only the new one raises an event. Mode holds the read
    // options of the hosts (16: a fresh copy rather than a cached one); nothing is cached,
    // so every download comes from the network whatever Mode says.
    Q_INVOKABLE void DownloadStart(const QString& strURL, qint32 Mode = 0);
    // Stops the running download; it then raises no event. The busy state stays set until
    // the next download ends.
    Q_INVOKABLE void DownloadCancel();

    // Milliseconds the last download took (monotonic clock); 0 while one runs.
    qint32 Duration() const { return m_duration; }

    // True from DownloadStart until a download ends (DownloadCancel does not clear it).
    bool StatusBusy() const { return m_busy; }
    // Whether a transfer is on its way, whose end or time-out is still to come as an
    // event; none is after a download ended or was cancelled.
    bool TransferRunning() const { return !m_reply.isNull() || m_deadline.isActive(); }

signals:
    void DownloadComplete(qint32 lngNBYTES);
    void DownloadFailed(qint32 lngERRORNO, const QString& strERRORDESC);

private:
    void dataArrived();
    void headersArrived();
    void finished();
    void timedOut();
    // Drops the running transfer: no further signal of it arrives here.
    void stopTransfer();
    // A download ended: the transfer is dropped, the duration taken, the busy state cleared.
    void end();
    void fail(qint32 number, const QString& description);

    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    QElapsedTimer m_clock;
    QByteArray m_incoming;
    QByteArray m_data;
    qint32 m_duration = 0;
    bool m_busy = false;
    int m_timeoutMs = kDefaultTimeoutMs;
    qint64 m_sizeCap = kDefaultSizeCap;
};

}  // namespace tess
