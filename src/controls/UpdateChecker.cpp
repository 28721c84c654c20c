/*
 * Runs one update check at a time through its download control. UpdateCheckStart records whether
 * the user asked, shows the busy pointer and starts the download. Success and failure signals both
 * lead to UpdateCheckResult, which lets UpdateCheckDecide pick the message, shows it and restores
 * the pointer.
 */
#include "controls/UpdateChecker.h"

#include "controls/uctl_WEB.h"
#include "core/MessageTable.h"
#include "core/ProgramValues.h"
#include "core/UpdateCheck.h"
#include "core/mlib_FIL.h"
#include "core/mlib_MSG.h"
#include "forms/BusyPointer.h"
#include "forms/Form.h"

namespace tess {

UpdateChecker::UpdateChecker(QObject* parent) : QObject(parent), m_web(new uctl_WEB(this))
{
    m_web->setObjectName(QStringLiteral("cls_dlmgr1"));
    connect(m_web, &uctl_WEB::DownloadComplete, this, &UpdateChecker::cls_dlmgr1_DownloadComplete);
    connect(m_web, &uctl_WEB::DownloadFailed, this, &UpdateChecker::cls_dlmgr1_DownloadFailed);
}

void UpdateChecker::UpdateCheckStart(bool report)
{
    // The flag is read only when the download ends, so a later start overrides it.
    m_reportRequested = report;
    BusyPointer::setBusy();
    m_web->DownloadStart(VersionFileAddress);
}

void UpdateChecker::cls_dlmgr1_DownloadComplete(qint32 lngNBYTES)
{
    // The byte count is ignored; the bytes are read back from the control.
    Q_UNUSED(lngNBYTES)
    UpdateCheckResult(m_web->DataBytes());
}

void UpdateChecker::cls_dlmgr1_DownloadFailed(qint32 lngERRORNO, const QString& strERRORDESC)
{
    // The failure details are dropped; nullopt is what tells UpdateCheckDecide the fetch failed.
    Q_UNUSED(lngERRORNO) Q_UNUSED(strERRORDESC)
    UpdateCheckResult(std::nullopt);
}

void UpdateChecker::UpdateCheckResult(const std::optional<QByteArray>& versionFile)
{
    // The dashboard is reached by name: it lives in a higher layer.
    Form* dashboard = Form::byName(QStringLiteral("mdb_IDX"));
    switch (UpdateCheckDecide(versionFile, ProgramVersion, m_reportRequested)) {
    case UpdateAction::OfferNewer:
        if (MessageAsk(kQuestionNewerVersion, dashboard) == kAnswerYes)
            WebLinkOpen(QString(), QStringLiteral("http://"), UpdatePageAddress);
        break;
    case UpdateAction::ReportNoUpdates:
        MessageShow(kInformationNoUpdates, QString(), dashboard);
        break;
    case UpdateAction::ReportCheckFailed:
        MessageShow(kInformationUpdateCheckFailed, QString(), dashboard);
        break;
    case UpdateAction::None:
        break;
    }
    // The pointer is restored in every case, after any message box has closed.
    BusyPointer::setDefault();
}

}  // namespace tess
