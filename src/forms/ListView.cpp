/*
 * Shows items as a wrapping grid of icons with captions over a list widget, each item keeping its
 * key, tag, full picture and the texts drawn in it. Every index at this interface counts from 1,
 * and 0 stands for no item, both in what is returned and in the ItemClick signal. The first item
 * added with a picture fixes the picture size from which cellsFit derives the icon and grid sizes;
 * setPictureCells and every resize fit them again. PictureTextsShown maps each visible picture's
 * texts from picture pixels to this control's coordinates, as the picture is scaled into its cell.
 */
#include "forms/ListView.h"

#include "forms/FocusListWidget.h"

#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace tess {
namespace {
// Key and tag are kept as item data under these roles.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kTagRole = Qt::UserRole + 2;

// An item keeps its picture beside the icon shown. Not as item data: setting data compares
// the old value with the new, which for a picture means every pixel.
class PictureItem : public QListWidgetItem {
public:
    PictureItem(const QImage& picture, const QString& text)
        : QListWidgetItem(QIcon(QPixmap::fromImage(picture)), text), picture(picture)
    {
    }
    // The full-size picture, so that ListItemPicture returns it as given rather than the icon
    // shown.
    QImage picture;
    // Texts placed in the picture, in the picture's own pixels; PictureTextsShown scales and moves
    // them.
    std::vector<DrawnText> texts;
};
}  // namespace

ListView::ListView(QWidget* parent) : Control(parent), m_list(new FocusListWidget(this))
{
    setBackColor(qint32(0x80000005));
    setForeColor(qint32(0x80000008));
    m_list->setViewMode(QListView::IconMode);
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setWrapping(true);
    m_list->setSpacing(4);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The widget's rows count from 0, so 1 is added to keep the interface's 1-based indexes.
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit ItemClick(m_list->row(item) + 1); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &ListView::DblClick);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &ListView::SelectionChange);
    host(m_list);
    hostMouseArea(m_list->viewport());
}

void ListView::ListItemsClear() { m_list->clear(); }

void ListView::ListItemAdd(const QString& key, const QString& text, const QImage& picture, const QString& tag)
{
    // Only the first item, and only if it has a picture, sets the cell picture size; later items
    // of another size keep the icon size set here.
    if (m_list->count() == 0 && !picture.isNull()) {
        m_pictureSize = picture.size();
        m_list->setIconSize(picture.size());
        cellsFit();
    }
    auto* item = new PictureItem(picture, text);
    item->setData(kKeyRole, key);
    item->setData(kTagRole, tag);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_list->addItem(item);
}

void ListView::ListItemRemove(int index)
{
    // Indexes outside 1..count are ignored; takeItem detaches the item, and deleting it frees it.
    if (index >= 1 && index <= m_list->count())
        delete m_list->takeItem(index - 1);
}

int ListView::ListItemsCount() const { return m_list->count(); }

QString ListView::ListItemKey(int index) const
{
    const QListWidgetItem* item = m_list->item(index - 1);
    return item ? item->data(kKeyRole).toString() : QString();
}

QString ListView::ListItemText(int index) const
{
    const QListWidgetItem* item = m_list->item(index - 1);
    return item ? item->text() : QString();
}

QImage ListView::ListItemPicture(int index) const
{
    const QListWidgetItem* item = m_list->item(index - 1);
    // ListItemAdd makes every item a PictureItem, and these casts depend on that.
    return item ? static_cast<const PictureItem*>(item)->picture : QImage();
}

QString ListView::ListItemTag(int index) const
{
    const QListWidgetItem* item = m_list->item(index - 1);
    return item ? item->data(kTagRole).toString() : QString();
}

void ListView::setListItemKey(int index, const QString& key)
{
    if (QListWidgetItem* item = m_list->item(index - 1))
        item->setData(kKeyRole, key);
}

void ListView::setListItemPicture(int index, const QImage& picture)
{
    if (QListWidgetItem* item = m_list->item(index - 1)) {
        static_cast<PictureItem*>(item)->picture = picture;
        item->setIcon(QIcon(QPixmap::fromImage(picture)));
    }
}

void ListView::setListItemPictureTexts(int index, const std::vector<DrawnText>& texts)
{
    if (QListWidgetItem* item = m_list->item(index - 1))
        static_cast<PictureItem*>(item)->texts = texts;
}

std::vector<DrawnText> ListView::PictureTextsShown() const
{
    std::vector<DrawnText> shown;
    // A picture counts as shown only when its whole drawn rectangle lies inside the viewport; one
    // partly scrolled out is skipped.
    const QRect viewport = m_list->viewport()->rect();
    for (int row = 0; row < m_list->count(); ++row) {
        const auto* item = static_cast<const PictureItem*>(m_list->item(row));
        if (item->texts.empty() || item->picture.isNull())
            continue;
        // Where the item's picture is drawn, as the list's style places it in the item.
        QStyleOptionViewItem option;
        option.initFrom(m_list->viewport());
        option.rect = m_list->visualItemRect(item);
        option.features = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay;
        option.decorationSize = m_list->iconSize();
        option.decorationPosition = QStyleOptionViewItem::Top;
        option.decorationAlignment = Qt::AlignCenter;
        option.displayAlignment = Qt::Alignment::fromInt(item->textAlignment());
        option.text = item->text();
        option.icon = item->icon();
        option.font = m_list->font();
        option.fontMetrics = m_list->fontMetrics();
        const QRect place = m_list->style()->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, m_list);
        if (!viewport.contains(place))
            continue;
        // A picture narrowed to its cell shows its texts narrowed with it.
        const QSize size = item->picture.size().scaled(place.size(), Qt::KeepAspectRatio);
        const double scale = double(size.width()) / item->picture.width();
        const QPoint at = m_list->viewport()->mapTo(this, place.topLeft() + QPoint((place.width() - size.width()) / 2,
                                                                                  (place.height() - size.height()) / 2));
        const auto mapped = [&](const QRect& r) {
            // Each text rectangle is scaled from picture pixels, rounded out to whole pixels, then
            // moved to where the picture's top-left is drawn.
            return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale).toAlignedRect().translated(at);
        };
        for (const DrawnText& text : item->texts)
            shown.push_back({text.text, mapped(text.inked), mapped(text.room)});
    }
    return shown;
}

int ListView::ListItemIndex(const QString& key) const
{
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->data(kKeyRole).toString() == key)
            return row + 1;
    // 0 when no item has the key; when several share it, the first wins.
    return 0;
}

int ListView::HitTest(double x, double y) const
{
    // The control's coordinates are divided by its scale to get pixels in this widget, then mapped
    // into the viewport to find the item.
    const QPoint inList(qRound(x / scaleX()), qRound(y / scaleY()));
    const QListWidgetItem* item = m_list->itemAt(m_list->viewport()->mapFrom(this, inList));
    return item ? m_list->row(item) + 1 : 0;
}

void ListView::EnsureVisible(int index)
{
    if (QListWidgetItem* item = m_list->item(index - 1))
        m_list->scrollToItem(item);
}

// Captions stay on one line and are cut with an ellipsis at the right; uniform item sizes apply
// only while picture cells are on.
void ListView::setPictureCells(bool on)
{
    m_pictureCells = on;
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setWordWrap(false);
    m_list->setUniformItemSizes(on);
    cellsFit();
}

void ListView::resizeEvent(QResizeEvent* event)
{
    Control::resizeEvent(event);
    cellsFit();
}

void ListView::cellsFit()
{
    // Does nothing until picture cells are on and a picture size is known, so calling it early is
    // harmless.
    if (!m_pictureCells || m_pictureSize.isEmpty())
        return;
    constexpr int kMargin = 2;
    // The room a cell has whether or not the vertical scroll bar shows, so the cells do
    // not change with it.
    const int frame = 2 * m_list->frameWidth();
    const int bar = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    // Frame and scroll bar are always taken off, so the cells keep their size when the bar shows
    // or hides; at least 1 pixel is kept.
    const int room = std::max(1, m_list->width() - frame - bar - 2 * kMargin);
    // Only a picture wider than the room is narrowed, keeping its aspect ratio: 200x100 in a room
    // of 150 becomes 150x75 and the grid 154 by 75 plus a font line plus 6.
    const QSize icon = m_pictureSize.width() > room ? m_pictureSize.scaled(room, m_pictureSize.height(), Qt::KeepAspectRatio)
                                                    : m_pictureSize;
    m_list->setIconSize(icon);
    m_list->setGridSize(QSize(icon.width() + 2 * kMargin, icon.height() + m_list->fontMetrics().height() + 3 * kMargin));
}

void ListView::setSortOrder(Sort order)
{
    m_sort = order;
    // Sorting reorders the rows, so an item's index can change; ListItemIndex finds it again by
    // its key.
    m_list->setSortingEnabled(order != Sort::None);
    if (order != Sort::None)
        m_list->sortItems(order == Sort::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

int ListView::SelectedIndex() const
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    // In single-selection mode at most one item is selected; 0 when none is.
    return selected.isEmpty() ? 0 : m_list->row(selected.first()) + 1;
}

void ListView::setSelectedIndex(int index)
{
    // ClearAndSelect also makes the item current; an index with no item clears the selection
    // instead.
    if (QListWidgetItem* item = m_list->item(index - 1))
        m_list->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    else
        m_list->clearSelection();
}

}  // namespace tess
