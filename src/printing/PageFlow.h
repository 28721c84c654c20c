#pragma once

#include <QAbstractTextDocumentLayout>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTextLayout;
class QTextLine;

namespace tess {

// The layout of a note's print copy: its paragraphs, their lines laid out as the editor
// lays them out, put on pages of one text area. Every line goes on a page whole and on
// one page only: a line that does not fit below the lines before it begins the next page
// (one taller than the text area stands alone on its page, cut). The space above a
// paragraph is left out at the top of a page.
//
// A page is known by where it begins, a paragraph and a line of it, and is laid out,
// counted and drawn from its own top: no length on it reaches past the page, however far
// into the note it is, and nothing of the layout is kept but where each page begins.
// Pages are counted in steps; until the count is done, pageCount() is the pages counted.
// A change keeps the pages that end before the paragraph it touches, and paragraphs added
// at the end (paragraphsAdd) keep every page: a note that grows at its end is counted on
// from its last page.
class PageFlow : public QAbstractTextDocumentLayout {
    Q_OBJECT
public:
    explicit PageFlow(QTextDocument* document);
    ~PageFlow() override;

    // The text area in pixels of the paint device; `scale` is the device's pixels to a
    // pixel of the screen (the note's lengths). Pages are counted again from the first.
    void setArea(QSizeF area, qreal scale);
    // Counts on for about `milliseconds` (all of the rest when negative), a page at least;
    // true once every page is counted.
    bool countFor(int milliseconds);
    bool counted() const { return m_counted; }
    // While more of the note is to come at the document's end, the last page is not
    // counted as the last: counting waits at the document's end (waiting()) until more
    // comes, and counts on from the last page then.
    void setMoreToCome(bool more) { m_moreToCome = more; }
    bool waiting() const { return m_waiting; }
    // Runs `add`, which adds paragraphs after the document's last one and changes nothing
    // before them: every page counted stands, and counting goes on from the last.
    void paragraphsAdd(const std::function<void()>& add);

    // A page's lines in order, each with its paragraph and the top of that paragraph's
    // lines from the page's top (device pixels). Pages counted so far only.
    using LineVisit = std::function<void(const QTextBlock&, const QTextLine&, qreal paragraphTop)>;
    void pageLines(int page, const LineVisit& visit) const;
    // The first character of a page.
    int pageStart(int page) const;
    // Draws a page's text, its top-left corner at the painter's origin.
    void drawPage(QPainter& painter, int page) const;
    // The height of the tallest line the note's fonts make, device pixels: a text area
    // lower than this would cut lines.
    qreal tallestLine() const;

    // The pages counted so far (1 at least).
    int pageCount() const override;
    QSizeF documentSize() const override;
    // Drawing, hits and frames go through the pages: these have nothing to say.
    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

protected:
    void documentChanged(int position, int charsRemoved, int charsAdded) override;

private:
    using Fixed = std::int64_t;  // 1/64 pixel
    struct Place {
        int block = 0;
        int line = 0;
    };
    // Lays out the page that begins at `from`, showing its lines to `visit`; returns where
    // the next page begins (past the last paragraph when none does).
    Place pageWalk(Place from, const LineVisit* visit) const;
    // The paragraph's lines; the one paragraph laid out last is kept.
    const QTextLayout& linesOf(const QTextBlock& block, Fixed* height = nullptr) const;
    // A list item's label, in the paragraph's font, and the space between it and the item.
    QFont labelFont(const QTextBlock& block) const;
    qreal labelSpace(const QTextBlock& block) const;
    std::unique_ptr<QTextLayout> labelLaidOut(const QTextBlock& block) const;
    void labelDraw(QPainter& painter, const QTextBlock& block, const QTextLine& line, qreal top) const;
    void restart();
    // Forgets the pages that begin in paragraph `block` or after it; counting goes on from
    // the last page left.
    void countFromBlock(int block);

    QTextDocument* m_images = nullptr;  // owns Qt's picture drawer, which this layout borrows
    Fixed m_width = 0, m_height = 0;
    qreal m_scale = 1;
    std::vector<Place> m_starts;  // where each page counted begins
    bool m_counted = false;
    bool m_moreToCome = false;
    bool m_waiting = false;
    bool m_adding = false;  // paragraphsAdd runs
    mutable std::unique_ptr<QTextLayout> m_lines;
    mutable int m_linesBlock = -1;
    mutable Fixed m_linesHeight = 0;
};

}  // namespace tess
