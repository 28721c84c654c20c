#pragma once

#include <QRect>

class QPainter;
class QWidget;

namespace tess {

// The focus mark of the controls that draw themselves (tab strips, scroll bars, picture
// buttons): a dotted rectangle one pixel wide, dots and gaps of one pixel, in the colour of
// the widget's text. Qt's own controls show the focus in their own way.
void FocusMarkDraw(QPainter& painter, const QRect& area, const QWidget* widget);

}  // namespace tess
