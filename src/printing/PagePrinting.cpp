/*
 * Prints a range of a laid-out note. PagesPrintRun clamps the range to the counted pages and
 * begins one printer job. For each page it asks for a new sheet and calls PageDraw. PageDraw draws
 * the text and then, only when the run has a headFoot callback, the header and footer placed at
 * the printer's offsets.
 */
#include "printing/PagePrinting.h"

#include "printing/NotePages.h"
#include "printing/PrinterDevice.h"

#include <QPainter>

namespace tess {

void PageDraw(QPainter& painter, const NotePages& pages, int page, const PrintRun& run)
{
    pages.drawText(painter, page);
    if (!run.headFoot)
        return;
    const QMarginsF offsets = pages.geometry().offsets;
    pages.drawHeadFoot(painter, run.headFoot(QString::number(page)), QPointF(offsets.left(), offsets.top()), run.fontFamily);
}

PrintOutcome PagesPrintRun(PrinterDevice& printer, const NotePages& pages, const PrintRun& run, int* printed)
{
    if (printed)
        *printed = 0;
    const int from = std::max(1, run.from);
    const int to = std::min(run.to, pages.pageCount());
    if (from > to)
        return PrintOutcome::NothingToDo;

    QPainter* painter = printer.jobBegin(run.title);
    if (!painter)
        return PrintOutcome::CannotBegin;
    for (int page = from; page <= to; ++page) {
        // After jobBegin the first sheet is already open, so a new page is asked for only between
        // pages. A failure aborts the job so that it is not left open.
        if (page > from && !printer.jobNewPage()) {
            printer.jobAbort();
            return PrintOutcome::Failed;
        }
        PageDraw(*painter, pages, page, run);
        if (printed)
            ++*printed;
    }
    if (!printer.jobEnd())
        return PrintOutcome::Failed;
    return PrintOutcome::Printed;
}

}  // namespace tess
