#pragma once

#include <QByteArray>
#include <QObject>

#include <optional>

namespace tess {

class uctl_WEB;

// The update check, as the store form runs it: its download control cls_dlmgr1 fetches
// the version file (VersionFileAddress) in the background, and the end of the download
// decides (UpdateCheckDecide): a newer version is offered with question 1 over the
// dashboard, whose first button opens the update page (UpdatePageAddress) in the browser;
// a check the user asked for reports information 3 when there is nothing newer, and
// information 13 when the version file could not be fetched. A silent check (at start)
// says nothing but the offer.
class UpdateChecker : public QObject {
    Q_OBJECT
public:
    explicit UpdateChecker(QObject* parent = nullptr);

    // Starts a check; report: the user asked for it. A check still running is replaced,
    // so only the last one decides (with the last report flag).
    void UpdateCheckStart(bool report);

    // The download control, named cls_dlmgr1.
    uctl_WEB* downloadControl() const { return m_web; }

private:
    void cls_dlmgr1_DownloadComplete(qint32 lngNBYTES);
    void cls_dlmgr1_DownloadFailed(qint32 lngERRORNO, const QString& strERRORDESC);
    // versionFile: the downloaded bytes, nullopt when the download failed.
    void UpdateCheckResult(const std::optional<QByteArray>& versionFile);

    uctl_WEB* m_web;
    bool m_reportRequested = false;
};

}  // namespace tess
