#include "controls/uctl_BTN.h"

#include "platform/Twips.h"
#include "theme/ColorBlend.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tess {
namespace {

constexpr int kPictureWidth = 44;
constexpr int kPictureHeight = 17;
// The rightmost pixel column of the picture is not shown.
constexpr double kWidthCutTwips = 15;

// The cross: per row, the columns it covers (first and last, inclusive).
struct CrossRun {
    int row, first, last;
};
constexpr CrossRun kCross[] = {
    {4, 18, 19}, {4, 24, 25}, {5, 19, 20}, {5, 23, 24}, {6, 20, 23}, {7, 21, 22},
    {8, 20, 23}, {9, 19, 20}, {9, 23, 24}, {10, 18, 19}, {10, 24, 25},
};

qint32 lookColor(CloseButtonLook look)
{
    switch (look) {
    case CloseButtonLook::Normal: return ColorRgb(224, 67, 67);
    case CloseButtonLook::Hover: return ColorRgb(199, 80, 80);
    case CloseButtonLook::Pressed: return ColorRgb(153, 61, 61);
    }
    return 0;
}

}  // namespace

QImage CloseButtonPicture(CloseButtonLook look)
{
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    picture.fill(ColorToPixel(lookColor(look)));
    for (const CrossRun& run : kCross)
        for (int x = run.first; x <= run.last; ++x)
            picture.setPixel(x, run.row, ColorToPixel(ColorRgb(255, 255, 255)));
    return picture;
}

uctl_BTN::uctl_BTN(QWidget* parent) : Control(parent), m_picture(CloseButtonPicture(CloseButtonLook::Normal))
{
    setToolTip(tr("Close"));
    setCursor(Qt::PointingHandCursor);
    CloseRefresh();
}

void uctl_BTN::CloseRefresh()
{
    // A fixed size: any size a host gives it later comes back to this at once.
    const double perPixel = Twips::perPixelX();
    setFixedSize(int(std::lround((kPictureWidth * perPixel - kWidthCutTwips) / perPixel)), kPictureHeight);
}

void uctl_BTN::lookSet(CloseButtonLook look)
{
    if (look == m_look)
        return;
    m_look = look;
    m_picture = CloseButtonPicture(look);
    update();
}

void uctl_BTN::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, m_picture);
}

// A disabled button gets no mouse events, so these run only while it is enabled.
void uctl_BTN::mousePressEvent(QMouseEvent* event)
{
    lookSet(CloseButtonLook::Pressed);
    Control::mousePressEvent(event);
}

void uctl_BTN::mouseMoveEvent(QMouseEvent* event)
{
    // Dragged off with a button held, the pointer has left it as well.
    lookSet(rect().contains(event->position().toPoint()) ? CloseButtonLook::Hover : CloseButtonLook::Normal);
    Control::mouseMoveEvent(event);
}

void uctl_BTN::mouseReleaseEvent(QMouseEvent* event)
{
    lookSet(rect().contains(event->position().toPoint()) ? CloseButtonLook::Hover : CloseButtonLook::Normal);
    Control::mouseReleaseEvent(event);
}

void uctl_BTN::leaveEvent(QEvent* event)
{
    if (isEnabled())
        lookSet(CloseButtonLook::Normal);
    Control::leaveEvent(event);
}

void uctl_BTN::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        lookSet(isEnabled() ? CloseButtonLook::Normal : CloseButtonLook::Pressed);
        if (isEnabled())
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();
    }
    Control::changeEvent(event);
}

}  // namespace tess
