#pragma once

#include "forms/Control.h"

class QToolButton;

namespace tess {

// An up-down arrow pair: UpClick when the upper arrow is clicked (or held: it repeats),
// DownClick for the lower one. What the steps change is up to the window.
//
// The arrows take no focus: the up-down and the text box placed just before it in the
// same container (its buddy, the box whose value it steps) are one Tab stop, the box, and
// the Up and Down keys there click the arrows (held, they repeat), so the box and its
// arrows act on the keys alike.
//
// In a design table: {.kind = Kind::Custom, .name = "udnMARGINS", .index = 0, ...,
// .create = UpDown::create}.
class UpDown : public Control {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent);
    static Control* create(QWidget* parent) { return new UpDown(parent); }
    void applyDesign(const ControlDesign& design) override;

signals:
    void UpClick();
    void DownClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buddyKeyDown(int& keyCode, int shift);

    QToolButton* m_up;
    QToolButton* m_down;
};

}  // namespace tess
