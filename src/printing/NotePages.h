#pragma once

#include "printing/HeadFoot.h"
#include "printing/PageGeometry.h"

#include <QFont>
#include <QTextDocument>

#include <functional>
#include <memory>

class QPainter;
class QPaintDevice;
class QTextCursor;

namespace tess {

class PrinterDevice;

// The note as it is printed: a copy of a rich text, or of its selection, that finds the
// pictures of the note it came from.
class PrintCopy : public QTextDocument {
    Q_OBJECT
public:
    explicit PrintCopy(QObject* parent = nullptr);

    // Replaces the copy with the cursor's selection, or the whole document when the
    // cursor selects nothing; the copy takes the document's default font. A long copy
    // calls `meanwhile` every twentieth of a second or so.
    void copyFrom(const QTextCursor& source, const std::function<void()>& meanwhile = {});
    // The copy's plain text is empty: nothing to print.
    bool nothingToPrint() const;

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void paragraphsTake(const QTextDocument& from, const std::function<void()>& meanwhile);
    void picturesTake(const QTextDocument& from);
};

// A note laid out on pages once, at the printer's resolution, in the text area of the
// paper; every page is then drawn from that one layout, on paper or scaled for the
// preview. Laid out again only when the note, the paper, the orientation, the margins or
// the printer change.
//
// The note is the source cursor's selection, or its whole document when it selects
// nothing; the pages hold the one copy of it that is laid out.
//
// A long note is counted in steps: `start` copies it and lays out as much as the first
// page needs, `countFor` lays out more of it in a given time, and any page drawn is laid
// out as far as it reaches. Until the count is done, pageCount() is the pages laid out
// so far.
//
// Pages count from 1. Margins that leave no text area give one empty page.
class NotePages {
public:
    NotePages();
    ~NotePages();

    // Lays the text out for the device (its font metrics) at `dpi` device pixels per inch,
    // and counts every page.
    void layout(const QTextCursor& source, QPaintDevice* device, int dpi, const PageGeometry& geometry);
    // Lays the text out for the printer's paper, orientation and offsets as they are now.
    void layout(const QTextCursor& source, PrinterDevice& printer, const PrintMargins& margins);
    // As layout, counting only the first page; `meanwhile` as for PrintCopy::copyFrom.
    void start(const QTextCursor& source, QPaintDevice* device, int dpi, const PageGeometry& geometry,
               const std::function<void()>& meanwhile = {});
    void start(const QTextCursor& source, PrinterDevice& printer, const PrintMargins& margins,
               const std::function<void()>& meanwhile = {});
    // Counts on for about `milliseconds` (all of the rest when negative); true once every
    // page is counted.
    bool countFor(int milliseconds);
    bool counted() const { return m_countedTo < 0; }
    // Forgets the layout and the copy.
    void clear();

    bool laidOut() const { return m_doc != nullptr; }
    int pageCount() const { return m_pageCount; }
    int dpi() const { return m_dpi; }
    const PageGeometry& geometry() const { return m_geometry; }
    // The paper in device pixels.
    QSizeF paperPixels() const;
    // The copy as laid out (measured for the device), and the height of a page's text
    // area in its device pixels: page n holds the lines from (n - 1) x that height on.
    const PrintCopy* laidOutCopy() const { return m_doc.get(); }
    double pageHeight() const { return m_pageHeight; }
    // The first character of each page in the copy's text, and its length.
    int pageStart(int page) const;
    int textLength() const;

    // Draws a page's text on a painter whose coordinates are device pixels from the
    // paper's corner (a preview scales the painter).
    void drawText(QPainter& painter, int page) const;
    // Draws a header and footer: items in surface twips, the surface's corner at
    // `surfaceOrigin` twips from the paper's corner, texts in `font` at 10 points.
    void drawHeadFoot(QPainter& painter, const QList<HeadFootItem>& items, QPointF surfaceOrigin,
                      const QString& fontFamily) const;

private:
    void marginsScale(double scale);
    void bulletsAsText();
    void bulletsDraw(QPainter& painter, const QRectF& clip) const;
    double splitBlockDraw(QPainter& painter, const QRectF& clip) const;
    void picturesFit(QPaintDevice* device, double scale);
    double pixels(double twips) const { return twips * m_dpi / 1440.0; }

    std::unique_ptr<PrintCopy> m_doc;
    PageGeometry m_geometry;
    int m_dpi = 1440;
    int m_pageCount = 1;
    int m_countedTo = -1;     // the copy's text is laid out up to here; -1 once counted
    int m_countStep = 0;      // characters laid out per look at the clock
    double m_pageHeight = 0;  // device pixels of the text area
    QRectF m_textArea;        // device pixels from the paper's corner
};

}  // namespace tess
