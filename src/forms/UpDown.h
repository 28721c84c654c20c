#pragma once

#include "forms/Control.h"

class QToolButton;

namespace tess {

// An up-down arrow pair: UpClick when the upper arrow is clicked (or held: it repeats),
// DownClick for the lower one. What the steps change is up to the window.
//
// In a design table: {.kind = Kind::Custom, .name = "udnMARGINS", .index = 0, ...,
// .create = UpDown::create}.
class UpDown : public Control {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent);
    static Control* create(QWidget* parent) { return new UpDown(parent); }

signals:
    void UpClick();
    void DownClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};

}  // namespace tess
