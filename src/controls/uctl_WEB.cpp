/*
 * Fetches one address at a time into memory through a QNetworkAccessManager and ends each download
 * that is not cancelled with one DownloadComplete or DownloadFailed. DownloadStart arms the
 * single-shot deadline and connects the reply's header, data and finished signals. headersArrived
 * and dataArrived enforce the size cap while data gather in m_incoming, and finished moves them to
 * m_data. Every ending passes through end(), whose stopTransfer disconnects and aborts the reply
 * before the signal is emitted, so a late reply or timer signal cannot raise a second event.
 */
#include "controls/uctl_WEB.h"

#include "forms/BusyPointer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace tess {

uctl_WEB::uctl_WEB(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    m_deadline.setSingleShot(true);
    m_deadline.setTimerType(Qt::PreciseTimer);
    connect(&m_deadline, &QTimer::timeout, this, &uctl_WEB::timedOut);
}

uctl_WEB::~uctl_WEB()
{
    stopTransfer();
}

void uctl_WEB::setTimeout(int milliseconds)
{
    // A zero or negative time-out becomes 1 ms.
    m_timeoutMs = qMax(1, milliseconds);
}

void uctl_WEB::setSizeCap(qint64 bytes)
{
    // Capped at the qint32 range so the byte count that DownloadComplete emits as qint32 always
    // fits.
    m_sizeCap = std::clamp<qint64>(bytes, 0, std::numeric_limits<qint32>::max());
}

void uctl_WEB::DownloadStart(const QString& strURL, qint32 /*Mode*/)
{
    BusyPointer::setBusy();
    if (!strURL.isEmpty()) {
        if (m_reply)
            DownloadCancel();
        m_duration = 0;
        m_busy = true;
        m_incoming.clear();
        m_clock.start();
        m_reply = m_network->get(QNetworkRequest(QUrl(strURL)));
        connect(m_reply, &QNetworkReply::metaDataChanged, this, &uctl_WEB::headersArrived);
        connect(m_reply, &QNetworkReply::readyRead, this, &uctl_WEB::dataArrived);
        connect(m_reply, &QNetworkReply::finished, this, &uctl_WEB::finished);
        m_deadline.start(m_timeoutMs);
    }
    BusyPointer::setDefault();
}

void uctl_WEB::DownloadCancel()
{
    stopTransfer();
}

void uctl_WEB::headersArrived()
{
    bool known = false;
    const qint64 length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > m_sizeCap)
        fail(kErrorTooLarge, tr("The download is larger than %1 bytes.").arg(m_sizeCap));
}

void uctl_WEB::dataArrived()
{
    // Checked before reading, so no more than the cap is ever held.
    if (m_incoming.size() + m_reply->bytesAvailable() > m_sizeCap) {
        // With the 16 MiB default (16,777,216 bytes), 16,000,000 held plus 800,000 waiting fails
        // here, and those bytes are never read.
        fail(kErrorTooLarge, tr("The download is larger than %1 bytes.").arg(m_sizeCap));
        return;
    }
    m_incoming += m_reply->readAll();
}

void uctl_WEB::finished()
{
    if (m_reply->error() != QNetworkReply::NoError) {
        fail(m_reply->error(), m_reply->errorString());
        return;
    }
    // Reads whatever arrived after the last readyRead; this can fail on the cap, which drops the
    // reply and leaves m_reply null.
    dataArrived();
    if (!m_reply)  // over the cap: failed already
        return;
    m_data = m_incoming;
    m_incoming.clear();
    end();
    emit DownloadComplete(qint32(m_data.size()));
}

void uctl_WEB::timedOut()
{
    fail(kErrorTimedOut, tr("The download did not end within %1 ms.").arg(m_timeoutMs));
}

void uctl_WEB::stopTransfer()
{
    m_deadline.stop();
    // The reply is disconnected before abort so the finished signal that abort can emit never
    // reaches finished(). deleteLater is used because this can run inside one of the reply's own
    // signals, as when dataArrived fails on the cap.
    if (QNetworkReply* reply = m_reply.data()) {
        m_reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void uctl_WEB::end()
{
    stopTransfer();
    // Elapsed milliseconds, capped at the qint32 maximum so the cast cannot wrap.
    m_duration = qint32(qMin<qint64>(m_clock.elapsed(), std::numeric_limits<qint32>::max()));
    m_busy = false;
}

void uctl_WEB::fail(qint32 number, const QString& description)
{
    m_incoming.clear();
    end();
    emit DownloadFailed(number, description);
}

}  // namespace tess
