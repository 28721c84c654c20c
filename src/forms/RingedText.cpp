#include "forms/RingedText.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace tess {
namespace {

// Whether drawText lays `text` out as one plain line: no mnemonic to strip and underline,
// no line break, tab or length variants to handle, no wrapping or justification, running
// left to right (the painter's direction, or the text's own where the painter leaves it to
// the text).
bool onePlainLine(const QPainter& p, int flags, const QString& text)
{
    if (flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextJustificationForced | Qt::AlignJustify | Qt::TextExpandTabs
                 | Qt::TextForceLeftToRight | Qt::TextForceRightToLeft))
        return false;
    if (p.layoutDirection() == Qt::RightToLeft || (p.layoutDirection() == Qt::LayoutDirectionAuto && text.isRightToLeft()))
        return false;
    return std::ranges::none_of(text, [](QChar c) {
        return c == u'&' || c == u'\n' || c == u'\r' || c == u'\t' || c == QChar(0x9c) || c == QChar::LineSeparator;
    });
}

// The one line laid out as drawText lays it out, drawn in `box` as drawText places it: at
// the box's top, aligned across it, clipped to it where it does not fit.
class PlainLine {
public:
    PlainLine(const QPainter& p, const QString& text) : m_layout(text, p.font())
    {
        m_layout.setCacheEnabled(true);
        QTextOption option;
        option.setTextDirection(p.layoutDirection());
        option.setAlignment(Qt::AlignLeft);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        m_line = m_layout.createLine();
        m_line.setLineWidth(0x01000000);
        m_line.setPosition(QPointF(0, 0));
        m_layout.endLayout();
        m_height = m_line.ascent() + m_line.descent();
    }

    void draw(QPainter& p, const QRect& box, int flags) const
    {
        const QRectF r(box);
        const qreal yoff = flags & Qt::AlignBottom ? r.height() - m_height : flags & Qt::AlignVCenter ? (r.height() - m_height) / 2 : 0;
        const auto across = [&](qreal width) {
            return flags & Qt::AlignRight ? r.width() - width : flags & Qt::AlignHCenter ? (r.width() - width) / 2 : 0;
        };
        const QRectF bounds(r.x() + across(m_line.naturalTextWidth()), r.y() + yoff, m_line.naturalTextWidth(), m_height);
        const bool clipped = !(flags & Qt::TextDontClip) && !r.contains(bounds);
        if (clipped) {
            p.save();
            p.setClipRect(r, Qt::IntersectClip);
        }
        m_line.draw(&p, QPointF(r.x() + across(m_line.horizontalAdvance()), r.y() + yoff));
        if (clipped)
            p.restore();
    }

private:
    QTextLayout m_layout;
    QTextLine m_line;
    qreal m_height = 0;
};

}  // namespace

void RingedTextDraw(QPainter& p, const QRect& box, int flags, const QString& text, const QColor& colour, const QColor& ring)
{
    if (text.isEmpty())
        return;
    if (!ring.isValid() || !onePlainLine(p, flags, text)) {
        if (ring.isValid()) {
            p.setPen(ring);
            for (const QPoint step : kRingSteps)
                p.drawText(box.translated(step), flags, text);
        }
        p.setPen(colour);
        p.drawText(box, flags, text);
        return;
    }
    const PlainLine line(p, text);
    p.setPen(ring);
    for (const QPoint step : kRingSteps)
        line.draw(p, box.translated(step), flags);
    p.setPen(colour);
    line.draw(p, box, flags);
}

}  // namespace tess
