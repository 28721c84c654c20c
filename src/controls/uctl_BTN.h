#pragma once

#include "forms/Control.h"

#include <QImage>

namespace tess {

// The looks of the close button, each one picture of 44 x 17 pixels: one red with a white
// cross of 8 x 7 pixels and strokes two pixels wide.
enum class CloseButtonLook {
    Normal,   // idle, and once the pointer has left (red 224, 67, 67)
    Hover,    // the pointer over it, and after a button is released on it (199, 80, 80)
    Pressed,  // a button held down on it, and whenever it is disabled (153, 61, 61)
};

QImage CloseButtonPicture(CloseButtonLook look);

// The program's image close button, picCLOSE on every caption-less dialog, in the
// top-right corner where CloseButtonPlace puts it. It shows the picture of its look and
// the hand pointer while enabled, and raises Click when clicked; its host closes or hides
// itself in picCLOSE_Click. It is always the size of its picture less one pixel column
// (645 x 255 twips at 15 twips per pixel), whatever size a host gives it.
//
// In a design table: {.kind = Kind::Custom, .name = "picCLOSE", ..., .create = uctl_BTN::create}.
class uctl_BTN : public Control {
    Q_OBJECT
public:
    explicit uctl_BTN(QWidget* parent);
    static Control* create(QWidget* parent) { return new uctl_BTN(parent); }

    // Back to its own size, the picture at its top-left corner.
    Q_INVOKABLE void CloseRefresh();

    CloseButtonLook look() const { return m_look; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void lookSet(CloseButtonLook look);

    CloseButtonLook m_look = CloseButtonLook::Normal;
    QImage m_picture;
};

}  // namespace tess
