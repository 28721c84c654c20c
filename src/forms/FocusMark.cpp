/*
 * Draws the dotted focus rectangle and finds what part of a widget is visible. The palette-role
 * and single-colour overloads both end in the four-argument one, which draws a solid rectangle in
 * the gap colour underneath the dots when that colour is valid. ShownPart clips the widget's
 * rectangle by its mask and by each container's rectangle up the parent chain.
 */
#include "forms/FocusMark.h"

#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QWidget>

namespace tess {

void FocusMarkDraw(QPainter& painter, const QRect& area, const QWidget* widget, QPalette::ColorRole role)
{
    FocusMarkDraw(painter, area, widget->palette().color(role));
}

void FocusMarkDraw(QPainter& painter, const QRect& area, const QColor& colour)
{
    FocusMarkDraw(painter, area, colour, QColor());
}

void FocusMarkDraw(QPainter& painter, const QRect& area, const QColor& colour, const QColor& gaps)
{
    // Anything narrower or shorter than 2 pixels draws nothing.
    if (area.width() < 2 || area.height() < 2)
        return;
    painter.save();
    if (gaps.isValid()) {
        painter.setPen(QPen(gaps, 0));
        painter.setBrush(Qt::NoBrush);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // A width-0 pen is one cosmetic pixel, and drawRect covers one pixel past the rectangle's
        // right and bottom, so the shrink keeps the mark inside: a 10x10 area at 0,0 gives
        // drawRect(0,0,9,9), covering pixels 0 to 9.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
    QPen pen(colour, 0);
    pen.setDashPattern({1.0, 1.0});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.restore();
}

QRect ShownPart(const QWidget* widget, const QWidget* upTo)
{
    QRect shown = widget->rect();
    if (!widget->mask().isEmpty())
        shown &= widget->mask().boundingRect();
    QPoint offset;
    // The offset holds the widget's origin in each parent's coordinates, which brings the parent's
    // rectangle back into the widget's own. Example: for a widget at (5,0) in a parent 100 wide,
    // the parent spans x from -5 to 94.
    for (const QWidget* w = widget; w != upTo && !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        offset += w->pos();
        shown &= w->parentWidget()->rect().translated(-offset);
    }
    return shown;
}

}  // namespace tess
