/*
 * Drives a Qt printer for the PrinterDevice interface, always on full page so coordinates start at
 * the paper's corner. It keeps its own queue name and paper code beside the QPrinter, so output
 * can switch to a PDF file and back without losing the printer; it caches the queue's page sizes
 * per queue. A job runs jobBegin, its pages, then jobEnd or jobAbort. The report starts as failed
 * at jobBegin and is judged at jobEnd from the PDF file or the CUPS queue state; jobProgress then
 * follows a taken job in its queue.
 */
#include "printing/QtPrinterDevice.h"

#include "printing/CupsQueue.h"
#include "printing/PaperSizes.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace tess {

namespace {

// Twenty twips make a point: 1440 twips and 72 points each make an inch.
constexpr double TwipsPerPoint = 20.0;

}  // namespace

// Starts on the system's default printer, or the first installed one. With none installed the
// queue name stays empty and the QPrinter keeps its own printer.
QtPrinterDevice::QtPrinterDevice() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_queue = PrinterFallback(printers());
    if (!m_queue.isEmpty())
        m_printer->setPrinterName(m_queue);
    m_printer->setFullPage(true);
    m_paperCode = PaperCodeOfSize(m_printer->pageLayout().pageSize());
}

// A job still running at destruction is aborted, not left open.
QtPrinterDevice::~QtPrinterDevice()
{
    if (m_painter && m_painter->isActive())
        jobAbort();
}

// An empty path returns to printing and selects m_queue again; any other path sends the pages to a
// PDF file. Full page is set again after either change.
void QtPrinterDevice::setOutputFile(const QString& path)
{
    if (path.isEmpty()) {
        m_printer->setOutputFileName({});
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        if (!m_queue.isEmpty())
            m_printer->setPrinterName(m_queue);
    } else {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(path);
    }
    m_printer->setFullPage(true);
}

QString QtPrinterDevice::outputFile() const { return m_printer->outputFileName(); }

QList<PrinterQueueInfo> QtPrinterDevice::printers() const
{
    QList<PrinterQueueInfo> list;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        list.append({info.printerName(), info.location().isEmpty() ? info.makeAndModel() : info.location(), info.isDefault()});
    return list;
}

QString QtPrinterDevice::deviceName() const { return m_queue; }

// An unknown name changes nothing. In PDF output only m_queue changes, so the file keeps being
// written. The orientation is saved first and restored after the paper change.
bool QtPrinterDevice::selectPrinter(const QString& name)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return false;
    m_queue = name;
    if (m_printer->outputFormat() == QPrinter::NativeFormat)
        m_printer->setPrinterName(name);
    m_printer->setFullPage(true);
    // Makes supportedSizes read the new queue's sizes.
    m_sizesRead = false;
    const int orientation = this->orientation();
    // When the new printer refuses the current paper, its default page size is used, with code 9
    // when the table has no code for that size. An invalid default falls back to the table's size
    // for the code.
    if (!setPaperCode(m_paperCode)) {
        const QPageSize preferred = info.defaultPageSize();
        m_paperCode = PaperCodeOfSize(preferred);
        if (!m_paperCode)
            m_paperCode = 9;
        pageSizeApply(preferred.isValid() ? preferred : PaperPageSize(m_paperCode));
    }
    setOrientation(orientation);
    return true;
}

// Reads a queue's sizes at most once, until the queue changes; there are none when there is no
// queue.
QList<QPageSize> QtPrinterDevice::supportedSizes() const
{
    if (!m_sizesRead || m_sizesOf != m_queue) {
        m_sizes = m_queue.isEmpty() ? QList<QPageSize>{} : QPrinterInfo::printerInfo(m_queue).supportedPageSizes();
        m_sizesOf = m_queue;
        m_sizesRead = true;
    }
    return m_sizes;
}

bool QtPrinterDevice::supportsCustomSize() const
{
    // With no queue, custom sizes count as supported.
    return m_queue.isEmpty() || QPrinterInfo::printerInfo(m_queue).supportsCustomPageSizes();
}

// Unknown codes are refused. A PDF file takes user-defined paper and any paper with a table size.
// A queue needs custom-size support for user-defined paper, and an entry of the same size for any
// other.
bool QtPrinterDevice::acceptsPaper(int code) const
{
    if (PaperNameOf(code).isEmpty())
        return false;
    const bool pdf = m_printer->outputFormat() == QPrinter::PdfFormat;
    if (code == PaperUserDefined)
        return pdf || supportsCustomSize();
    if (!PaperPageSize(code).isValid())
        return false;
    return pdf || queueSize(code).isValid();
}

// Matches by size, so the queue's entry is returned even when the queue names it differently;
// invalid when nothing matches.
QPageSize QtPrinterDevice::queueSize(int code) const
{
    const QPageSize size = PaperPageSize(code);
    for (const QPageSize& supported : supportedSizes())
        if (PaperSameSize(supported, size))
            return supported;
    return {};
}

void QtPrinterDevice::pageSizeApply(const QPageSize& size)
{
    m_printer->setPageSize(size);
    m_printer->setFullPage(true);
}

bool QtPrinterDevice::setPaperCode(int code)
{
    if (!acceptsPaper(code))
        return false;
    // User-defined paper keeps the size the printer has. A queue is given its own entry
    // of the paper, so that its dialogs show the paper by the queue's name for it.
    if (code != PaperUserDefined) {
        const QPageSize own = m_printer->outputFormat() == QPrinter::PdfFormat ? QPageSize() : queueSize(code);
        pageSizeApply(own.isValid() ? own : PaperPageSize(code));
    }
    m_paperCode = code;
    return true;
}

int QtPrinterDevice::orientation() const
{
    return m_printer->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void QtPrinterDevice::setOrientation(int orientation)
{
    // Full page is set again after the change.
    m_printer->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_printer->setFullPage(true);
}

QSizeF QtPrinterDevice::paperTwips() const
{
    // Example: a page of 612 by 792 points gives 12240 by 15840 twips.
    const QRectF full = m_printer->pageLayout().fullRectPoints();
    return full.size() * TwipsPerPoint;
}

QMarginsF QtPrinterDevice::offsetsTwips() const
{
    // A copy is switched to points, so the minimum margins come out in points before the
    // conversion.
    QPageLayout layout = m_printer->pageLayout();
    layout.setUnits(QPageLayout::Point);
    return layout.minimumMargins() * TwipsPerPoint;
}

int QtPrinterDevice::resolution() const { return m_printer->resolution(); }

QPaintDevice* QtPrinterDevice::metricsDevice() { return m_printer.get(); }

int QtPrinterDevice::copies() const { return m_printer->copyCount(); }

void QtPrinterDevice::setCopies(int copies, bool collate)
{
    // A count below one is raised to one.
    m_printer->setCopyCount(std::max(1, copies));
    m_printer->setCollateCopies(collate);
}

QPainter* QtPrinterDevice::jobBegin(const QString& title)
{
    // A job still running is aborted before the next one begins.
    if (m_painter && m_painter->isActive())
        jobAbort();
    m_printer->setDocName(title);
    m_painter = std::make_unique<QPainter>();
    // The report is preset to Failed, so a job that cannot begin, or never reaches its end,
    // reports failure.
    m_report = {PrintJobReport::Fate::Failed, jobPrinter(), {}};
    if (!m_painter->begin(m_printer.get())) {
        m_painter.reset();
        return nullptr;
    }
    return m_painter.get();
}

bool QtPrinterDevice::jobNewPage()
{
    // False once the painter is gone or the printer reports an error.
    return m_painter && m_painter->isActive() && m_printer->newPage() && m_printer->printerState() != QPrinter::Error;
}

bool QtPrinterDevice::jobEnd()
{
    if (!m_painter)
        return false;
    // The painter is dropped whether or not the end succeeded.
    const bool ended = m_painter->end() && m_printer->printerState() != QPrinter::Error;
    m_painter.reset();
    m_report = ended ? handOverReport() : PrintJobReport{PrintJobReport::Fate::Failed, jobPrinter(), {}};
    // True only for Taken or Waiting, the two fates where the job was handed over.
    return m_report.fate == PrintJobReport::Fate::Taken || m_report.fate == PrintJobReport::Fate::Waiting;
}

QString QtPrinterDevice::jobPrinter() const
{
    // A PDF job is named by its file path.
    return m_printer->outputFormat() == QPrinter::PdfFormat ? m_printer->outputFileName() : m_printer->printerName();
}

PrintJobReport QtPrinterDevice::handOverReport() const
{
    using Fate = PrintJobReport::Fate;
    const QString printer = jobPrinter();
    if (m_printer->outputFormat() == QPrinter::PdfFormat) {
        const QFileInfo file(printer);
        // A PDF job counts as taken once its file exists and is not empty.
        return {file.exists() && file.size() > 0 ? Fate::Taken : Fate::Failed, printer, {}};
    }
    // Qt's printer hands the finished job to the print system at its end and keeps the
    // answer to itself; the print system's last status on this thread is that answer.
    const CupsStatus status = CupsLastStatus();
    const CupsQueueState queue = CupsQueueStateOf(printer);
    // A hand-over to a stopped queue still succeeds; it is reported as Waiting, with the queue's
    // message.
    if (!status.failed())
        return {queue.stopped ? Fate::Waiting : Fate::Taken, printer, queue.message};
    // Nothing was queued: why not.
    if (!queue.found)
        return {Fate::Removed, printer, {}};
    // The print system keeps one reason, the one given last, whether for the stop or
    // for the refusal: both states are told with it.
    if (!queue.accepting)
        return {queue.stopped ? Fate::Closed : Fate::Refused, printer, queue.message};
    return {Fate::Failed, printer, status.text};
}

PrintJobProgress QtPrinterDevice::jobProgress() const
{
    // PDF jobs and jobs that were not taken report the default: finished.
    if (m_report.fate != PrintJobReport::Fate::Taken || m_printer->outputFormat() == QPrinter::PdfFormat)
        return {};
    // Qt's printer names the print system's job after the document.
    const CupsJob job = CupsUnfinishedJob(m_report.printer, m_printer->docName());
    // The job counts as finished once no unfinished job of its name remains (id 0).
    return {job.id == 0, job.printerMessage};
}

void QtPrinterDevice::jobAbort()
{
    if (!m_painter)
        return;
    // The printer is aborted before the painter is ended.
    m_printer->abort();
    if (m_painter->isActive())
        m_painter->end();
    m_painter.reset();
}

}  // namespace tess
