#pragma once

#include "printing/HeadFootFit.h"
#include "printing/NotePages.h"
#include "printing/PrintSettings.h"
#include "printing/PrinterDevice.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTextCursor>
#include <QTimer>

#include <functional>
#include <memory>

class fnte_PRN;

namespace tess {
class EscapeWatch;
}

namespace tess {

// The notes editor's print engine: one object for the whole run (the program-wide
// PrintEngine). PrintPreview copies the note (its selection, or all of it), lays the copy
// out on pages once and shows the print window, whose controls then call the other
// operations: page turns, zoom, set-up changes (ReviewRefresh) and printing (PagesPrint).
//
// The one copy is counted, previewed and printed. It is laid out at the printer's
// resolution in the paper's text area and laid out again, from the note, only when the
// margins, paper, orientation or printer change; the preview draws the page shown, scaled
// to its size. The window shows once the first page is laid out; the rest of a long note
// is copied and its pages counted in short steps while the window is shown (the busy
// pointer shows meanwhile, and keys and clicks are taken between the steps), and the page
// list grows as they are counted. Printing copies and counts them all first.
// The note, the copy and its layout are let go when the window closes.
class cls_PRN : public QObject {
    Q_OBJECT
public:
    explicit cls_PRN(QObject* parent = nullptr);
    ~cls_PRN() override;

    // --- Wiring ----------------------------------------------------------------------
    // The printer (a QtPrinterDevice unless a test gives another), made when first used:
    // making one asks the print system for its queues, which a start that prints nothing
    // need not wait for.
    PrinterDevice& printer() const;
    void setPrinter(std::unique_ptr<PrinterDevice> printer);
    void setSettingReader(PrintSettingReader reader) { m_read = std::move(reader); }
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    // --- State, for the window and tests -----------------------------------------------
    const NotePages& pages() const { return m_pages; }
    const PrintMargins& margins() const { return m_margins; }
    bool selectionPrinted() const { return m_selection; }
    int layoutRuns() const { return m_layoutRuns; }
    // Whether a job the printer took is still followed.
    bool jobFollowing() const { return m_jobFollowing.isActive(); }
    // The header and footer of a page on paper or in the preview, as stored now, at the
    // margins stored or at `margins`.
    QList<HeadFootItem> headFoot(HeadFootTarget target, const QString& pageText) const;
    QList<HeadFootItem> headFoot(HeadFootTarget target, const QString& pageText, const PrintMargins& margins) const;
    // What of the header and footer, as stored now, the pages on paper would leave out for
    // want of room on the paper as it is now, at `margins`; nothing for margins that leave
    // no text area.
    HeadFootLeftOut headFootLeftOut(const PrintMargins& margins) const;

public slots:
    // Public operations, in slot order.
    double MathDecimalPointSet(const QString& text, int places);
    void PageEnabled();
    void PageReposition();
    void PageSelect(int page);
    void PagesGotoEnd();
    void PagesGotoNext();
    void PagesGotoPrevious();
    void PagesGotoStart();
    // mode 0: through the print dialog; -1: one copy without it; other: without it,
    // copies as they are.
    void PagesPrint(int mode = 0);
    void PageZoomIn();
    void PageZoomOut();
    void PageZoomSelected();
    // One line per installed printer: name, " On ", port, CR LF.
    QString PrinterAvailableCheck();
    // source: the rich-text box holding what is to be printed (its selection, or all).
    void PrintPreview(QObject* source);
    void ReviewRefresh();

private:
    fnte_PRN* window() const;
    QString setting(const QString& name, const QString& defaultText) const;
    void PaperMarginsLoad();
    // Sets the orientation (1 portrait, 2 landscape; other: the window's) and lays the
    // copy out again when anything it was laid out for changed; false when Escape stopped
    // the copy (nothing is laid out then).
    bool PagesPrepare(int orientation = 0);
    // Lets the note, its copy and their memory go when the window closes.
    void previewForget();
    int PagesCount();
    // Counts on for a moment, adds the pages counted to the page list and, once all are
    // counted, sets the print dialog's range; all of them at once with `toEnd`.
    void PagesCountOn(bool toEnd = false);
    void PrintRangeSet(int count);
    // The busy pointer while the window is prepared or pages are being counted, else the
    // default one.
    void PointerSettle();
    void PageZoomApply(double zoom);
    void PageZoomView();
    void PrintPreviewPaint();
    void centre();
    QString fontFamily() const;
    // Follows a job the printer took until it leaves the queue; one still there after a
    // while, of which the printer says why (it cannot be reached), is told as waiting.
    void jobFollow(const QString& printer);
    void jobFollowOn();

    mutable std::unique_ptr<PrinterDevice> m_printer;
    PrintSettingReader m_read;
    std::function<QDateTime()> m_now;
    QTextCursor m_source;  // the note, or its selection, while the window is open
    NotePages m_pages;
    QTimer m_counting;
    PrintMargins m_margins;
    bool m_selection = false;
    int m_pageCurrent = 1;
    int m_pageCount = 1;
    int m_pageShown = 0;  // the page the preview picture holds (0: none)
    int m_layoutRuns = 0;

    // What the layout was made for; a change lays the copy out again.
    struct LayoutKey {
        QString printer;
        int paper = 0;
        int orientation = 0;
        QSizeF paperTwips;
        double margins[4]{};
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey m_laidOutFor;
    bool m_copyChanged = true;
    EscapeWatch* m_watch = nullptr;  // while Ctrl+P prepares the window
    QTimer m_jobFollowing;
    QElapsedTimer m_jobFollowed;
    QString m_jobPrinter;
};

}  // namespace tess

namespace tess {

// Creates the program's one print engine as PrintEngine (owned by the application).
void PrintEngineCreate();

}  // namespace tess
