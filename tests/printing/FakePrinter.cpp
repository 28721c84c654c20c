/*
 * A printer device for tests that keeps each job's pages as white QImages at dpi. Paper choices
 * pass through acceptsPaper's refusal sets, and paper and offsets are stored upright and turned
 * for orientation 2. jobBegin clears pages and starts the first, jobNewPage ends the painter and
 * starts the next, and jobEnd or jobAbort end it; the report and counters record each job's end.
 */
#include "FakePrinter.h"

#include "printing/PaperSizes.h"

FakePrinter::FakePrinter() : m_name(queues.first().name), m_metrics(4, 4, QImage::Format_RGB32)
{
    // Dots per metre are dpi over 0.0254; 72 dpi gives 2835.
    m_metrics.setDotsPerMeterX(qRound(dpi / 0.0254));
    m_metrics.setDotsPerMeterY(qRound(dpi / 0.0254));
}

FakePrinter::~FakePrinter() = default;

bool FakePrinter::selectPrinter(const QString& name)
{
    for (const tess::PrinterQueueInfo& q : queues)
        if (q.name == name) {
            m_name = name;
            // The current paper is kept if the new printer accepts it; otherwise its default is
            // used, 9 when none is given.
            if (!setPaperCode(m_code))
                setPaperCode(defaultPaper.value(name, 9));
            return true;
        }
    return false;
}

bool FakePrinter::acceptsPaper(int code) const
{
    return !tess::PaperNameOf(code).isEmpty() && !refused.contains(code) && !refusedBy.value(m_name).contains(code);
}

bool FakePrinter::setPaperCode(int code)
{
    if (!acceptsPaper(code))
        return false;
    m_code = code;
    const QPageSize size = tess::PaperPageSize(code);
    if (size.isValid())
        portraitPaper = size.sizePoints() * 20.0;
    return true;
}

QSizeF FakePrinter::paperTwips() const { return m_orientation == 2 ? portraitPaper.transposed() : portraitPaper; }

QMarginsF FakePrinter::offsetsTwips() const
{
    const QMarginsF& o = portraitOffsets;
    // Turned across, the old bottom becomes left, left becomes top, top becomes right and right
    // becomes bottom.
    return m_orientation == 2 ? QMarginsF(o.bottom(), o.left(), o.top(), o.right()) : o;
}

void FakePrinter::pageStart()
{
    // Twips times dpi/1440 give pixels: 11906 twips at 72 dpi is 595.3, made 595.
    const QSizeF paper = paperTwips() * (dpi / 1440.0);
    QImage page(paper.toSize(), QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(dpi / 0.0254));
    page.setDotsPerMeterY(qRound(dpi / 0.0254));
    page.fill(Qt::white);
    pages.append(page);
    if (!m_painter)
        m_painter = std::make_unique<QPainter>();
    m_painter->begin(&pages.last());
}

QPainter* FakePrinter::jobBegin(const QString& title)
{
    m_report = {tess::PrintJobReport::Fate::Failed, m_name, {}};
    if (failBegin)
        return nullptr;
    ++jobsBegun;
    lastTitle = title;
    pages.clear();
    pageStart();
    return m_painter.get();
}

bool FakePrinter::jobNewPage()
{
    if (!m_painter)
        return false;
    // With failOnPage 3 and two pages made, starting the third fails.
    if (failOnPage > 0 && pages.size() + 1 >= failOnPage)
        return false;
    m_painter->end();
    pageStart();
    return true;
}

bool FakePrinter::jobEnd()
{
    if (!m_painter)
        return false;
    m_painter->end();
    m_painter.reset();
    using Fate = tess::PrintJobReport::Fate;
    m_report = {failEnd ? Fate::Failed : endFate, m_name, endReason};
    // Only Taken or Waiting counts as a job ended.
    if (m_report.fate != Fate::Taken && m_report.fate != Fate::Waiting)
        return false;
    ++jobsEnded;
    return true;
}

void FakePrinter::jobAbort()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    ++jobsAborted;
}
