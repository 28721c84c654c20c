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
    QString port;  // where its jobs go (the queue's device address)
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
    // begin; jobNewPage and jobEnd return false when the job failed. A job is always ended
    // or aborted.
    virtual QPainter* jobBegin(const QString& title) = 0;
    virtual bool jobNewPage() = 0;
    virtual bool jobEnd() = 0;
    virtual void jobAbort() = 0;
};

}  // namespace tess
