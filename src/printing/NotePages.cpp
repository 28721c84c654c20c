#include "printing/NotePages.h"

#include "platform/rtf/RtfImages.h"
#include "printing/PrinterDevice.h"

#include <QAbstractTextDocumentLayout>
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
#include <QTextLayout>
#include <QTextList>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tess {

PrintCopy::PrintCopy(QObject* parent) : QTextDocument(parent) { setUndoRedoEnabled(false); }

void PrintCopy::copyFrom(const QTextCursor& source, const std::function<void()>& meanwhile)
{
    clear();
    const QTextDocument* from = source.isNull() ? nullptr : source.document();
    if (!from)
        return;
    setDefaultFont(from->defaultFont());
    setDefaultTextOption(from->defaultTextOption());
    if (source.hasSelection())
        QTextCursor(this).insertFragment(source.selection());
    else if (from->rootFrame()->childFrames().isEmpty())
        paragraphsTake(*from, meanwhile);
    else
        QTextCursor(this).insertFragment(QTextDocumentFragment(from));
    picturesTake(*from);
}

namespace {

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
void PrintCopy::paragraphsTake(const QTextDocument& from, const std::function<void()>& meanwhile)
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
            meanwhile();
            clock.restart();
        }
    }
    linesPut();
    into.endEditBlock();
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

void NotePages::clear()
{
    m_doc.reset();
    m_pageCount = 1;
    m_countedTo = -1;
}

void NotePages::layout(const QTextCursor& source, QPaintDevice* device, int dpi, const PageGeometry& geometry)
{
    start(source, device, dpi, geometry);
    countFor(-1);
}

void NotePages::start(const QTextCursor& source, QPaintDevice* device, int dpi, const PageGeometry& geometry,
                      const std::function<void()>& meanwhile)
{
    m_pageCount = 1;
    m_countedTo = -1;
    m_geometry = geometry;
    m_dpi = dpi > 0 ? dpi : 1440;
    const QRectF area = geometry.textOnPaper();
    m_textArea = QRectF(pixels(area.left()), pixels(area.top()), pixels(area.width()), pixels(area.height()));

    // The copy is copied, measured for the device and fitted to the page before its first
    // layout, so that it is laid out once.
    // The copy before goes first: a long note is then held twice, not three times.
    m_doc.reset();
    m_doc = std::make_unique<PrintCopy>();
    m_doc->copyFrom(source, meanwhile);
    m_doc->setDocumentMargin(0);
    // A text area of less than a pixel takes no text: one empty page.
    const bool usable = geometry.marginsUsable() && m_textArea.width() >= 1 && m_textArea.height() >= 1;
    // Pages break where the layout breaks them: at whole multiples of its page height,
    // which it keeps in whole 64ths of a pixel, the rest cut off. Pages drawn at multiples
    // of the exact height would drift from the layout's by up to a 64th of a pixel a page.
    m_pageHeight = usable ? std::floor(m_textArea.height() * 64) / 64 : 0;
    const double scale = (device ? device->logicalDpiY() : m_dpi) / 96.0;
    marginsScale(scale);
    bulletsAsText();
    if (usable)
        picturesFit(device, scale);
    if (device)
        m_doc->documentLayout()->setPaintDevice(device);
    if (!usable)
        return;
    m_doc->setPageSize(m_textArea.size());
    m_countedTo = 0;
    m_countStep = 4096;
    countFor(0);
}

// Laying out up to a paragraph lays out the paragraphs before it, and the layout carries
// on by itself in the background while the event loop turns: this lays out up to a
// paragraph further on, in steps, until the time is up, and counts the pages it reached.
bool NotePages::countFor(int milliseconds)
{
    if (counted())
        return true;
    QElapsedTimer clock;
    clock.start();
    QAbstractTextDocumentLayout* layout = m_doc->documentLayout();
    const double pageHeight = m_doc->pageSize().height();
    do {
        const qint64 stepStart = clock.nsecsElapsed();
        const QTextBlock block = m_doc->findBlock(m_countedTo + m_countStep);
        if (!block.isValid() || !block.next().isValid()) {
            m_pageCount = std::max(1, m_doc->pageCount());
            m_countedTo = -1;
            return true;
        }
        const double bottom = layout->blockBoundingRect(block).bottom();
        m_countedTo = block.position() + block.length();
        m_pageCount = std::max(m_pageCount, static_cast<int>(std::ceil(bottom / pageHeight)));
        // Steps of about a hundredth of a second each, whatever the note.
        const qint64 spent = clock.nsecsElapsed() - stepStart;
        if (spent < 2'000'000)
            m_countStep = std::min(m_countStep * 2, 1 << 20);
        else if (spent > 20'000'000)
            m_countStep = std::max(m_countStep / 2, 256);
    } while (milliseconds < 0 || clock.elapsed() < milliseconds);
    return false;
}

// The layout takes a paragraph's left and right margins and its first-line indent as
// pixels of its device, while it scales every other length of the note (pixels at 96 per
// inch, as the editor shows them) to the device: those three are made device pixels, so
// that a paragraph stands on paper where it stands in the note.
void NotePages::marginsScale(double scale)
{
    if (std::abs(scale - 1) < 1e-9)
        return;
    std::vector<std::pair<int, QTextBlockFormat>> scaled;
    for (QTextBlock block = m_doc->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        bool changed = false;
        for (const int property : {QTextFormat::BlockLeftMargin, QTextFormat::BlockRightMargin, QTextFormat::TextIndent}) {
            if (format.doubleProperty(property) != 0) {
                format.setProperty(property, format.doubleProperty(property) * scale);
                changed = true;
            }
        }
        if (changed)
            scaled.emplace_back(block.position(), format);
    }
    QTextCursor cursor(m_doc.get());
    for (const auto& [position, format] : scaled) {
        cursor.setPosition(position);
        cursor.setBlockFormat(format);
    }
}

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
                      const std::function<void()>& meanwhile)
{
    start(source, printer.metricsDevice(), printer.resolution(), {printer.paperTwips(), printer.offsetsTwips(), margins},
          meanwhile);
}

QSizeF NotePages::paperPixels() const
{
    return QSizeF(pixels(m_geometry.paper.width()), pixels(m_geometry.paper.height()));
}

int NotePages::textLength() const { return m_doc ? m_doc->characterCount() - 1 : 0; }

int NotePages::pageStart(int page) const
{
    if (!m_doc || m_pageHeight <= 0 || page <= 1)
        return 0;
    const QPointF top(0, (page - 1) * m_pageHeight);
    const int position = m_doc->documentLayout()->hitTest(top, Qt::FuzzyHit);
    return std::clamp(position, 0, textLength());
}

void NotePages::drawText(QPainter& painter, int page) const
{
    if (!m_doc || m_pageHeight <= 0 || page < 1 || page > m_pageCount)
        return;
    const double pageTop = (page - 1) * m_pageHeight;
    painter.save();
    painter.translate(m_textArea.left(), m_textArea.top() - pageTop);
    const QRectF area(0, pageTop, m_textArea.width(), m_pageHeight);
    painter.setClipRect(area, Qt::IntersectClip);
    // The layout draws every line that touches its clip: the page less half a pixel at
    // top and bottom leaves out the lines of the pages before and after, which end and
    // begin exactly on its edges (on paper they would stand as hidden text).
    QRectF clip = area.adjusted(0, 0.5, 0, -0.5);
    painter.setPen(Qt::black);
    clip.setTop(splitBlockDraw(painter, clip));
    if (clip.top() < clip.bottom()) {
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        context.palette.setColor(QPalette::Text, Qt::black);
        m_doc->documentLayout()->draw(&painter, context);
    }
    bulletsDraw(painter, area.adjusted(0, 0.5, 0, -0.5));
    painter.restore();
}

// The layout draws a paragraph that a page break splits from the line before the first
// that touches the clip: on the second page the last line of the first would stand above
// the text area, hidden by the clip on screen but kept as text on paper. Such a paragraph
// is drawn here line by line, only the lines on the page; the layout then draws from
// below it (half a pixel, so that it draws none of this paragraph). Returns where the
// layout starts drawing.
double NotePages::splitBlockDraw(QPainter& painter, const QRectF& clip) const
{
    QAbstractTextDocumentLayout* layout = m_doc->documentLayout();
    const QTextBlock block = m_doc->findBlock(std::max(0, layout->hitTest(clip.topLeft(), Qt::FuzzyHit)));
    const QTextLayout* lines = block.isValid() ? block.layout() : nullptr;
    if (!lines || lines->lineCount() == 0 || m_doc->frameAt(block.position()) != m_doc->rootFrame())
        return clip.top();
    const QPointF origin = lines->position();
    if (origin.y() + lines->lineAt(0).y() >= clip.top())
        return clip.top();  // the paragraph begins on this page
    const QRectF box = layout->blockBoundingRect(block);
    const QBrush background = block.blockFormat().background();
    if (background.style() != Qt::NoBrush)
        painter.fillRect(box & clip, background);
    for (int i = 0; i < lines->lineCount(); ++i) {
        const QTextLine line = lines->lineAt(i);
        const double top = origin.y() + line.y();
        if (top > clip.bottom())
            break;
        if (top + line.height() >= clip.top())
            line.draw(&painter, origin);
    }
    return std::max(clip.top(), box.bottom() + 0.5);
}

namespace {

// The list format property holding the bullet a list draws as text.
constexpr int kBulletText = QTextFormat::UserProperty + 0x5042;

}  // namespace

// The layout draws a bullet as a shape, which leaves no text on paper: bulleted lists of
// the copy draw none, and their bullets are drawn here as the characters they show, in
// the paragraph's font where the layout would put its shape.
void NotePages::bulletsAsText()
{
    QSet<QTextList*> lists;
    for (QTextBlock block = m_doc->begin(); block.isValid(); block = block.next())
        if (QTextList* list = block.textList())
            lists.insert(list);
    for (QTextList* list : lists) {
        QTextListFormat format = list->format();
        const QTextListFormat::Style style = format.style();
        const QChar bullet = style == QTextListFormat::ListDisc     ? QChar(0x2022)
                             : style == QTextListFormat::ListCircle ? QChar(0x25E6)
                             : style == QTextListFormat::ListSquare ? QChar(0x25AA)
                                                                    : QChar();
        if (bullet.isNull())
            continue;
        format.setStyle(QTextListFormat::ListStyleUndefined);
        format.setProperty(kBulletText, QString(bullet));
        list->setFormat(format);
    }
}

void NotePages::bulletsDraw(QPainter& painter, const QRectF& clip) const
{
    QAbstractTextDocumentLayout* layout = m_doc->documentLayout();
    QPaintDevice* device = layout->paintDevice();
    const int first = layout->hitTest(clip.topLeft(), Qt::FuzzyHit);
    for (QTextBlock block = m_doc->findBlock(std::max(0, first)); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!lines || lines->lineCount() == 0)
            continue;
        const QTextLine line = lines->lineAt(0);
        const QPointF origin = lines->position();
        if (origin.y() + line.y() > clip.bottom())
            break;
        const QTextList* list = block.textList();
        if (!list || origin.y() + line.y() + line.height() < clip.top())
            continue;
        const QString bullet = list->format().stringProperty(kBulletText);
        if (bullet.isEmpty())
            continue;
        const QTextCharFormat character = block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat();
        const QFont font = device ? QFont(character.font(), device) : character.font();
        const QFontMetricsF metrics(font);
        QTextLayout text(bullet, font, device);
        text.beginLayout();
        QTextLine label = text.createLine();
        text.endLayout();
        const double space = metrics.horizontalAdvance(QLatin1Char(' '));
        const bool rightToLeft = block.textDirection() == Qt::RightToLeft;
        const double x = rightToLeft ? origin.x() + line.x() + line.width() + space
                                     : origin.x() + line.x() - space - label.naturalTextWidth();
        // On the first line's baseline.
        label.draw(&painter, QPointF(x, origin.y() + line.y() + line.ascent() - label.ascent()));
    }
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
