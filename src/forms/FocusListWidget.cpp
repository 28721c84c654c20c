#include "forms/FocusListWidget.h"

#include "forms/FocusMark.h"

#include <QPainter>

namespace tess {

void FocusListWidget::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        FocusMarkDraw(painter, QRect(0, 0, viewport()->width(), fontMetrics().height() + 2), this);
        return;
    }
    const bool selected = selectionModel() && selectionModel()->isSelected(current);
    FocusMarkDraw(painter, visualRect(current), this, selected ? QPalette::HighlightedText : QPalette::Text);
}

}  // namespace tess
