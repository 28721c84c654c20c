#pragma once

#include "forms/Control.h"

#include <QImage>

class QListWidget;

namespace tess {

// A list view in icon mode: items with a picture and its text below, laid out in rows
// that wrap at the control's width. Items count from 1; each has a key, a text and a
// picture (the picture of the first item sets the icon size).
//
// Events: ItemClick(index) when an item is clicked; DblClick when one is double-clicked
// (after the ItemClick of its first click), with it as the selected item; SelectionChange
// whenever the selected item changes (by mouse, keys, clearing or the program).
//
// In a design table: {.kind = Kind::Custom, .name = "lvwTHEMES", ..., .create = ListView::create}.
class ListView : public Control {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent);
    static Control* create(QWidget* parent) { return new ListView(parent); }

    void ListItemsClear();
    void ListItemAdd(const QString& key, const QString& text, const QImage& picture);
    int ListItemsCount() const;
    // Nothing for an index that is no item.
    QString ListItemKey(int index) const;
    QString ListItemText(int index) const;
    QImage ListItemPicture(int index) const;
    // The selected item, 0 when none; selecting 0 or an index that is no item selects none.
    int SelectedIndex() const;
    void setSelectedIndex(int index);

signals:
    void ItemClick(int index);
    void SelectionChange();

private:
    QListWidget* m_list;
};

}  // namespace tess
