#pragma once

#include "printing/HeadFoot.h"
#include "printing/PageGeometry.h"

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPainter;
class QPaintDevice;
class QTextCursor;
class QTextLine;

namespace tess {

class PrinterDevice;

// The note as it is printed: a copy of a rich text, or of its selection, that finds the
// pictures of the note it came from. It is laid out on pages (PageFlow) and never by Qt's
// own layout, which would lay the whole copy out as it is made.
//
// A whole note, or its selection, copied paragraph by paragraph keeps of
// its lists only what is printed: each item's label, as the note's list writes it, and the
// list's indent, added to the paragraph's own. A list of the copy would cost a list object and a paragraph format of
// its own for every list of the note (about half of what a note of many short lists
// holds); without them, the paragraphs of every list share their formats.
class PrintCopy : public QTextDocument {
    Q_OBJECT
public:
    explicit PrintCopy(QObject* parent = nullptr);

    // Replaces the copy with the cursor's selection, or the whole document when the
    // cursor selects nothing; the copy takes the document's default font. A long copy
    // calls `meanwhile` at its start and every twentieth of a second or so; when that
    // returns false the copy stops there (and returns false).
    bool copyFrom(const QTextCursor& source, const std::function<bool()>& meanwhile = {});
    // The same in parts: copyBegin empties the copy and takes a note with tables or frames
    // (or its selection) whole; a note of paragraphs, or its selection, is then copied on,
    // paragraph by paragraph at its end, by copyOn for about `milliseconds` at a time, or
    // until about `characters` are copied (no limit when negative; a paragraph at least).
    // Both return false when `meanwhile` stopped them.
    bool copyBegin(const QTextCursor& source, const std::function<bool()>& meanwhile = {});
    bool copyOn(int milliseconds, const std::function<bool()>& meanwhile = {}, qsizetype characters = -1);
    // Whether the whole of what was asked for is copied.
    bool copied() const { return !m_rest; }
    // The copy's plain text is empty: nothing to print.
    bool nothingToPrint() const;
    // The label a list item prints before its first line: the bullet's character or the
    // item's number as its list writes it; empty for a paragraph of no list (or of a list
    // of no style). For a paragraph of any document: the labels a print copy keeps, or the
    // paragraph's list's.
    static QString listLabel(const QTextBlock& block);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    // Where the copy of a note of paragraphs goes on: its next paragraph, the labels kept
    // so far, and the plain paragraph copied last.
    struct Rest {
        QPointer<const QTextDocument> from;
        QTextBlock next;
        int start = 0;  // where a selection begins
        int end = -1;   // where a selection ends; -1: the whole note
        QHash<QString, int> labels;  // the place of each label in m_labels
        int plainBlockFormat = -1, plainCharFormat = -1;  // -1: the last was not plain
        QTextCharFormat plainFormat;
    };
    void pictureTake(const QTextDocument& from, const QTextCharFormat& format);
    void picturesTake(const QTextDocument& from);
    // The label kept for a paragraph of the copy, if any.
    const QString* labelKept(int blockNumber) const;

    std::unique_ptr<Rest> m_rest;  // while a note of paragraphs is not copied whole
    QSet<QString> m_pictures;      // the names of the pictures taken
    QStringList m_labels;          // every label kept, once
    // The list items copied paragraph by paragraph, in order: paragraph number and label.
    std::vector<std::pair<int, int>> m_labelAt;
};

class PageFlow;

// A note laid out on pages at the printer's resolution, in the text area of the paper;
// every page is drawn from that layout, on paper or scaled for the preview. Laid out again
// only when the note, the paper, the orientation, the margins or the printer change.
//
// The note is the source cursor's selection, or its whole document when it selects
// nothing; the pages hold the one copy of it that is laid out, and where each page begins
// (PageFlow): each page is laid out and drawn from its own top, so that pages far into a
// long note hold their text as the first do.
//
// A long note is copied and counted in steps: `start` copies and counts its first pages,
// `countFor` copies and counts more of it in a given time, a part of the note at a time.
// Until the count is done, pageCount() is the pages counted so far, and the copy holds the
// note up to a little past them.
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
    // As layout, copying and counting only the pages of the first few thousand characters.
    // `meanwhile` as for PrintCopy::copyFrom; when it returns false the copy stops there
    // and nothing is laid out.
    void start(const QTextCursor& source, QPaintDevice* device, int dpi, const PageGeometry& geometry,
               const std::function<bool()>& meanwhile = {});
    void start(const QTextCursor& source, PrinterDevice& printer, const PrintMargins& margins,
               const std::function<bool()>& meanwhile = {});
    // Copies and counts on for about `milliseconds` (all of the rest when negative); true
    // once the whole note is copied and every page counted.
    bool countFor(int milliseconds);
    bool counted() const;
    // Forgets the layout and the copy.
    void clear();

    bool laidOut() const { return m_doc != nullptr; }
    int pageCount() const;
    int dpi() const { return m_dpi; }
    const PageGeometry& geometry() const { return m_geometry; }
    // Whether the text area is as high and as wide as the note's tallest line at least:
    // with less, lines would be cut or stand outside it, and the pages are not printed.
    // Both read the note as far as it is copied (all of it once counted).
    bool linesFit() const;
    // The tallest line of the note in inches (0 before a layout).
    double tallestLineInches() const;
    // The paper in device pixels.
    QSizeF paperPixels() const;
    // The copy as laid out (measured for the device), and the height of a page's text
    // area in its device pixels.
    const PrintCopy* laidOutCopy() const { return m_doc.get(); }
    double pageHeight() const { return m_pageHeight; }
    // A page's lines in order, each with its paragraph and the top of the paragraph's
    // lines from the top of the page's text area (device pixels).
    void pageLines(int page, const std::function<void(const QTextBlock&, const QTextLine&, qreal)>& visit) const;
    // The first character of each page in the copy's text, and its length.
    int pageStart(int page) const;
    int textLength() const;

    // Draws a page's text on a painter whose coordinates are device pixels from the
    // paper's corner (a preview scales the painter).
    void drawText(QPainter& painter, int page) const;
    // Draws a header and footer: items in surface twips, the surface's corner at
    // `surfaceOrigin` twips from the paper's corner, texts in `font` at 10 points; the
    // items are fitted on the paper around the text area first (HeadFootFit).
    void drawHeadFoot(QPainter& painter, const QList<HeadFootItem>& items, QPointF surfaceOrigin,
                      const QString& fontFamily) const;

private:
    PageFlow* flow() const;
    // Copies the next part of the note as PrintCopy::copyOn does; false when `meanwhile`
    // stopped it.
    bool copyPart(int milliseconds, const std::function<bool()>& meanwhile = {}, qsizetype characters = -1);
    // Makes the pictures of the copy's paragraphs from `fromBlock` on fit a page.
    void picturesFit(int fromBlock);
    double pixels(double twips) const { return twips * m_dpi / 1440.0; }

    std::unique_ptr<PrintCopy> m_doc;
    PageGeometry m_geometry;
    int m_dpi = 1440;
    double m_scale = 1;       // device pixels to a pixel of the screen
    double m_pageHeight = 0;  // device pixels of the text area
    QRectF m_textArea;        // device pixels from the paper's corner
};

}  // namespace tess
