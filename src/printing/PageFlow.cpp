#include "printing/PageFlow.h"

#include "forms/ParagraphLines.h"
#include "platform/ListParts.h"
#include "printing/NotePages.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tess {

namespace {

std::int64_t fx(qreal r) { return std::int64_t(r * qreal(64)); }
std::int64_t fxUp(qreal r) { return std::int64_t(std::ceil(r * qreal(64))); }
qreal real(std::int64_t f) { return qreal(f) / qreal(64); }

}  // namespace

PageFlow::PageFlow(QTextDocument* document) : QAbstractTextDocumentLayout(document), m_images(new QTextDocument(this))
{
    // Pictures are measured and drawn by Qt's own picture drawer, borrowed from a
    // document of this layout's own that keeps Qt's layout.
    if (QTextObjectInterface* drawer = m_images->documentLayout()->handlerForObject(QTextFormat::ImageObject))
        registerHandler(QTextFormat::ImageObject, dynamic_cast<QObject*>(drawer));
    restart();
}

PageFlow::~PageFlow() = default;

void PageFlow::restart() { countFromBlock(0); }

void PageFlow::countFromBlock(int block)
{
    // A page's start is found by laying out the paragraphs from the page before's start up
    // to it: the starts of paragraphs before `block` stand, and so does the last of them,
    // whose page is counted again.
    if (m_starts.empty())
        m_starts.push_back(Place{});
    const auto firstGone = std::partition_point(m_starts.begin() + 1, m_starts.end(),
                                                [block](const Place& start) { return start.block < block; });
    m_starts.erase(firstGone, m_starts.end());
    m_counted = m_width <= 0 || m_height <= 0;
    m_waiting = false;
    m_lines.reset();
    m_linesBlock = -1;
}

void PageFlow::setArea(QSizeF area, qreal scale)
{
    // Whole 64ths of a pixel, the rest cut off, as the lines' own lengths are kept.
    m_width = std::max<Fixed>(0, fx(area.width()));
    m_height = std::max<Fixed>(0, fx(area.height()));
    m_scale = scale;
    restart();
}

void PageFlow::documentChanged(int position, int, int)
{
    if (!m_adding)
        countFromBlock(document()->findBlock(position).blockNumber());
}

void PageFlow::paragraphsAdd(const std::function<void()>& add)
{
    // (A list marks all its paragraphs changed when one joins it, though their numbers
    // stay as they were.)
    const int first = document()->isEmpty() ? 0 : document()->blockCount();
    m_adding = true;
    add();
    m_adding = false;
    countFromBlock(first);
}

int PageFlow::pageCount() const { return int(m_starts.size()); }

QSizeF PageFlow::documentSize() const { return QSizeF(real(m_width), real(m_height) * pageCount()); }

bool PageFlow::countFor(int milliseconds)
{
    if (m_counted)
        return true;
    m_waiting = false;
    QElapsedTimer clock;
    clock.start();
    do {
        const Place next = pageWalk(m_starts.back(), nullptr);
        if (next.block >= document()->blockCount()) {
            if (m_moreToCome) {
                m_waiting = true;
                return false;
            }
            m_counted = true;
            m_lines.reset();
            m_linesBlock = -1;
            return true;
        }
        m_starts.push_back(next);
    } while (milliseconds < 0 || clock.elapsed() < milliseconds);
    return false;
}

const QTextLayout& PageFlow::linesOf(const QTextBlock& block, Fixed* height) const
{
    if (m_linesBlock != block.blockNumber() || !m_lines) {
        // A layout made for the paragraph, not its own: the paragraph keeps nothing once
        // its pages are counted or drawn.
        m_lines = std::make_unique<QTextLayout>(block);
        qreal labelRoom = 0;
        if (const std::unique_ptr<QTextLayout> label = labelLaidOut(block))
            labelRoom = label->lineAt(0).naturalTextWidth() + labelSpace(block);
        m_linesHeight = ParagraphLinesLayOut(block, *m_lines, 0, m_width, m_scale, m_scale, true, fxUp(labelRoom)).height;
        m_linesBlock = block.blockNumber();
    }
    if (height)
        *height = m_linesHeight;
    return *m_lines;
}

PageFlow::Place PageFlow::pageWalk(Place from, const LineVisit* visit) const
{
    const QTextDocument* doc = document();
    Fixed used = 0;     // the height the page's lines take so far
    bool any = false;   // whether the page holds a line
    for (QTextBlock block = doc->findBlockByNumber(from.block); block.isValid(); block = block.next(), from.line = 0) {
        if (!block.isVisible())
            continue;
        Fixed height = 0;
        const QTextLayout& lines = linesOf(block, &height);
        if (from.line >= lines.lineCount())
            continue;
        // The top of the paragraph's lines: below the lines before and the space above it,
        // or, on a page of its own, its first line here at the page's top.
        const Fixed top = any ? used + ParagraphGapAbove(block, m_scale) : -fx(lines.lineAt(from.line).y());
        for (int i = from.line; i < lines.lineCount(); ++i) {
            const QTextLine line = lines.lineAt(i);
            if (any && top + fx(line.y()) + fxUp(line.height()) > m_height)
                return {block.blockNumber(), i};
            if (visit)
                (*visit)(block, line, real(top));
            any = true;
        }
        used = top + height;
    }
    return {doc->blockCount(), 0};
}

void PageFlow::pageLines(int page, const LineVisit& visit) const
{
    if (page >= 1 && page <= pageCount())
        pageWalk(m_starts[size_t(page - 1)], &visit);
}

int PageFlow::pageStart(int page) const
{
    if (page < 1 || page > pageCount())
        return 0;
    const Place place = m_starts[size_t(page - 1)];
    const QTextBlock block = document()->findBlockByNumber(place.block);
    if (!block.isValid())
        return document()->characterCount() - 1;
    return block.position() + (place.line > 0 ? linesOf(block).lineAt(place.line).textStart() : 0);
}

void PageFlow::drawPage(QPainter& painter, int page) const
{
    pageLines(page, [&](const QTextBlock& block, const QTextLine& line, qreal top) {
        const QBrush background = block.blockFormat().background();
        if (background.style() != Qt::NoBrush)
            painter.fillRect(QRectF(0, top + line.y(), real(m_width), line.height()), background);
        // The label first: on paper it is read before its item.
        if (line.lineNumber() == 0)
            labelDraw(painter, block, line, top);
        line.draw(&painter, QPointF(0, top));
    });
}

QFont PageFlow::labelFont(const QTextBlock& block) const
{
    const QTextCharFormat character = block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat();
    QPaintDevice* device = paintDevice();
    return device ? QFont(character.font(), device) : character.font();
}

qreal PageFlow::labelSpace(const QTextBlock& block) const
{
    return QFontMetricsF(labelFont(block)).horizontalAdvance(QLatin1Char(' '));
}

std::unique_ptr<QTextLayout> PageFlow::labelLaidOut(const QTextBlock& block) const
{
    const QString label = PrintCopy::listLabel(block);
    if (label.isEmpty())
        return nullptr;
    auto text = std::make_unique<QTextLayout>(label, labelFont(block), paintDevice());
    ListLabelLayOut(*text);
    return text;
}

// A list item's label stands before the text of its first line, a space away, on the
// line's baseline, in the paragraph's font; drawn as text, so that it is text on paper.
// Before the text, not the line: a centred or right-aligned line's text begins inside it.
void PageFlow::labelDraw(QPainter& painter, const QTextBlock& block, const QTextLine& line, qreal top) const
{
    const std::unique_ptr<QTextLayout> text = labelLaidOut(block);
    if (!text)
        return;
    const QTextLine label = text->lineAt(0);
    const qreal space = labelSpace(block);
    // Where the column leaves less room beside the text, the space between gives way.
    const qreal start = LineTextStart(line, block.textDirection());
    const qreal x = block.textDirection() == Qt::RightToLeft
                        ? std::min(start + space, real(m_width) - label.naturalTextWidth())
                        : std::max(start - space - label.naturalTextWidth(), qreal(0));
    const QTextCharFormat character = block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat();
    const QBrush foreground = character.foreground();
    painter.save();
    if (foreground.style() != Qt::NoBrush)
        painter.setPen(QPen(foreground, 0));
    label.draw(&painter, QPointF(x, top + line.y() + line.ascent() - label.ascent()));
    painter.restore();
}

qreal PageFlow::tallestLine() const
{
    QPaintDevice* device = paintDevice();
    qreal ascent = 0, descent = 0, leading = 0;
    const auto take = [&](const QFont& font) {
        const QFontMetricsF metrics(device ? QFont(font, device) : font);
        ascent = std::max(ascent, metrics.ascent());
        descent = std::max(descent, metrics.descent());
        leading = std::max(leading, metrics.leading());
    };
    take(document()->defaultFont());
    for (const QTextFormat& format : document()->allFormats())
        if (format.isCharFormat())
            take(format.toCharFormat().font());
    return ascent + descent + leading;
}

}  // namespace tess
