#pragma once

#include <QPalette>
#include <QRect>

class QPainter;
class QWidget;

namespace tess {

// The focus mark of the controls that draw themselves (tab strips, scroll bars, picture
// buttons): a dotted rectangle one pixel wide, dots and gaps of one pixel, in the colour of
// the widget's text (or another colour of its palette, for a mark drawn on a highlight).
// Qt's own controls show the focus in their own way.
void FocusMarkDraw(QPainter& painter, const QRect& area, const QWidget* widget,
                   QPalette::ColorRole role = QPalette::WindowText);
// The same in a colour of the caller's (a caption's own, which reads on what lies behind it).
void FocusMarkDraw(QPainter& painter, const QRect& area, const QColor& colour);
// The same with its gaps in a second colour: a mark over a picture, whose pixels may be of
// any colour (a glyph's own dark edge), reads on every one of them.
void FocusMarkDraw(QPainter& painter, const QRect& area, const QColor& colour, const QColor& gaps);

// The part of the widget that shows (in its own coordinates): what its mask and its
// containers, up to `upTo` (default: its window), leave of it. A work area larger than
// its view (a zoomed page) draws its focus mark round this part, so the mark shows whole.
QRect ShownPart(const QWidget* widget, const QWidget* upTo = nullptr);

}  // namespace tess
