#pragma once

#include <QListWidget>

namespace tess {

// Qt's list as the list controls host it. Qt shows the focus on the current entry; a list
// with no entries shows the focus mark where its first entry would be.
class FocusListWidget : public QListWidget {
public:
    explicit FocusListWidget(QWidget* parent) : QListWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tess
