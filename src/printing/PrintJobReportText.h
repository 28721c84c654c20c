#pragma once

#include "printing/PrinterDevice.h"

#include <QString>

namespace tess {

// Where a print job went, in the user's words: the printer's name and what the print
// system says of it ("The printer "Desk" is stopped (Paused)."); empty for a job taken.
QString PrintJobReportText(const PrintJobReport& report);

// The notice of a job's report: kInformationPrintWaiting, kInformationPrintNotTaken, or 0
// for a job taken.
int PrintJobReportMessage(const PrintJobReport& report);

}  // namespace tess
