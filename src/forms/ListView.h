#pragma once

#include "forms/Control.h"
#include "forms/TextPlaces.h"

#include <QImage>

#include <vector>

class QListWidget;

namespace tess {

// A list view in icon mode: items with a picture and its text below, laid out in rows
// that wrap at the control's width. Items count from 1 in the order shown; each has a key,
// a text, a picture (the picture of the first item sets the icon size) and a tag.
//
// Events: ItemClick(index) when an item is clicked; DblClick when one is double-clicked
// (after the ItemClick of its first click), with it as the selected item; SelectionChange
// whenever the selected item changes (by mouse, keys, clearing or the program); MouseUp
// and KeyUp as every control (HitTest tells which item a release was over).
//
// In a design table: {.kind = Kind::Custom, .name = "lvwTHEMES", ..., .create = ListView::create}.
class ListView : public Control {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent);
    static Control* create(QWidget* parent) { return new ListView(parent); }

    // Order of the items by their text; a sorted list puts every item added at its place.
    enum class Sort { None, Ascending, Descending };

    void ListItemsClear();
    void ListItemAdd(const QString& key, const QString& text, const QImage& picture, const QString& tag = {});
    // Nothing for an index that is no item.
    void ListItemRemove(int index);
    int ListItemsCount() const;
    // Nothing for an index that is no item.
    QString ListItemKey(int index) const;
    QString ListItemText(int index) const;
    QImage ListItemPicture(int index) const;
    QString ListItemTag(int index) const;
    // Changing an item in place keeps the others, their places and the list's scrolling.
    void setListItemKey(int index, const QString& key);
    void setListItemPicture(int index, const QImage& picture);
    // The texts drawn into an item's picture (pixels of the picture); nothing for an index
    // that is no item.
    void setListItemPictureTexts(int index, const std::vector<DrawnText>& texts);
    // Those texts of the pictures that show whole in the list, where they show (pixels of
    // the control; the picture's place is their room).
    std::vector<DrawnText> PictureTextsShown() const;
    // The item with that key, 0 when none has it.
    int ListItemIndex(const QString& key) const;
    // The item at a point of the control (twips), 0 over empty space.
    int HitTest(double x, double y) const;
    // The selected item, 0 when none; selecting 0 or an index that is no item selects none.
    int SelectedIndex() const;
    void setSelectedIndex(int index);
    // Scrolls the list so that the item shows; nothing for an index that is no item.
    void EnsureVisible(int index);
    Sort SortOrder() const { return m_sort; }
    void setSortOrder(Sort order);
    // Cells as wide as the pictures, which are narrowed (keeping their proportions) to
    // the list's width less a vertical scroll bar, so each shows whole; captions longer
    // than a cell are cut short with an ellipsis. Off: cells as wide as their captions.
    void setPictureCells(bool on);

    // An empty list has nothing to move through or choose: no Tab stop.
    bool keysAct() const override { return ListItemsCount() > 0; }

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    void ItemClick(int index);
    void SelectionChange();

private:
    // Sizes the pictures and the cells for the list's width (picture cells only).
    void cellsFit();

    QListWidget* m_list;
    Sort m_sort = Sort::None;
    bool m_pictureCells = false;
    QSize m_pictureSize;  // of the first picture, which sets the icon size
};

}  // namespace tess
