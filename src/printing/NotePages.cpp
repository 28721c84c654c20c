#include "printing/NotePages.h"

#include "platform/rtf/RtfImages.h"
#include "printing/PrinterDevice.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QUrl>

#include <cmath>

namespace tess {

PrintCopy::PrintCopy(QObject* parent) : QTextDocument(parent) { setUndoRedoEnabled(false); }

void PrintCopy::copyFrom(const QTextCursor& source)
{
    clear();
    const QTextDocument* from = source.document();
    if (!from)
        return;
    setDefaultFont(from->defaultFont());
    setDefaultTextOption(from->defaultTextOption());
    QTextCursor into(this);
    if (source.hasSelection())
        into.insertFragment(source.selection());
    else
        into.insertFragment(QTextDocumentFragment(from));
}

bool PrintCopy::nothingToPrint() const { return characterCount() <= 1; }

QVariant PrintCopy::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource) {
        const QVariant found = RtfImages::find(this, name.toString());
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
}

void NotePages::layout(const QTextDocument& text, QPaintDevice* device, int dpi, const PageGeometry& geometry)
{
    m_geometry = geometry;
    m_dpi = dpi > 0 ? dpi : 1440;
    const QRectF area = geometry.textOnPaper();
    m_textArea = QRectF(pixels(area.left()), pixels(area.top()), pixels(area.width()), pixels(area.height()));

    m_doc = std::make_unique<PrintCopy>();
    m_doc->copyFrom(QTextCursor(const_cast<QTextDocument*>(&text)));
    m_doc->setDocumentMargin(0);
    if (device)
        m_doc->documentLayout()->setPaintDevice(device);

    // A text area of less than a pixel takes no text: one empty page.
    if (!geometry.marginsUsable() || m_textArea.width() < 1 || m_textArea.height() < 1) {
        m_pageHeight = 0;
        m_pageCount = 1;
        return;
    }
    m_pageHeight = m_textArea.height();
    m_doc->setPageSize(m_textArea.size());
    m_pageCount = std::max(1, m_doc->pageCount());
}

void NotePages::layout(const QTextDocument& text, PrinterDevice& printer, const PrintMargins& margins)
{
    layout(text, printer.metricsDevice(), printer.resolution(), {printer.paperTwips(), printer.offsetsTwips(), margins});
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
    const QRectF clip(0, pageTop, m_textArea.width(), m_pageHeight);
    painter.setClipRect(clip, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::black);
    m_doc->documentLayout()->draw(&painter, context);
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
