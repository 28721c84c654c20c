#pragma once

#include "printing/PrinterDevice.h"

#include <QImage>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QSet>

#include <memory>

// A printer for tests: its papers, offsets, refusals and failures are set by the test,
// and the pages of its jobs are kept as images (at a low resolution, so text is laid out
// with the metrics of that resolution).
class FakePrinter : public tess::PrinterDevice {
public:
    FakePrinter();
    ~FakePrinter() override;

    // What the test sets.
    QList<tess::PrinterQueueInfo> queues{{"Desk Laser", "usb://desk"}};
    QSizeF portraitPaper{11906, 16838};   // A4 in twips
    QMarginsF portraitOffsets{360, 300, 360, 300};
    QSet<int> refused;                    // paper codes the printer refuses
    QHash<QString, QSet<int>> refusedBy;  // further refusals of one installed printer
    QHash<QString, int> defaultPaper;     // a printer's own paper (A4 unless given)
    int dpi = 72;
    bool failBegin = false;
    int failOnPage = 0;                   // the job fails when this page begins (0: never)
    bool failEnd = false;
    // What the print system makes of a job handed over at its end (failEnd: not handed
    // over), with its words for it.
    tess::PrintJobReport::Fate endFate = tess::PrintJobReport::Fate::Taken;
    QString endReason;
    // The job taken, as the print system holds it afterwards.
    tess::PrintJobProgress progress;

    // What the printer saw.
    QList<QImage> pages;
    int jobsBegun = 0;
    int jobsEnded = 0;
    int jobsAborted = 0;
    QString lastTitle;

    QList<tess::PrinterQueueInfo> printers() const override { return queues; }
    QString deviceName() const override { return m_name; }
    bool selectPrinter(const QString& name) override;
    int paperCode() const override { return m_code; }
    bool acceptsPaper(int code) const override;
    bool setPaperCode(int code) override;
    int orientation() const override { return m_orientation; }
    void setOrientation(int orientation) override { m_orientation = orientation == 2 ? 2 : 1; }
    QSizeF paperTwips() const override;
    QMarginsF offsetsTwips() const override;
    int resolution() const override { return dpi; }
    QPaintDevice* metricsDevice() override { return &m_metrics; }
    int copies() const override { return m_copies; }
    void setCopies(int copies, bool collate) override { m_copies = copies; m_collate = collate; }
    bool collate() const { return m_collate; }
    QPainter* jobBegin(const QString& title) override;
    bool jobNewPage() override;
    bool jobEnd() override;
    void jobAbort() override;
    tess::PrintJobReport jobReport() const override { return m_report; }
    tess::PrintJobProgress jobProgress() const override { return progress; }

private:
    void pageStart();

    QString m_name;
    int m_code = 9;
    int m_orientation = 1;
    int m_copies = 1;
    bool m_collate = true;
    QImage m_metrics;
    std::unique_ptr<QPainter> m_painter;
    tess::PrintJobReport m_report;
};
