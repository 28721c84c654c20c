#include "printing/NotePages.h"

#include "platform/rtf/RtfImages.h"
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
    clear();
    const QTextDocument* from = source.isNull() ? nullptr : source.document();
    if (!from)
        return true;
    if (meanwhile && !meanwhile())
        return false;
    setDefaultFont(from->defaultFont());
    setDefaultTextOption(from->defaultTextOption());
    if (source.hasSelection())
        QTextCursor(this).insertFragment(source.selection());
    else if (from->rootFrame()->childFrames().isEmpty()) {
        if (!paragraphsTake(*from, meanwhile))
            return false;
    } else
        QTextCursor(this).insertFragment(QTextDocumentFragment(from));
    picturesTake(*from);
    return true;
}

namespace {

// The characters whose pages are counted before the print window shows.
constexpr int kFirstCountChars = 4096;

// Plain text goes into the copy this many characters at a time.
constexpr qsizetype kCopyPartChars = qsizetype(1) << 20;

// A paragraph that is one run of its own character format (or empty) and holds nothing
// that text put in with a cursor would take for the end of a paragraph.
bool plainParagraph(const QTextBlock& block)
{
    if (block.textList())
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
bool PrintCopy::paragraphsTake(const QTextDocument& from, const std::function<bool()>& meanwhile)
{
    QTextCursor into(this);
    into.beginEditBlock();
    QHash<const QTextList*, QTextList*> lists;
    QElapsedTimer clock;
    clock.start();
    // The formats, in the note, of the plain paragraph copied last (-1: the last was not
    // plain), and the lines of the plain paragraphs after it that wait to go in.
    int plainBlockFormat = -1, plainCharFormat = -1;
    QString lines;
    QTextCharFormat linesFormat;
    const auto linesPut = [&] {
        if (!lines.isEmpty())
            into.insertText(lines, linesFormat);
        lines.clear();
    };
    for (QTextBlock block = from.begin(); block.isValid(); block = block.next()) {
        const bool plain = plainParagraph(block);
        if (plain && block.blockFormatIndex() == plainBlockFormat && block.charFormatIndex() == plainCharFormat) {
            lines += QLatin1Char('\n');
            if (!block.begin().atEnd())
                lines += block.begin().fragment().text();
            if (lines.size() >= kCopyPartChars)
                linesPut();
        } else {
            linesPut();
            // A list is an object of its own document: the copy's paragraph joins the copy's.
            QTextBlockFormat format = block.blockFormat();
            format.setObjectIndex(-1);
            if (block == from.begin()) {
                into.setBlockFormat(format);
                into.setBlockCharFormat(block.charFormat());
            } else {
                into.insertBlock(format, block.charFormat());
            }
            if (const QTextList* list = block.textList()) {
                QTextList*& copied = lists[list];
                if (copied)
                    copied->add(into.block());
                else
                    copied = into.createList(list->format());
            }
            for (auto run = block.begin(); !run.atEnd(); ++run)
                into.insertText(run.fragment().text(), run.fragment().charFormat());
            plainBlockFormat = plain ? block.blockFormatIndex() : -1;
            plainCharFormat = plain ? block.charFormatIndex() : -1;
            if (plain)
                linesFormat = block.charFormat();
        }
        if (meanwhile && clock.elapsed() >= 50) {
            linesPut();
            if (!meanwhile()) {
                into.endEditBlock();
                return false;
            }
            clock.restart();
        }
    }
    linesPut();
    into.endEditBlock();
    return true;
}

// A fragment carries the pictures' names, not their data: each picture of the copy is
// looked up once in the note it came from and kept as a resource of the copy.
void PrintCopy::picturesTake(const QTextDocument& from)
{
    QSet<QString> taken;
    for (QTextBlock block = begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            if (name.isEmpty() || taken.contains(name))
                continue;
            taken.insert(name);
            const QVariant data = RtfImages::find(&from, name);
            if (data.isValid())
                addResource(QTextDocument::ImageResource, QUrl(name), data);
        }
}

bool PrintCopy::nothingToPrint() const { return characterCount() <= 1; }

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

    // The copy before goes first: a long note is then held twice, not three times.
    m_doc.reset();
    m_doc = std::make_unique<PrintCopy>();
    if (!m_doc->copyFrom(source, meanwhile)) {
        m_doc.reset();
        return;
    }
    // A text area of less than a pixel takes no text: one empty page.
    const bool usable = geometry.marginsUsable() && m_textArea.width() >= 1 && m_textArea.height() >= 1;
    // Lines are laid out in whole 64ths of a pixel, the rest cut off.
    m_pageHeight = usable ? std::floor(m_textArea.height() * 64) / 64 : 0;
    const double scale = (device ? device->logicalDpiY() : m_dpi) / 96.0;
    if (usable)
        picturesFit(device, scale);
    PageFlow* pages = flow();
    pages->setPaintDevice(device);
    // A width for the copy's lines to wrap at (without one they would not wrap).
    m_doc->setPageSize(m_textArea.size());
    pages->setArea(usable ? m_textArea.size() : QSizeF(), scale);
    // The pages of the first few thousand characters are counted at once: a short note
    // shows with its every page listed.
    while (!pages->countFor(0) && pages->pageStart(pages->pageCount()) < kFirstCountChars) {
    }
}

bool NotePages::countFor(int milliseconds) { return !m_doc || flow()->countFor(milliseconds); }

bool NotePages::counted() const { return !m_doc || flow()->counted(); }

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
void NotePages::picturesFit(QPaintDevice* device, double scale)
{
    // Picture sizes are pixels at 96 per inch, drawn at the device's resolution.
    struct Smaller {
        int position;
        int length;
        QTextImageFormat picture;
    };
    std::vector<Smaller> smaller;
    for (QTextBlock block = m_doc->begin(); block.isValid(); block = block.next())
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
    QFont font(fontFamily);
    // Ten points at the page's resolution, whatever device the painter draws on.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(10.0 * m_dpi / 72.0))));
    painter.setFont(font);
    const auto at = [&](QPointF twips) { return QPointF(pixels(twips.x() + surfaceOrigin.x()), pixels(twips.y() + surfaceOrigin.y())); };
    for (const HeadFootItem& item : items) {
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
