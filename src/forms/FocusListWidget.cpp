#include "forms/FocusListWidget.h"

#include "forms/FocusMark.h"

#include <QPainter>

namespace tess {

void FocusListWidget::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (count() > 0 || !hasFocus())
        return;
    QPainter painter(viewport());
    FocusMarkDraw(painter, QRect(0, 0, viewport()->width(), fontMetrics().height() + 2), this);
}

}  // namespace tess
