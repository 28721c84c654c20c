#include "forms/FlowTextLayout.h"

#include "forms/ParagraphLines.h"
#include "platform/ListParts.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace tess {

namespace {

using Fixed = std::int64_t;

// Qt's layout keeps lengths in 1/64 pixel, cutting off what is finer. Places in a long
// note lie past what 32 bits of 1/64 pixel reach (some 33 million pixels down).
Fixed fx(qreal r) { return Fixed(r * qreal(64)); }

// A paragraph's own lengths are kept in Qt's range for them (32-bit 1/64 pixel); only
// sums over paragraphs need more.
std::int32_t extent(Fixed f)
{
    return std::int32_t(std::clamp<Fixed>(f, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
qreal real(Fixed f) { return qreal(f) / qreal(64); }

constexpr qint64 kBackgroundSliceNs = 8'000'000;   // one turn of background layout
constexpr int kFirstStretch = 4000;                // characters laid out at once after a restart
constexpr qreal kHuge = 1e9;

// A list item's label as the note draws it, in the paragraph's font on the layout's device:
// a bullet's disc, circle or square a third of a line wide, or the item's number; and the
// space between it and the item's text. No style for a paragraph of no list.
struct ListLabel {
    int style = QTextListFormat::ListStyleUndefined;
    QFont font;
    QString text;
    QSizeF size;
    qreal space = 0;
};

ListLabel listLabelOf(const QTextBlock& block, QPaintDevice* device)
{
    ListLabel label;
    const QTextList* list = block.textList();
    if (!list)
        return label;
    const QTextBlockFormat blockFormat = block.blockFormat();
    label.style = list->format().style();
    if (blockFormat.hasProperty(QTextFormat::ListStyle))
        label.style = QTextListFormat::Style(blockFormat.intProperty(QTextFormat::ListStyle));
    label.font = block.charFormat().font();
    if (device)
        label.font = QFont(label.font, device);
    const QFontMetrics metrics(label.font);
    label.space = metrics.horizontalAdvance(QLatin1Char(' '));
    switch (label.style) {
    case QTextListFormat::ListDecimal:
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman:
        label.text = ListItemText(block);
        label.size = QSizeF(metrics.horizontalAdvance(label.text), metrics.height());
        break;
    case QTextListFormat::ListSquare:
    case QTextListFormat::ListCircle:
    case QTextListFormat::ListDisc:
        label.size.setWidth(metrics.lineSpacing() / 3);
        label.size.setHeight(label.size.width());
        break;
    default:
        label.style = QTextListFormat::ListStyleUndefined;
        break;
    }
    return label;
}

// The lowest set bit: how many paragraphs a place in the running-sum tree stands for.
size_t lowBit(size_t i) { return i & (~i + 1); }

// The resolution fonts are designed for on this screen, which margins and indents are
// given in.
int defaultDpi()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 100;
}

}  // namespace

FlowTextLayout::FlowTextLayout(QTextDocument* document)
    : QAbstractTextDocumentLayout(document), m_images(new QTextDocument(this))
{
    // Pictures are measured and drawn by Qt's own picture drawer, borrowed from a
    // document of this layout's own that keeps Qt's layout.
    if (QTextObjectInterface* drawer = m_images->documentLayout()->handlerForObject(QTextFormat::ImageObject))
        registerHandler(QTextFormat::ImageObject, dynamic_cast<QObject*>(drawer));
}

FlowTextLayout::~FlowTextLayout() = default;

void FlowTextLayout::install(QTextEdit* box)
{
    QTextDocument* document = box->document();
    auto* layout = new FlowTextLayout(document);
    layout->setPaintDevice(document->documentLayout()->paintDevice());
    document->setDocumentLayout(layout);
    // Text laid out above the view moves the view with it; the scroll bar keeps what is
    // left of a pixel for the next move.
    QScrollBar* bar = box->verticalScrollBar();
    connect(layout, &FlowTextLayout::movedBelow, bar, [bar, rest = qreal(0)](qreal y, qreal delta) mutable {
        if (y >= bar->value())
            return;
        rest += delta;
        const int pixels = int(rest);
        rest -= pixels;
        bar->setValue(bar->value() + pixels);
    });
}

void FlowTextLayout::setCursorWidth(int width) { m_cursorWidth = width; }

// ---------------------------------------------------------------- geometry

double FlowTextLayout::dpiScale() const
{
    const QPaintDevice* device = paintDevice();
    return device ? qreal(device->logicalDpiY()) / qreal(defaultDpi()) : 1.0;
}

FlowTextLayout::Frame FlowTextLayout::frameNow() const
{
    const QTextDocument* doc = document();
    const QTextFrameFormat format = doc->rootFrame()->frameFormat();
    // The frame's margins are in the screen's points, given to the device in whole pixels.
    const qreal scale = dpiScale();
    auto pixels = [scale](qreal length) { return (fx(length * scale) + 32) & ~Fixed(63); };
    const Fixed border = pixels(format.border()), padding = pixels(format.padding());
    const Fixed left = pixels(format.leftMargin()), right = pixels(format.rightMargin());
    Frame f;
    f.pageWidth = doc->pageSize().width();
    const Fixed width = fx(format.width().value(std::max(qreal(0), qreal(f.pageWidth))));
    f.left = left + border + padding;
    f.width = width - 2 * (border + padding) - left - right;
    f.top = pixels(format.topMargin()) + border + padding;
    f.bottom = border + padding + pixels(format.bottomMargin());
    f.leftMargin = left;
    f.rightMargin = right;
    f.marginWidth = 2 * (border + padding) + left + right;
    return f;
}

FlowTextLayout::Fixed FlowTextLayout::gapAbove(const QTextBlock& block) const
{
    return ParagraphGapAbove(block, dpiScale());
}

void FlowTextLayout::layOutBlock(const QTextBlock& block, int index, bool own) const
{
    if (!block.isVisible()) {
        setExtent(index, 0, 0);
        setRight(index, 0);
        return;
    }
    // A paragraph only measured is laid out in a layout that goes at once: the lines of
    // its own layout, and the layout itself, cost some hundred bytes a paragraph, which a
    // long note would keep for every paragraph ever laid out. Lines it still has from an
    // earlier width go, so that it gets new ones when it is placed.
    std::optional<QTextLayout> measure;
    QTextLayout* tl = nullptr;
    if (own) {
        tl = block.layout();
    } else {
        QTextBlock(block).clearLayout();
        tl = &measure.emplace(block);
    }
    if (block.blockFormat().marker() != QTextBlockFormat::MarkerType::NoMarker)
        handBackToQt();   // check boxes of task lists are Qt's layout's to draw
    // A list item's first line leaves its label room inside the column.
    const ListLabel label = listLabelOf(block, paintDevice());
    const Fixed labelRoom = label.style == QTextListFormat::ListStyleUndefined ? 0 : fx(label.size.width() + label.space);
    const ParagraphExtent extent =
        ParagraphLinesLayOut(block, *tl, m_frame.left, m_frame.width, dpiScale(), 1, false, labelRoom);
    setExtent(index, gapAbove(block), extent.height);
    setRight(index, extent.right);
}

// A paragraph's widest line, kept with the widest of all while that is known.
void FlowTextLayout::setRight(int index, Fixed right) const
{
    Extent& old = m_right[size_t(index)];
    const Extent now = extent(right);
    if (m_widest >= 0 && now >= m_widest)
        m_widest = now;
    else if (old == m_widest)
        m_widest = -1;
    old = now;
}

// ---------------------------------------------------------------- running sums

void FlowTextLayout::treeRebuild() const
{
    const size_t n = m_gap.size();
    m_tree.assign(n + 1, 0);
    for (size_t i = 1; i <= n; ++i) {
        m_tree[i] += heightOf(i - 1);
        const size_t parent = i + lowBit(i);
        if (parent <= n)
            m_tree[parent] += m_tree[i];
    }
    m_treeStale = false;
}

void FlowTextLayout::treeAdd(int index, Fixed delta) const
{
    if (m_treeStale || delta == 0)
        return;
    const size_t n = m_gap.size();
    for (size_t i = size_t(index) + 1; i <= n; i += lowBit(i))
        m_tree[i] += delta;
}

// Paragraphs from `count` on are dropped; the sums of those before stay as they are.
void FlowTextLayout::truncate(int count) const
{
    m_gap.resize(size_t(count));
    m_body.resize(size_t(count));
    m_right.resize(size_t(count));
    m_ahead.resize(size_t(count));
    m_known = std::min(m_known, count);
    if (!m_treeStale)
        m_tree.resize(size_t(count) + 1);
}

// A paragraph of no height yet goes at the end; its sum covers the paragraphs its place
// in the tree stands for.
void FlowTextLayout::append() const
{
    m_gap.push_back(0);
    m_body.push_back(0);
    m_right.push_back(0);
    m_ahead.push_back(false);
    if (m_treeStale)
        return;
    const size_t k = m_gap.size();
    m_tree.push_back(treePrefix(int(k) - 1) - treePrefix(int(k - lowBit(k))));
}

FlowTextLayout::Fixed FlowTextLayout::treePrefix(int index) const
{
    if (m_treeStale)
        treeRebuild();
    Fixed sum = 0;
    for (size_t i = size_t(index); i > 0; i -= lowBit(i))
        sum += m_tree[i];
    return sum;
}

void FlowTextLayout::setExtent(int index, Fixed gap, Fixed body) const
{
    const size_t i = size_t(index);
    const Fixed before = heightOf(i);
    m_gap[i] = extent(gap);
    m_body[i] = extent(body);
    const Fixed delta = heightOf(i) - before;
    treeAdd(index, delta);
}

FlowTextLayout::Fixed FlowTextLayout::topOf(int index) const
{
    return m_frame.top + treePrefix(index) + m_gap[size_t(index)];
}

FlowTextLayout::Fixed FlowTextLayout::laidHeight() const { return treePrefix(m_laid); }

int FlowTextLayout::blockAt(Fixed y) const
{
    const int sized = std::max(m_laid, m_known);
    if (sized == 0)
        return 0;
    if (m_treeStale)
        treeRebuild();
    const size_t n = m_gap.size();
    size_t step = 1;
    while (step * 2 <= n)
        step *= 2;
    size_t pos = 0;
    Fixed rest = y - m_frame.top;
    for (; step > 0; step /= 2) {
        if (pos + step <= n && m_tree[pos + step] <= rest) {
            pos += step;
            rest -= m_tree[pos];
        }
    }
    return std::min(int(pos), sized - 1);
}

void FlowTextLayout::place(const QTextBlock& block, int index) const
{
    if (block.layout()->lineCount() == 0)
        layOutBlock(block, index, true);
    block.layout()->setPosition(QPointF(real(m_frame.left), real(topOf(index))));
}

// ---------------------------------------------------------------- laying out in order

// Lays out paragraphs in order from the first not laid out, while `more` says so; the
// number laid out.
int FlowTextLayout::layOutWhile(const std::function<bool(const QTextBlock&)>& more) const
{
    const int before = m_laid;
    for (QTextBlock block = document()->findBlockByNumber(m_laid); m_laid < blockCount() && block.isValid() && more(block);
         block = block.next()) {
        if (!m_ahead[size_t(m_laid)])
            layOutBlock(block, m_laid, false);
        ++m_laid;
    }
    m_known = std::max(m_known, m_laid);
    return m_laid - before;
}

void FlowTextLayout::layOutUpTo(int index) const
{
    if (layOutWhile([&](const QTextBlock&) { return m_laid < index; }) > 0)
        sizeLater();
}

// One slice of the background. A slice ends where paragraphs laid out ahead begin, so
// that what it changed lies above them all: they, and everything below, moved by the
// change of the total height.
bool FlowTextLayout::layOutFor(qint64 nanoseconds) const
{
    QElapsedTimer clock;
    clock.start();
    while (m_laid < blockCount() && m_ahead[size_t(m_laid)])
        ++m_laid;
    m_known = std::max(m_known, m_laid);
    const Fixed from = m_frame.top + laidHeight(), total = treePrefix(blockCount());
    const int first = m_laid;
    layOutWhile([&](const QTextBlock&) {
        return clock.nsecsElapsed() < nanoseconds && (m_laid == first || !m_ahead[size_t(m_laid)]);
    });
    sizeMaybeChanged();
    if (const Fixed moved = treePrefix(blockCount()) - total; moved != 0) {
        auto* self = const_cast<FlowTextLayout*>(this);
        emit self->movedBelow(real(from), real(moved));
        emit self->update(QRectF(0, real(from), kHuge, kHuge));
    }
    return m_laid < blockCount();
}

void FlowTextLayout::layOutBelow(Fixed y) const
{
    if (layOutWhile([&](const QTextBlock&) { return m_frame.top + laidHeight() <= y; }) > 0)
        sizeLater();
}

void FlowTextLayout::layOutView(Fixed top, Fixed bottom) const
{
    if (m_frame.top + laidHeight() > bottom)
        return;
    if (m_known <= m_laid || m_frame.top + treePrefix(m_known) <= top) {
        layOutBelow(bottom);
        return;
    }
    // From two paragraphs above the top, as drawing and hitting look there, to one past
    // the bottom; each laid out moves those below it, so the bottom is looked for anew.
    bool laid = false;
    int index = std::max(m_laid, blockAt(top) - 2);
    for (QTextBlock block = document()->findBlockByNumber(index); index < m_known && block.isValid();
         block = block.next(), ++index) {
        if (!isLaid(index)) {
            layOutBlock(block, index, false);
            m_ahead[size_t(index)] = true;
            laid = true;
        }
        if (topOf(index) - m_gap[size_t(index)] > bottom)
            break;
    }
    if (laid)
        sizeLater();
}

void FlowTextLayout::layOutOne(const QTextBlock& block, int index) const
{
    if (isLaid(index))
        return;
    if (index >= m_known) {
        layOutUpTo(index + 1);
        return;
    }
    layOutBlock(block, index, false);
    m_ahead[size_t(index)] = true;
    sizeLater();
}

void FlowTextLayout::startBackground() const
{
    if (m_laid < blockCount() && !m_background.isActive())
        m_background.start(0, const_cast<FlowTextLayout*>(this));
}

void FlowTextLayout::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_sizeReport.timerId()) {
        m_sizeReport.stop();
        sizeMaybeChanged();
    } else if (event->timerId() == m_background.timerId()) {
        if (!layOutFor(kBackgroundSliceNs))
            m_background.stop();
    } else {
        QAbstractTextDocumentLayout::timerEvent(event);
    }
}

// Everything is laid out again from the top. Paragraphs keep their old heights as a guess
// until they are laid out, so the document's size, and with it the scroll bar, does not
// collapse meanwhile. A document without them has its first stretch laid out at once, as
// much as the first look at it needs; one with them has what the view shows laid out when
// it is drawn, and the rest in the background, which keeps the view in place.
void FlowTextLayout::restart()
{
    const size_t n = size_t(document()->blockCount());
    if (m_gap.size() != n) {
        m_gap.assign(n, 0);
        m_body.assign(n, 0);
        m_right.assign(n, 0);
        m_known = 0;
    } else {
        m_known = std::max(m_known, m_laid);
    }
    m_ahead.assign(n, false);
    m_treeStale = true;
    m_laid = 0;
    m_widest = -1;
    int chars = 0;
    if (m_known == 0)
        layOutWhile([&chars](const QTextBlock& block) {
            chars += block.length();
            return chars - block.length() < kFirstStretch;
        });
    startBackground();
}

// ---------------------------------------------------------------- changes

void FlowTextLayout::documentChanged(int position, int charsRemoved, int charsAdded)
{
    if (m_handedBack)
        return;
    QTextDocument* doc = document();
    const QTextFrameFormat rootFormat = doc->rootFrame()->frameFormat();
    if (!doc->rootFrame()->childFrames().isEmpty() || rootFormat.border() > 0
        || rootFormat.background() != Qt::NoBrush)
        handBackToQt();

    const Frame frame = frameNow();
    const int count = doc->blockCount();
    if (doc->pageSize().isNull()) {
        // A box not shown yet has no width: nothing is laid out until it gets one, when
        // everything is laid out from the top.
        m_frame = frame;
        m_gap.clear();
        m_body.clear();
        m_right.clear();
        m_ahead.clear();
        m_treeStale = true;
        m_laid = 0;
        m_known = 0;
        m_widest = 0;
        m_background.stop();
        return;
    }
    const bool full = (charsRemoved == 0 && charsAdded == doc->characterCount()) || !(frame == m_frame)
                      || m_gap.empty() || (m_laid == 0 && !m_background.isActive());
    const QTextBlock first = doc->findBlock(position);
    const QTextBlock last = doc->findBlock(std::max(position, position + charsAdded));
    const int from = first.isValid() ? first.blockNumber() : 0;
    const int fresh = (last.isValid() ? last.blockNumber() : count - 1) - from + 1;
    const int delta = count - blockCount();
    const int stale = fresh - delta;   // paragraphs the change replaced
    if (full || stale < 1 || from + stale > blockCount()) {
        m_frame = frame;
        restart();
        emit update(QRectF(0, 0, kHuge, kHuge));
        sizeMaybeChanged();
        return;
    }

    // Changed paragraphs all laid out, in order or ahead, are laid out again at once.
    bool laid = true;
    for (int i = from; laid && i < from + stale; ++i)
        laid = isLaid(i);
    const bool shown = from < std::max(m_laid, m_known);
    const Fixed top = shown ? m_frame.top + treePrefix(from) : 0;
    Fixed before = 0;
    for (int i = from; laid && i < from + stale; ++i)
        before += heightOf(size_t(i));
    for (int i = from; i < from + stale; ++i)
        if (m_right[size_t(i)] == m_widest)
            m_widest = -1;
    // Paragraphs below the change keep their heights, laid out or guessed.
    const int known = m_known >= from + stale ? m_known + delta : std::min(m_known, from);
    // Changes to the last paragraphs (text typed at the end, a file being read in) are
    // laid out when something asks for them, or in the background.
    const bool atEnd = from + stale == blockCount();
    if (atEnd) {
        truncate(from);
        for (int i = 0; i < fresh; ++i)
            append();
    } else if (delta != 0) {
        auto replace = [&](std::vector<Extent>& v) {
            v.erase(v.begin() + from, v.begin() + from + stale);
            v.insert(v.begin() + from, size_t(fresh), 0);
        };
        replace(m_gap);
        replace(m_body);
        replace(m_right);
        m_ahead.erase(m_ahead.begin() + from, m_ahead.begin() + from + stale);
        m_ahead.insert(m_ahead.begin() + from, size_t(fresh), false);
        m_treeStale = true;
    }
    m_known = known;

    if (!atEnd && laid) {
        if (from + stale <= m_laid)
            m_laid += delta;
        QTextBlock block = first;
        for (int i = from; i < from + fresh && block.isValid(); ++i, block = block.next()) {
            layOutBlock(block, i, false);
            m_ahead[size_t(i)] = true;
        }
        // The space above the next paragraph follows the last changed one's margin.
        if (from + fresh < blockCount() && isLaid(from + fresh) && block.isValid())
            setExtent(from + fresh, gapAbove(block), m_body[size_t(from + fresh)]);
        Fixed after = 0;
        for (int i = from; i < from + fresh; ++i)
            after += heightOf(size_t(i));
        const bool same = after == before && delta == 0;
        emit update(QRectF(0, real(top), kHuge, same ? real(after) : kHuge));
        sizeMaybeChanged();
        return;
    }
    if (shown) {
        m_laid = std::min(m_laid, from);
        emit update(QRectF(0, real(top), kHuge, kHuge));
    }
    startBackground();
    sizeLater();
}

void FlowTextLayout::handBackToQt() const
{
    if (m_handedBack)
        return;
    m_handedBack = true;
    m_background.stop();
    QTextDocument* doc = document();
    QPointer<QWidget> device = dynamic_cast<QWidget*>(paintDevice());
    QTimer::singleShot(0, doc, [doc, device] {
        doc->setDocumentLayout(nullptr);
        doc->documentLayout()->setPaintDevice(device.data());
    });
}

void FlowTextLayout::resizeInlineObject(QTextInlineObject item, int posInDocument, const QTextFormat& format)
{
    const QTextCharFormat f = format.toCharFormat();
    QTextObjectInterface* handler = handlerForObject(f.objectType());
    if (!handler)
        return;
    const QSizeF size = handler->intrinsicSize(document(), posInDocument, format);
    item.setWidth(size.width());
    if (f.verticalAlignment() == QTextCharFormat::AlignMiddle) {
        const QFontMetrics m(f.font());
        const qreal halfX = m.xHeight() / 2.;
        item.setAscent((size.height() + halfX) / 2.);
        item.setDescent((size.height() - halfX) / 2.);
    } else {
        item.setDescent(0);
        item.setAscent(size.height());
    }
}

// ---------------------------------------------------------------- questions

FlowTextLayout::Fixed FlowTextLayout::widest() const
{
    if (m_widest < 0) {
        m_widest = 0;
        for (int i = 0; i < blockCount(); ++i)
            if (isLaid(i))
                m_widest = std::max(m_widest, Fixed(m_right[size_t(i)]));
    }
    return m_widest;
}

// The frame's width: the page's, or the widest line's where one is wider.
qreal FlowTextLayout::frameWidth() const { return real(std::max(m_frame.width, widest()) + m_frame.marginWidth); }

QSizeF FlowTextLayout::documentSize() const
{
    const Fixed laid = laidHeight();
    qreal height = real(laid);
    if (m_laid < blockCount()) {
        // What is not laid out yet counts with its old height, or when it has none, as
        // long as the laid-out part is for its length.
        const Fixed rest = treePrefix(blockCount()) - laid;
        const int laidChars = document()->findBlockByNumber(m_laid).position();
        if (rest > 0)
            height += real(rest);
        else if (laidChars > 0)
            height = real(laid) * document()->characterCount() / laidChars;
    }
    return QSizeF(frameWidth(), real(m_frame.top + m_frame.bottom) + height);
}

void FlowTextLayout::sizeMaybeChanged() const
{
    const QSizeF size = documentSize();
    if (size == m_lastSize)
        return;
    m_lastSize = size;
    emit const_cast<FlowTextLayout*>(this)->documentSizeChanged(size);
}

// Laying out asked for while painting or placing the caret reports the new size
// afterwards, so the scroll bars never change in the middle of a paint.
void FlowTextLayout::sizeLater() const
{
    if (!m_sizeReport.isActive())
        m_sizeReport.start(0, const_cast<FlowTextLayout*>(this));
}

QRectF FlowTextLayout::frameBoundingRect(QTextFrame* frame) const
{
    if (frame != document()->rootFrame())
        return {};
    return QRectF(QPointF(0, 0), documentSize());
}

QRectF FlowTextLayout::blockBoundingRect(const QTextBlock& block) const
{
    if (document()->pageSize().isNull() || !block.isValid() || !block.isVisible())
        return {};
    const int index = block.blockNumber();
    if (index >= blockCount())
        return {};
    layOutOne(block, index);
    place(block, index);
    const QTextLayout* layout = block.layout();
    QRectF rect = layout->boundingRect();
    rect.moveTopLeft(layout->position());
    return rect;
}

int FlowTextLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const
{
    const QTextDocument* doc = document();
    if (m_gap.empty() || doc->pageSize().isNull())
        return 0;
    layOutView(fx(point.y()), fx(point.y()));
    // The paragraphs are asked in order, as a point may lie on a paragraph's lines though
    // below where the next one starts: the first holding the point answers; a point
    // between paragraphs goes to the start of the one below.
    const int at = blockAt(fx(point.y()));
    int first = std::max(0, at - 2), last = std::min(at + 1, blockCount() - 1);
    while (first < at && !isLaid(first))
        ++first;
    while (last > at && !isLaid(last))
        --last;
    int position = 0, lastPosition = doc->rootFrame()->lastPosition();
    bool exact = false;
    QTextBlock block = doc->findBlockByNumber(first);
    for (int index = first; index <= last && block.isValid(); ++index, block = block.next()) {
        place(block, index);
        const QTextLayout* tl = block.layout();
        QRectF text = tl->boundingRect();
        text.translate(tl->position());
        if (point.y() < text.top() - block.blockFormat().topMargin())
            continue;
        if (point.y() > text.bottom()) {
            position = std::max(position, block.position() + block.length());
            continue;
        }
        lastPosition += int(tl->preeditAreaText().size());
        const QPointF p = point - tl->position();
        int offset = 0;
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            const QRectF lr = line.naturalTextRect();
            if (lr.top() > p.y()) {
                offset = std::min(offset, line.textStart());
            } else if (lr.bottom() <= p.y()) {
                offset = std::max(offset, line.textStart() + line.textLength());
            } else {
                exact = lr.left() <= p.x() && lr.right() >= p.x();
                offset = accuracy == Qt::ExactHit ? line.xToCursor(p.x(), QTextLine::CursorOnCharacter)
                                                  : line.xToCursor(p.x());
                break;
            }
        }
        position = block.position() + offset;
        break;
    }
    if (accuracy == Qt::ExactHit && !exact)
        return -1;
    return std::clamp(position, 0, lastPosition);
}

// ---------------------------------------------------------------- drawing

void FlowTextLayout::draw(QPainter* painter, const PaintContext& context)
{
    if (m_gap.empty() || document()->pageSize().isNull())
        return;
    const QRectF& clip = context.clip;
    if (clip.isValid())
        layOutView(fx(clip.top()), fx(clip.bottom()));
    else
        layOutUpTo(blockCount());
    // Text is clipped to the frame inside its side margins.
    const QRectF frameClip(real(m_frame.leftMargin), 0, frameWidth() - real(m_frame.leftMargin + m_frame.rightMargin),
                           real(m_frame.top + treePrefix(blockCount()) + m_frame.bottom));
    // A paragraph's letters may reach below the next one's place (a line height smaller
    // than the font): drawing starts a little above.
    int index = clip.isValid() ? std::max(0, blockAt(fx(clip.top())) - 2) : 0;
    for (QTextBlock block = document()->findBlockByNumber(index); block.isValid() && index < blockCount();
         block = block.next(), ++index) {
        if (clip.isValid() && real(topOf(index) - m_gap[size_t(index)]) > clip.bottom())
            break;
        if (!isLaid(index))
            continue;
        place(block, index);
        drawBlock(painter, context, block, frameClip);
    }
}

void FlowTextLayout::drawBlock(QPainter* painter, const PaintContext& context, const QTextBlock& block,
                               const QRectF& frameClip) const
{
    const QTextLayout* tl = block.layout();
    QRectF r = tl->boundingRect();
    r.translate(tl->position());
    const QRectF& clip = context.clip;
    if (!block.isVisible() || (clip.isValid() && (r.bottom() < clip.y() || r.top() > clip.bottom())))
        return;

    const QTextBlockFormat format = block.blockFormat();
    const QBrush background = format.background();
    if (background != Qt::NoBrush) {
        QRectF rect = r;
        if (document()->pageSize().width() <= 0)
            rect.setRight(frameWidth() - real(m_frame.rightMargin));
        painter->save();
        painter->setBrushOrigin(r.topLeft());
        painter->fillRect(rect, background);
        painter->restore();
    }

    QList<QTextLayout::FormatRange> selections;
    const int start = block.position();
    const int length = block.length();
    const QTextCharFormat* selectionFormat = nullptr;
    for (const Selection& range : context.selections) {
        const int from = range.cursor.selectionStart() - start;
        const int to = range.cursor.selectionEnd() - start;
        if (from < length && to > 0 && to > from) {
            selections.append({from, to - from, range.format});
        } else if (!range.cursor.hasSelection() && range.format.hasProperty(QTextFormat::FullWidthSelection)
                   && block.contains(range.cursor.position())) {
            const QTextLine line = tl->lineForTextPosition(range.cursor.position() - start);
            QTextLayout::FormatRange o{line.textStart(), line.textLength(), range.format};
            if (o.start + o.length == length - 1)
                ++o.length;
            selections.append(o);
        }
        if (from < 0 && to >= 1)
            selectionFormat = &range.format;
    }

    const QTextObject* object = document()->objectForFormat(format);
    if (object && object->format().toListFormat().style() != QTextListFormat::ListStyleUndefined)
        drawListItem(painter, context, block, selectionFormat);

    const QPen oldPen = painter->pen();
    painter->setPen(context.palette.color(QPalette::Text));
    tl->draw(painter, QPointF(), selections, clip.isValid() ? (clip & frameClip) : frameClip);
    if ((context.cursorPosition >= start && context.cursorPosition < start + length)
        || (context.cursorPosition < -1 && !tl->preeditAreaText().isEmpty())) {
        int at = context.cursorPosition;
        if (at < -1)
            at = tl->preeditAreaPosition() - (at + 2);
        else
            at -= start;
        tl->drawCursor(painter, QPointF(), at, m_cursorWidth);
    }
    if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
        const qreal width = format.lengthProperty(QTextFormat::BlockTrailingHorizontalRulerWidth).value(r.width());
        painter->setPen(context.palette.color(QPalette::Dark));
        const qreal y = block.length() == 1 ? r.top() + r.height() / 2 : r.bottom();
        const qreal middle = r.left() + r.width() / 2;
        painter->drawLine(QLineF(middle - width / 2, y, middle + width / 2, y));
    }
    painter->setPen(oldPen);
}

// The label stands a space before the text of the item's first line, on the side the text
// begins; the layout left it room inside the column.
void FlowTextLayout::drawListItem(QPainter* painter, const PaintContext& context, const QTextBlock& block,
                                  const QTextCharFormat* selectionFormat) const
{
    const ListLabel label = listLabelOf(block, paintDevice());
    const QTextLayout* layout = block.layout();
    if (label.style == QTextListFormat::ListStyleUndefined || layout->lineCount() == 0)
        return;
    const QFontMetrics metrics(label.font);
    const QTextCharFormat charFormat = block.charFormat();
    const Qt::LayoutDirection dir = block.textDirection();
    const QTextLine first = layout->lineAt(0);
    const QPointF pos = layout->position().toPoint() + QPointF(LineTextStart(first, dir), first.y()).toPoint();

    QRectF r(pos, label.size);
    qreal xoff = label.space;
    if (dir == Qt::LeftToRight)
        xoff = -xoff - label.size.width();
    r.translate(xoff, (metrics.height() / 2) - (label.size.height() / 2));

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (selectionFormat) {
        painter->setPen(QPen(selectionFormat->foreground(), 0));
        painter->fillRect(r, selectionFormat->background());
    } else {
        QBrush fg = charFormat.foreground();
        if (fg == Qt::NoBrush)
            fg = context.palette.text();
        painter->setPen(QPen(fg, 0));
    }
    const QBrush brush = context.palette.brush(QPalette::Text);
    switch (label.style) {
    case QTextListFormat::ListSquare:
        painter->fillRect(r, brush);
        break;
    case QTextListFormat::ListCircle:
        painter->setPen(QPen(brush, 0));
        painter->drawEllipse(r.translated(0.5, 0.5));
        break;
    case QTextListFormat::ListDisc:
        painter->setBrush(brush);
        painter->setPen(Qt::NoPen);
        painter->drawEllipse(r);
        break;
    default: {
        QTextLayout text(label.text, label.font, paintDevice());
        text.setCacheEnabled(true);
        text.setTextOption(QTextOption(Qt::AlignLeft | Qt::AlignAbsolute));
        QTextLine line = ListLabelLayOut(text);
        if (line.isValid())
            line.setLeadingIncluded(true);
        text.draw(painter, QPointF(r.left(), pos.y()));
        break;
    }
    }
    painter->restore();
}

}  // namespace tess
