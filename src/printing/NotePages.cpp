#include "printing/NotePages.h"

#include "platform/ListParts.h"
#include "platform/rtf/RtfImages.h"
#include "printing/HeadFootFit.h"
#include "printing/PageFlow.h"
#include "printing/PrinterDevice.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextList>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tess {

PrintCopy::PrintCopy(QObject* parent) : QTextDocument(parent)
{
    setUndoRedoEnabled(false);
    setDocumentLayout(new PageFlow(this));
}

bool PrintCopy::copyFrom(const QTextCursor& source, const std::function<bool()>& meanwhile)
{
    return copyBegin(source, meanwhile) && copyOn(-1, meanwhile);
}

bool PrintCopy::copyBegin(const QTextCursor& source, const std::function<bool()>& meanwhile)
{
    m_rest.reset();
    m_pictures.clear();
    m_labels.clear();
    m_labelAt.clear();
    clear();
    const QTextDocument* from = source.isNull() ? nullptr : source.document();
    if (!from)
        return true;
    if (meanwhile && !meanwhile())
        return false;
    setDefaultFont(from->defaultFont());
    setDefaultTextOption(from->defaultTextOption());
    // A selection is copied paragraph by paragraph as the whole note is: every paragraph it
    // touches, with its own formats and its list label as the note shows them, its first
    // and last paragraphs cut where it begins and ends. (Its fragment would give its first
    // paragraph no format of its own and count its lists from their first item selected.)
    const bool paragraphs = from->rootFrame()->childFrames().isEmpty();
    if (paragraphs) {
        m_rest = std::make_unique<Rest>();
        m_rest->from = from;
        m_rest->start = source.hasSelection() ? source.selectionStart() : 0;
        m_rest->next = from->findBlock(m_rest->start);
        m_rest->end = source.hasSelection() ? source.selectionEnd() : -1;
    } else if (source.hasSelection()) {
        QTextCursor(this).insertFragment(source.selection());
        picturesTake(*from);
    } else {
        QTextCursor(this).insertFragment(QTextDocumentFragment(from));
        picturesTake(*from);
    }
    return true;
}

namespace {

// The characters whose pages are counted before the print window shows; the note is
// copied this many at a time until then.
constexpr int kFirstCountChars = 4096;

// Plain text goes into the copy this many characters at a time.
constexpr qsizetype kCopyPartChars = qsizetype(1) << 20;

// A long copy is made in parts of about this many milliseconds, each counted before the
// next is made.
constexpr int kCopyPartMs = 10;

// A paragraph that is one run of its own character format (or empty) and holds nothing
// that text put in with a cursor would take for the end of a paragraph.
bool plainParagraph(const QTextBlock& block)
{
    if (block.textList() || !PrintCopy::listLabel(block).isEmpty())
        return false;
    auto run = block.begin();
    if (run.atEnd())
        return true;
    const QTextFragment fragment = run.fragment();
    if (fragment.charFormatIndex() != block.charFormatIndex() || !(++run).atEnd())
        return false;
    const QString text = fragment.text();
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == u'\n' || u == u'\r' || u == QChar::ParagraphSeparator || u == QChar::ObjectReplacementCharacter
               || u == 0xFDD0 || u == 0xFDD1;
    });
}

}  // namespace

// A whole note of paragraphs (no tables or frames) is copied paragraph by paragraph, run
// by run, with their formats and lists: a fragment of it would be a whole copy more, made
// first and then copied again. Paragraphs of plain text that follow one of the same formats
// go in together as lines of text, which take those formats, in parts of about
// kCopyPartChars: most of a long note is copied without a format looked up per paragraph.
// Each call adds the paragraphs it copies at the copy's end, in one edit: the copy's
// layout counts on from the pages before them.
bool PrintCopy::copyOn(int milliseconds, const std::function<bool()>& meanwhile, qsizetype characters)
{
    if (!m_rest)
        return true;
    Rest& rest = *m_rest;
    // The note went (it cannot while the print window is open): nothing more to copy.
    if (!rest.from) {
        m_rest.reset();
        return true;
    }
    const QTextDocument& from = *rest.from;
    QTextCursor into(this);
    into.movePosition(QTextCursor::End);
    into.beginEditBlock();
    QElapsedTimer clock, part;
    clock.start();
    part.start();
    // The lines of the plain paragraphs that wait to go in.
    QString lines;
    const auto linesPut = [&] {
        if (!lines.isEmpty())
            into.insertText(lines, rest.plainFormat);
        lines.clear();
    };
    // A paragraph at least is copied.
    bool stopped = false;
    const int firstPosition = rest.next.position();
    QTextBlock block = rest.next;
    // Past a selection's end nothing more is copied; its last paragraph is copied to the end.
    const auto within = [&](const QTextBlock& b) { return b.isValid() && (rest.end < 0 || b.position() <= rest.end); };
    while (within(block) && !stopped) {
        const int cut = rest.end < 0 || block.position() + block.length() - 1 <= rest.end ? -1 : rest.end;
        // Where the copy of the paragraph begins: past its start for a selection's first.
        const int copyStart = std::max(rest.start, block.position());
        const bool whole = cut < 0 && copyStart == block.position();
        const bool plain = whole && plainParagraph(block);
        if (plain && block.blockFormatIndex() == rest.plainBlockFormat && block.charFormatIndex() == rest.plainCharFormat) {
            lines += QLatin1Char('\n');
            if (!block.begin().atEnd())
                lines += block.begin().fragment().text();
            if (lines.size() >= kCopyPartChars)
                linesPut();
        } else {
            linesPut();
            // Of a list, its indent goes with the paragraph's and its label is kept.
            QTextBlockFormat format = block.blockFormat();
            format.setObjectIndex(-1);
            if (const QTextList* list = block.textList())
                format.setIndent(format.indent() + list->format().indent());
            if (block.contains(rest.start)) {
                into.setBlockFormat(format);
                into.setBlockCharFormat(block.charFormat());
            } else {
                into.insertBlock(format, block.charFormat());
            }
            if (const QString label = listLabel(block); !label.isEmpty()) {
                auto at = rest.labels.constFind(label);
                if (at == rest.labels.constEnd()) {
                    at = rest.labels.insert(label, int(m_labels.size()));
                    m_labels << label;
                }
                m_labelAt.emplace_back(into.block().blockNumber(), at.value());
            }
            for (auto run = block.begin(); !run.atEnd(); ++run) {
                const QTextFragment fragment = run.fragment();
                if (cut >= 0 && fragment.position() >= cut)
                    break;
                const int runEnd = fragment.position() + fragment.length();
                if (runEnd <= copyStart)
                    continue;
                const int first = std::max(copyStart, fragment.position());
                const int last = cut < 0 ? runEnd : std::min(cut, runEnd);
                const QTextCharFormat runFormat = fragment.charFormat();
                into.insertText(whole ? fragment.text() : fragment.text().mid(first - fragment.position(), last - first),
                                runFormat);
                pictureTake(from, runFormat);
            }
            rest.plainBlockFormat = plain ? block.blockFormatIndex() : -1;
            rest.plainCharFormat = plain ? block.charFormatIndex() : -1;
            if (plain)
                rest.plainFormat = block.charFormat();
        }
        block = block.next();
        if (meanwhile && clock.elapsed() >= 50) {
            linesPut();
            stopped = !meanwhile();
            clock.restart();
        }
        if ((milliseconds >= 0 && part.elapsed() >= milliseconds)
            || (characters >= 0 && within(block) && block.position() - firstPosition >= characters))
            break;
    }
    linesPut();
    into.endEditBlock();
    if (within(block))
        rest.next = block;
    else
        m_rest.reset();
    return !stopped;
}

// A fragment carries the pictures' names, not their data: each picture of the copy is
// looked up once in the note it came from and kept as a resource of the copy.
void PrintCopy::pictureTake(const QTextDocument& from, const QTextCharFormat& format)
{
    if (!format.isImageFormat())
        return;
    const QString name = format.toImageFormat().name();
    if (name.isEmpty() || m_pictures.contains(name))
        return;
    m_pictures.insert(name);
    const QVariant data = RtfImages::find(&from, name);
    if (data.isValid())
        addResource(QTextDocument::ImageResource, QUrl(name), data);
}

void PrintCopy::picturesTake(const QTextDocument& from)
{
    for (QTextBlock block = begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            pictureTake(from, it.fragment().charFormat());
}

bool PrintCopy::nothingToPrint() const { return characterCount() <= 1; }

const QString* PrintCopy::labelKept(int blockNumber) const
{
    const auto at = std::lower_bound(m_labelAt.begin(), m_labelAt.end(), std::pair(blockNumber, -1));
    return at != m_labelAt.end() && at->first == blockNumber ? &m_labels[at->second] : nullptr;
}

QString PrintCopy::listLabel(const QTextBlock& block)
{
    if (const auto* copy = qobject_cast<const PrintCopy*>(block.document()))
        if (const QString* kept = copy->labelKept(block.blockNumber()))
            return *kept;
    const QTextList* list = block.textList();
    if (!list)
        return {};
    switch (list->format().style()) {
    case QTextListFormat::ListDisc: return QString(QChar(0x2022));
    case QTextListFormat::ListCircle: return QString(QChar(0x25E6));
    case QTextListFormat::ListSquare: return QString(QChar(0x25AA));
    case QTextListFormat::ListStyleUndefined: return {};
    default: return ListItemText(block);
    }
}

QVariant PrintCopy::loadResource(int type, const QUrl& name)
{
    // The copy's own resources were looked at before this is asked: only the picture
    // store and files remain.
    if (type == QTextDocument::ImageResource) {
        const QVariant found = RtfImages::find(nullptr, name.toString());
        if (found.isValid())
            return found;
    }
    return QTextDocument::loadResource(type, name);
}

NotePages::NotePages() = default;
NotePages::~NotePages() = default;

PageFlow* NotePages::flow() const { return m_doc ? static_cast<PageFlow*>(m_doc->documentLayout()) : nullptr; }

void NotePages::clear() { m_doc.reset(); }

void NotePages::layout(const QTextCursor& source, QPaintDevice* device, int dpi, const PageGeometry& geometry)
{
    start(source, device, dpi, geometry);
    countFor(-1);
}

void NotePages::start(const QTextCursor& source, QPaintDevice* device, int dpi, const PageGeometry& geometry,
                      const std::function<bool()>& meanwhile)
{
    m_geometry = geometry;
    m_dpi = dpi > 0 ? dpi : 1440;
    const QRectF area = geometry.textOnPaper();
    m_textArea = QRectF(pixels(area.left()), pixels(area.top()), pixels(area.width()), pixels(area.height()));
    // A text area of less than a pixel takes no text: one empty page.
    const bool usable = geometry.marginsUsable() && m_textArea.width() >= 1 && m_textArea.height() >= 1;
    // Lines are laid out in whole 64ths of a pixel, the rest cut off.
    m_pageHeight = usable ? std::floor(m_textArea.height() * 64) / 64 : 0;
    m_scale = (device ? device->logicalDpiY() : m_dpi) / 96.0;

    // The copy before goes first: a long note is then held twice, not three times.
    m_doc.reset();
    m_doc = std::make_unique<PrintCopy>();
    PageFlow* pages = flow();
    pages->setPaintDevice(device);
    // A width for the copy's lines to wrap at (without one they would not wrap).
    m_doc->setPageSize(m_textArea.size());
    pages->setArea(usable ? m_textArea.size() : QSizeF(), m_scale);
    if (!m_doc->copyBegin(source, meanwhile)) {
        m_doc.reset();
        return;
    }
    picturesFit(0);
    pages->setMoreToCome(!m_doc->copied());
    // The pages of the first few thousand characters are copied and counted at once: a
    // short note shows with its every page listed.
    while (!pages->countFor(0)) {
        if (!pages->waiting() && pages->pageStart(pages->pageCount()) >= kFirstCountChars)
            break;
        if (pages->waiting() && !copyPart(-1, meanwhile, kFirstCountChars)) {
            m_doc.reset();
            return;
        }
    }
}

bool NotePages::copyPart(int milliseconds, const std::function<bool()>& meanwhile, qsizetype characters)
{
    const int first = m_doc->blockCount() - 1;
    bool going = true;
    flow()->paragraphsAdd([&] { going = m_doc->copyOn(milliseconds, meanwhile, characters); });
    picturesFit(first);
    flow()->setMoreToCome(!m_doc->copied());
    return going;
}

bool NotePages::countFor(int milliseconds)
{
    if (!m_doc)
        return true;
    QElapsedTimer clock;
    clock.start();
    const auto left = [&] { return milliseconds < 0 ? -1 : int(std::max<qint64>(0, milliseconds - clock.elapsed())); };
    for (;;) {
        const bool pagesCounted = flow()->countFor(left());
        if (pagesCounted && m_doc->copied())
            return true;
        // Counted to the end of the copy so far (or no text area to count on): the next
        // part of the note is copied.
        if (!pagesCounted && !flow()->waiting())
            return false;
        copyPart(milliseconds < 0 ? -1 : std::clamp(left(), 1, kCopyPartMs));
        if (milliseconds >= 0 && clock.elapsed() >= milliseconds)
            return false;
    }
}

bool NotePages::counted() const { return !m_doc || (flow()->counted() && m_doc->copied()); }

int NotePages::pageCount() const { return m_doc ? flow()->pageCount() : 1; }

bool NotePages::linesFit() const
{
    if (!m_doc || m_pageHeight <= 0)
        return false;
    const qreal line = flow()->tallestLine();
    return line <= m_pageHeight && line <= m_textArea.width();
}

double NotePages::tallestLineInches() const { return m_doc ? flow()->tallestLine() / m_dpi : 0; }

// A line is never cut across two pages: the layout moves a line that does not fit to the
// next page. A picture whose line would not fit on a page at all, or wider than the text
// area, is made smaller, keeping its proportions, so that its line fits.
void NotePages::picturesFit(int fromBlock)
{
    if (m_pageHeight <= 0)
        return;
    QPaintDevice* device = flow()->paintDevice();
    const double scale = m_scale;
    // Picture sizes are pixels at 96 per inch, drawn at the device's resolution.
    struct Smaller {
        int position;
        int length;
        QTextImageFormat picture;
    };
    std::vector<Smaller> smaller;
    for (QTextBlock block = m_doc->findBlockByNumber(std::max(0, fromBlock)); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            if (!picture.isValid() || picture.width() <= 0 || picture.height() <= 0)
                continue;
            const double room = m_pageHeight - QFontMetricsF(picture.font(), device).height();
            const double factor = std::min({1.0, std::max(room, 1.0) / (picture.height() * scale),
                                            m_textArea.width() / (picture.width() * scale)});
            if (factor >= 1)
                continue;
            picture.setWidth(picture.width() * factor);
            picture.setHeight(picture.height() * factor);
            smaller.push_back({fragment.position(), fragment.length(), picture});
        }
    QTextCursor cursor(m_doc.get());
    for (const Smaller& s : smaller) {
        cursor.setPosition(s.position);
        cursor.setPosition(s.position + s.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(s.picture);
    }
}

void NotePages::layout(const QTextCursor& source, PrinterDevice& printer, const PrintMargins& margins)
{
    layout(source, printer.metricsDevice(), printer.resolution(), {printer.paperTwips(), printer.offsetsTwips(), margins});
}

void NotePages::start(const QTextCursor& source, PrinterDevice& printer, const PrintMargins& margins,
                      const std::function<bool()>& meanwhile)
{
    start(source, printer.metricsDevice(), printer.resolution(), {printer.paperTwips(), printer.offsetsTwips(), margins},
          meanwhile);
}

QSizeF NotePages::paperPixels() const
{
    return QSizeF(pixels(m_geometry.paper.width()), pixels(m_geometry.paper.height()));
}

int NotePages::textLength() const { return m_doc ? m_doc->characterCount() - 1 : 0; }

int NotePages::pageStart(int page) const { return m_doc ? flow()->pageStart(page) : 0; }

void NotePages::pageLines(int page, const std::function<void(const QTextBlock&, const QTextLine&, qreal)>& visit) const
{
    if (m_doc)
        flow()->pageLines(page, visit);
}

void NotePages::drawText(QPainter& painter, int page) const
{
    if (!m_doc || m_pageHeight <= 0 || page < 1 || page > pageCount())
        return;
    painter.save();
    painter.translate(m_textArea.topLeft());
    painter.setClipRect(QRectF(QPointF(0, 0), m_textArea.size()), Qt::IntersectClip);
    painter.setPen(Qt::black);
    flow()->drawPage(painter, page);
    painter.restore();
}

void NotePages::drawHeadFoot(QPainter& painter, const QList<HeadFootItem>& items, QPointF surfaceOrigin,
                             const QString& fontFamily) const
{
    if (items.isEmpty())
        return;
    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    // Ten points at the page's resolution, whatever device the painter draws on.
    const QFont font = HeadFootFont(fontFamily, m_dpi);
    painter.setFont(font);
    const auto at = [&](QPointF twips) { return QPointF(pixels(twips.x() + surfaceOrigin.x()), pixels(twips.y() + surfaceOrigin.y())); };
    // The items as they fit on the paper around the text area, measured in the font drawn.
    const QRectF paper(-surfaceOrigin, m_geometry.paper);
    for (const HeadFootItem& item :
         HeadFootFit(items, paper, m_geometry.textOnPaper().translated(-surfaceOrigin), HeadFootTextSize(font, m_dpi))) {
        if (item.kind == HeadFootItem::Line) {
            painter.drawLine(at(item.from), at(item.to));
        } else {
            const QPointF corner = at(item.from);
            painter.drawText(QRectF(corner, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, item.text);
        }
    }
    painter.restore();
}

}  // namespace tess
