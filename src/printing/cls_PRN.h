#pragma once

#include "printing/NotePages.h"
#include "printing/PrintSettings.h"
#include "printing/PrinterDevice.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>

class fnte_PRN;

namespace tess {

// The notes editor's print engine: one object for the whole run (the program-wide
// PrintEngine). PrintPreview copies the note (its selection, or all of it), lays the copy
// out on pages once and shows the print window, whose controls then call the other
// operations: page turns, zoom, set-up changes (ReviewRefresh) and printing (PagesPrint).
//
// The one copy is counted, previewed and printed. It is laid out at the printer's
// resolution in the paper's text area and laid out again only when the margins, paper,
// orientation or printer change; the preview draws the page shown, scaled to its size.
class cls_PRN : public QObject {
    Q_OBJECT
public:
    explicit cls_PRN(QObject* parent = nullptr);
    ~cls_PRN() override;

    // --- Wiring ----------------------------------------------------------------------
    // The printer (a QtPrinterDevice unless a test gives another).
    PrinterDevice& printer() { return *m_printer; }
    void setPrinter(std::unique_ptr<PrinterDevice> printer);
    void setSettingReader(PrintSettingReader reader) { m_read = std::move(reader); }
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    // --- State, for the window and tests -----------------------------------------------
    const PrintCopy& printCopy() const { return m_copy; }
    const NotePages& pages() const { return m_pages; }
    const PrintMargins& margins() const { return m_margins; }
    bool selectionPrinted() const { return m_selection; }
    int layoutRuns() const { return m_layoutRuns; }
    // The header and footer of a page on paper or in the preview, as stored now.
    QList<HeadFootItem> headFoot(HeadFootTarget target, const QString& pageText) const;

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
    // copy out again when anything it was laid out for changed.
    void PagesPrepare(int orientation = 0);
    int PagesCount();
    void PageZoomApply(double zoom);
    void PageZoomView();
    void PrintPreviewPaint();
    void centre();
    QString fontFamily() const;

    std::unique_ptr<PrinterDevice> m_printer;
    PrintSettingReader m_read;
    std::function<QDateTime()> m_now;
    PrintCopy m_copy;
    NotePages m_pages;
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
};

}  // namespace tess

namespace tess {

// Creates the program's one print engine as PrintEngine (owned by the application).
void PrintEngineCreate();

}  // namespace tess
