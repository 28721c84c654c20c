#include "forms/Frame.h"

#include "forms/DesignTable.h"
#include "forms/TextContrast.h"
#include "platform/SystemColors.h"

#include <QPaintEvent>
#include <QPainter>

namespace tess {

Frame::Frame(QWidget* parent) : PictureBox(parent) {}

void Frame::setCaption(const QString& caption)
{
    if (!assignChanged(m_caption, caption))
        return;
    update();
}

void Frame::applyDesign(const ControlDesign& d)
{
    PictureBox::applyDesign(d);
    setBorderStyle(0);
    m_caption = d.caption;
}

void Frame::paintEvent(QPaintEvent* event)
{
    PictureBox::paintEvent(event);
    QPainter p(this);
    const QFontMetrics metrics(font());
    // The border runs through the middle of the caption's line.
    const int top = metrics.height() / 2;
    const QRect box = rect().adjusted(0, top, -2, -2);
    p.setPen(SystemColors::toQColor(SystemColors::constant(SystemColors::ButtonShadow)));
    p.drawRect(box);
    p.setPen(SystemColors::toQColor(SystemColors::constant(SystemColors::ButtonHighlight)));
    p.drawRect(box.translated(1, 1));
    if (m_caption.isEmpty())
        return;
    const int left = 8;
    const QRect text(left, 0, metrics.horizontalAdvance(m_caption), metrics.height());
    p.fillRect(text, SystemColors::toQColor(BackColor()));
    // The caption stands on the frame's own colour: it stays readable whatever colours a
    // theme gives both.
    p.setPen(ReadableTextColor(SystemColors::toQColor(ForeColor()), SystemColors::toQColor(BackColor())));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, m_caption);
}

}  // namespace tess
