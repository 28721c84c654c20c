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

}  // namespace tess
