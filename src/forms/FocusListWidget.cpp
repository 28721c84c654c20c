#include "forms/FocusListWidget.h"

#include "forms/FocusMark.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QSignalBlocker>

namespace tess {

void FocusListWidget::focusInEvent(QFocusEvent* event)
{
    QItemSelectionModel* selection = selectionModel();
    if (!selection || currentIndex().isValid()) {
        QListWidget::focusInEvent(event);
        return;
    }
    // Unseen by the list's owners: the entry Qt makes current here is none again at once.
    {
        const QSignalBlocker quiet(selection);
        QListWidget::focusInEvent(event);
        selection->clearCurrentIndex();
    }
    viewport()->update();
}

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
    // A selected entry of a list is highlighted whole: the mark there takes the highlighted
    // text's colour. Of a picture's entry only the caption is: its mark, round the picture
    // on the list's own background, takes the text colour.
    const bool highlighted =
        viewMode() == QListView::ListMode && selectionModel() && selectionModel()->isSelected(current);
    FocusMarkDraw(painter, visualRect(current), this, highlighted ? QPalette::HighlightedText : QPalette::Text);
}

}  // namespace tess
