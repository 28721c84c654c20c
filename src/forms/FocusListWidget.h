#pragma once

#include <QListWidget>

namespace tess {

// Qt's list as the list controls host it. The focused list marks its current entry with
// the runtime's focus mark in a colour that shows on what lies beneath: the entry's text
// colour, or on a highlighted row the highlighted text's (the style's own mark is drawn in
// the highlight's colour and vanishes on a selected entry). A list with no current entry
// shows the mark where its first entry would be: taking the focus makes no entry current
// (Qt would make the first one current, which chooses it, as a click does).
class FocusListWidget : public QListWidget {
public:
    explicit FocusListWidget(QWidget* parent) : QListWidget(parent) {}

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tess
