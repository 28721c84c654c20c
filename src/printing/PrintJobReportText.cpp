/*
 * Turns a print job's report into a sentence and a notice code. The fate picks the phrase that
 * follows the printer's quoted name. The print system's reason is added in brackets when one is
 * given. A taken job gives an empty text and code 0.
 */
#include "printing/PrintJobReportText.h"

#include "core/MessageTable.h"

namespace tess {

QString PrintJobReportText(const PrintJobReport& report)
{
    using Fate = PrintJobReport::Fate;
    QString state;
    switch (report.fate) {
    case Fate::Taken: return {};
    case Fate::Waiting: state = QStringLiteral("is stopped"); break;
    case Fate::Stalled: state = QStringLiteral("has not printed the job yet"); break;
    case Fate::Refused: state = QStringLiteral("is not accepting jobs"); break;
    case Fate::Closed: state = QStringLiteral("is stopped and not accepting jobs"); break;
    case Fate::Removed: state = QStringLiteral("is no longer installed"); break;
    case Fate::Failed: state = QStringLiteral("did not take the job"); break;
    }
    QString text = QStringLiteral("The printer \"%1\" %2").arg(report.printer, state);
    if (!report.reason.isEmpty())
        text += QStringLiteral(" (%1)").arg(report.reason);
    return text + QLatin1Char('.');
}

int PrintJobReportMessage(const PrintJobReport& report)
{
    switch (report.fate) {
    case PrintJobReport::Fate::Taken: return 0;
    case PrintJobReport::Fate::Waiting:
    // Waiting and Stalled share the waiting notice. Every other fate that is not Taken falls to
    // the not-taken notice.
    case PrintJobReport::Fate::Stalled: return kInformationPrintWaiting;
    default: return kInformationPrintNotTaken;
    }
}

}  // namespace tess
