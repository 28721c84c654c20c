#pragma once

#include "printing/PrinterDevice.h"

#include <QPageSize>

#include <memory>

class QPrinter;

namespace tess {

// The program's printer: one high-resolution QPrinter for the run, on the system's
// default queue (the first installed one when no default is set). Pages are drawn on the
// whole paper; the offsets are the queue's smallest margins.
//
// With an output file set, jobs are written as PDF to that file instead of a queue; the
// paper and orientation work the same and every standard paper is taken.
class QtPrinterDevice : public PrinterDevice {
public:
    QtPrinterDevice();
    ~QtPrinterDevice() override;

    // PDF output to a file; empty: the printer's queue again.
    void setOutputFile(const QString& path);
    QString outputFile() const;

    QList<PrinterQueueInfo> printers() const override;
    QString deviceName() const override;
    bool selectPrinter(const QString& name) override;
    int paperCode() const override { return m_paperCode; }
    bool acceptsPaper(int code) const override;
    bool setPaperCode(int code) override;
    int orientation() const override;
    void setOrientation(int orientation) override;
    QSizeF paperTwips() const override;
    QMarginsF offsetsTwips() const override;
    int resolution() const override;
    QPaintDevice* metricsDevice() override;
    int copies() const override;
    void setCopies(int copies, bool collate) override;
    QPainter* jobBegin(const QString& title) override;
    bool jobNewPage() override;
    bool jobEnd() override;
    void jobAbort() override;
    PrintJobReport jobReport() const override { return m_report; }
    PrintJobProgress jobProgress() const override;

    // The printer itself, for the print dialog.
    QPrinter* printer() const { return m_printer.get(); }
    // The sizes the queue takes; empty for PDF output (every size).
    QList<QPageSize> supportedSizes() const;
    bool supportsCustomSize() const;

private:
    void pageSizeApply(const QPageSize& size);
    // The queue's own entry of a paper of the table (one within 2 pt of it); invalid when
    // the queue takes no such paper.
    QPageSize queueSize(int code) const;
    // The queue (or file) the job goes to.
    QString jobPrinter() const;
    // Whether the job just ended reached its queue (or its file), as far as the print
    // system says, and what became of it there.
    PrintJobReport handOverReport() const;

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    int m_paperCode = 9;
    QString m_queue;
    PrintJobReport m_report;
    mutable QList<QPageSize> m_sizes;
    mutable QString m_sizesOf;
    mutable bool m_sizesRead = false;
};

}  // namespace tess
