#pragma once

#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace tess {

// An installed printer as the printer list shows it.
struct PrinterQueueInfo {
    QString name;
    QString port;            // where its jobs go (the queue's device address)
    bool isDefault = false;  // the system's default printer
};

// The printer to use when none is chosen, or the chosen one is no longer installed: the
// system's default, else the first installed one; "" when none is installed.
inline QString PrinterFallback(const QList<PrinterQueueInfo>& installed)
{
    for (const PrinterQueueInfo& p : installed)
        if (p.isDefault)
            return p.name;
    return installed.isEmpty() ? QString() : installed.first().name;
}

// What the print system made of the last job.
struct PrintJobReport {
    enum class Fate {
        Taken,    // handed over: it prints
        Waiting,  // handed over to a stopped printer: it waits in the queue
        Stalled,  // handed over, but the printer has not printed it yet: it waits in the queue
        Refused,  // the printer takes no jobs now: nothing is queued
        Closed,   // the printer is stopped and takes no jobs: nothing is queued
        Removed,  // the printer is no longer installed: nothing is queued
        Failed,   // not handed over for another reason: nothing is queued
    };
    Fate fate = Fate::Taken;
    QString printer;  // the printer the job was for
    QString reason;   // the print system's own words; may be empty
};

// A job handed over, as the print system holds it now.
struct PrintJobProgress {
    bool finished = true;  // no longer in the queue: printed, or ended there
    QString reason;        // what the printer says while the job waits; may be empty
};

// The one printer the notes are laid out for and printed on. The program's is
// QtPrinterDevice (a high-resolution printer on the default queue); tests use a fake that
// can be told its sizes, offsets, refusals and failures.
//
// Sizes are twips of the current paper in the current orientation. Offsets are the
// printer's smallest margins (the part of the paper it cannot print on), likewise.
class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    // The installed printers in the system's order; empty: no printer.
    virtual QList<PrinterQueueInfo> printers() const = 0;
    // The printer in use ("" when none).
    virtual QString deviceName() const = 0;
    // Switches to the installed printer of that name; false (nothing changed) when there
    // is none of that name. The paper stays when the new printer takes it, else it becomes
    // that printer's default paper (the code of its size, A4 when the table has none).
    virtual bool selectPrinter(const QString& name) = 0;

    // The paper code the printer was given last (two codes may share one size).
    virtual int paperCode() const = 0;
    // Whether the printer takes the paper, without setting it.
    virtual bool acceptsPaper(int code) const = 0;
    // Sets the paper; false, the paper unchanged, when the printer refuses it.
    virtual bool setPaperCode(int code) = 0;

    // 1 portrait, 2 landscape.
    virtual int orientation() const = 0;
    virtual void setOrientation(int orientation) = 0;

    virtual QSizeF paperTwips() const = 0;
    virtual QMarginsF offsetsTwips() const = 0;
    // Device pixels per inch of the pages.
    virtual int resolution() const = 0;
    // A device with the printer's font metrics, for laying text out; null without printer.
    virtual QPaintDevice* metricsDevice() = 0;

    virtual int copies() const = 0;
    virtual void setCopies(int copies, bool collate) = 0;

    // A print job. Pages are drawn with device-pixel coordinates from the paper's top-left
    // corner. jobBegin returns the painter of the first page, or null when no job can
    // begin; jobNewPage and jobEnd return false when the job failed (nothing of it is left
    // queued). A job is always ended or aborted.
    virtual QPainter* jobBegin(const QString& title) = 0;
    virtual bool jobNewPage() = 0;
    virtual bool jobEnd() = 0;
    virtual void jobAbort() = 0;
    // After a job: whether it was handed over, or why not. A job handed over is never
    // reported as failed: it is Taken, or Waiting in its queue.
    virtual PrintJobReport jobReport() const = 0;
    // After a job taken: whether it is still in the printer's queue, and what the printer
    // says meanwhile (a printer that cannot be reached).
    virtual PrintJobProgress jobProgress() const = 0;
};

}  // namespace tess
