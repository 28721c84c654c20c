#pragma once

#include <QAbstractTextDocumentLayout>
#include <QBasicTimer>

#include <cstdint>
#include <functional>
#include <vector>

class QTextEdit;

namespace tess {

// The layout of a rich-text box holding one flow of paragraphs (text, pictures, lists).
// It places paragraphs as Qt's own document layout does, line for line, but keeps each
// paragraph's height in a running-sum tree: an edit lays out only the paragraphs it
// touched, and the paragraphs below move by arithmetic, not one by one. Long documents
// are laid out from the top in the background, as far as anything asks for at once.
//
// After a change of width every paragraph keeps its old height as a guess until the
// background reaches it; what is drawn, hit or asked for where guesses place it is laid
// out at once, out of order, so a resize costs what the view shows however far down the
// view is. As the background then changes the heights above the view, the box's scroll
// bar moves by as much, and the text in view stays where it is.
//
// A document that gains what only Qt's layout draws (tables or frames, a page background
// or border, task-list check boxes) is handed back to it.
class FlowTextLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT
    Q_PROPERTY(int cursorWidth READ cursorWidth WRITE setCursorWidth)

public:
    explicit FlowTextLayout(QTextDocument* document);
    ~FlowTextLayout() override;

    // Gives the box's document this layout, keeping the box's paint device.
    static void install(QTextEdit* box);

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

    int cursorWidth() const { return m_cursorWidth; }
    void setCursorWidth(int width);

    // True once every paragraph has been laid out.
    bool laidOut() const { return !m_gap.empty() && m_laid == blockCount(); }

signals:
    // The background changed the heights of paragraphs from `y` down by `delta` pixels:
    // whatever lies below them moved by as much.
    void movedBelow(qreal y, qreal delta);

protected:
    void documentChanged(int position, int charsRemoved, int charsAdded) override;
    void resizeInlineObject(QTextInlineObject item, int posInDocument, const QTextFormat& format) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Lengths are kept in 1/64 pixel, as Qt's layout rounds them; a paragraph's own in
    // 32 bits, as Qt keeps them, sums in 64.
    using Fixed = std::int64_t;
    using Extent = std::int32_t;

    struct Frame {
        Fixed left = 0, width = 0, top = 0, bottom = 0;   // where text goes
        Fixed leftMargin = 0, rightMargin = 0, marginWidth = 0;
        double pageWidth = 0;
        bool operator==(const Frame&) const = default;
    };

    int blockCount() const { return int(m_gap.size()); }
    Frame frameNow() const;
    double dpiScale() const;
    void restart();
    // Lays a paragraph out and keeps its extent. Only with `own` does the paragraph's own
    // layout (QTextBlock::layout) get the lines, as drawing and the caret need them;
    // otherwise it is measured and keeps no lines.
    void layOutBlock(const QTextBlock& block, int index, bool own) const;
    int layOutWhile(const std::function<bool(const QTextBlock&)>& more) const;
    void layOutUpTo(int index) const;
    bool layOutFor(qint64 nanoseconds) const;
    void layOutBelow(Fixed y) const;
    // Lays out what shows between the two heights: out of order where earlier heights
    // place the paragraphs, in order from the top where nothing does.
    void layOutView(Fixed top, Fixed bottom) const;
    // Lays out one paragraph, out of order where an earlier height places it.
    void layOutOne(const QTextBlock& block, int index) const;
    bool isLaid(int index) const { return index < m_laid || (size_t(index) < m_ahead.size() && m_ahead[size_t(index)]); }
    void setExtent(int index, Fixed gap, Fixed body) const;
    void setRight(int index, Fixed right) const;
    Fixed gapAbove(const QTextBlock& block) const;
    Fixed topOf(int index) const;          // where the block's text starts
    Fixed laidHeight() const;
    int blockAt(Fixed y) const;             // the last laid-out block starting at or above y
    Fixed heightOf(size_t index) const { return Fixed(m_gap[index]) + m_body[index]; }
    // Gives the paragraph its own lines where it has none, and puts them in place.
    void place(const QTextBlock& block, int index) const;
    void truncate(int count) const;
    void append() const;
    void treeRebuild() const;
    void treeAdd(int index, Fixed delta) const;
    Fixed treePrefix(int index) const;
    Fixed widest() const;
    qreal frameWidth() const;
    void sizeMaybeChanged() const;         // reports a new size at once
    void sizeLater() const;                // ... or on the next turn of the event loop
    void startBackground() const;
    void drawBlock(QPainter* painter, const PaintContext& context, const QTextBlock& block, const QRectF& clip) const;
    void drawListItem(QPainter* painter, const PaintContext& context, const QTextBlock& block,
                      const QTextCharFormat* selectionFormat) const;
    void handBackToQt() const;

    QTextDocument* m_images = nullptr;     // owns Qt's picture drawer, which this layout borrows
    int m_cursorWidth = 1;
    mutable Frame m_frame;
    // Per paragraph: the space above it and its own height; and its widest line's right edge.
    mutable std::vector<Extent> m_gap, m_body, m_right;
    mutable std::vector<Fixed> m_tree;     // running sums of gap + body
    mutable bool m_treeStale = true;
    mutable int m_laid = 0;                // paragraphs [0, m_laid) are laid out
    mutable int m_known = 0;               // paragraphs [0, m_known) have a height, if only a guess
    mutable std::vector<bool> m_ahead;     // paragraphs past m_laid laid out out of order
    mutable Fixed m_widest = -1;           // the widest paragraph's right edge; -1 when unknown
    mutable QSizeF m_lastSize;
    mutable QBasicTimer m_background, m_sizeReport;
    mutable bool m_handedBack = false;
};

}  // namespace tess
