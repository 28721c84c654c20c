#include "forms/Control.h"

#include "forms/DesignTable.h"
#include "forms/Form.h"
#include "forms/Graphics.h"
#include "forms/KeyButtons.h"
#include "forms/TextContrast.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "platform/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

namespace tess {

Control::Control(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

Form* Control::form() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* f = qobject_cast<Form*>(w))
            return f;
    return nullptr;
}

void Control::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        if (Form* f = form())
            f->textsWholeRecheck();
    QWidget::changeEvent(event);
}

double Control::scaleX() const
{
    auto* box = qobject_cast<const PictureBox*>(parentWidget());
    return box && box->pixelScale() ? 1.0 : Twips::perPixelX();
}

double Control::scaleY() const
{
    auto* box = qobject_cast<const PictureBox*>(parentWidget());
    return box && box->pixelScale() ? 1.0 : Twips::perPixelY();
}

static int toPixels(double units, double perPixel) { return int(std::lround(units / perPixel)); }

double Control::Left() const { return x() * scaleX(); }
double Control::Top() const { return y() * scaleY(); }
double Control::Width() const { return QWidget::width() * scaleX(); }
double Control::Height() const { return QWidget::height() * scaleY(); }

void Control::setLeft(double twips) { Move(twips); }
void Control::setTop(double twips) { Move(Left(), twips); }
void Control::setWidth(double twips) { Move(Left(), Top(), twips); }
void Control::setHeight(double twips) { Move(Left(), Top(), Width(), twips); }

void Control::Move(double left, std::optional<double> top, std::optional<double> width,
                   std::optional<double> height)
{
    const double sx = scaleX(), sy = scaleY();
    const QRect r(toPixels(left, sx), top ? toPixels(*top, sy) : y(),
                  width ? std::max(0, toPixels(*width, sx)) : QWidget::width(),
                  height ? std::max(0, toPixels(*height, sy)) : QWidget::height());
    if (r == geometry())
        return;
    setGeometry(r);
    // A control resized while its window is hidden hears of it only when it shows; the
    // widget it hosts takes the new size at once, so that what a window measures in it
    // as it lays itself out before it shows (the room a text box gives its text) is
    // measured at the size it shows at.
    if (m_inner)
        m_inner->setGeometry(rect());
}

void Control::setForeColor(qint32 colour)
{
    if (!assignChanged(m_foreColor, colour))
        return;
    applyColors();
    update();
}

void Control::setBackColor(qint32 colour)
{
    if (!assignChanged(m_backColor, colour))
        return;
    applyColors();
    update();
}

void Control::applyColors()
{
    if (!m_inner)
        return;
    QPalette p = palette();
    const QColor back = SystemColors::toQColor(m_backColor);
    // The control's text stays readable on its own back whatever colours a window gives
    // both (a file list on a dark drawing board).
    const QColor fore = ReadableTextColor(SystemColors::toQColor(m_foreColor), back);
    // A disabled control shows its text (and the glyphs of a symbol font) in the desktop's
    // disabled text colour, whatever its own text colour; its back colour stays.
    const QColor disabled = SystemColors::toQColor(SystemColors::constant(SystemColors::GrayText));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Active, role, fore);
        p.setColor(QPalette::Inactive, role, fore);
        p.setColor(QPalette::Disabled, role, disabled);
    }
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, back);
    setPalette(p);
}

QString Control::FontName() const
{
    const QString family = font().family();
    return !m_fontName.isEmpty() && Fonts::installedFamily(m_fontName) == family ? m_fontName : family;
}

void Control::setFontName(const QString& family)
{
    m_fontName = family;
    QFont f = font();
    f.setFamily(Fonts::installedFamily(family));
    if (f != font())
        setFont(f);
}

void Control::setFontSize(double points)
{
    if (points <= 0)
        return;
    QFont f = font();
    f.setPointSizeF(points);
    if (f != font())
        setFont(f);
}

void Control::setFontBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    if (f != font())
        setFont(f);
}

void Control::setFontItalic(bool on)
{
    QFont f = font();
    f.setItalic(on);
    if (f != font())
        setFont(f);
}

void Control::setFontUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    if (f != font())
        setFont(f);
}

void Control::setMousePointer(int code)
{
    m_mousePointer = code;
    updateCursor();
}

void Control::setMouseIcon(const QCursor& cursor)
{
    m_mouseIcon = cursor;
    updateCursor();
}

void Control::updateCursor()
{
    switch (m_mousePointer) {
    case 1: setCursor(Qt::ArrowCursor); break;
    case 2: setCursor(Qt::CrossCursor); break;
    case 3: setCursor(Qt::IBeamCursor); break;
    case 11: setCursor(Qt::WaitCursor); break;
    case 99: setCursor(m_mouseIcon); break;
    default: unsetCursor(); break;
    }
}

void Control::applyDesign(const ControlDesign& d)
{
    m_index = d.index;
    setObjectName(d.name);
    if (Form* f = form())
        f->noteControl(this);
    if (d.font) {
        QFont f = font();
        if (!d.font->name.isEmpty()) {
            m_fontName = d.font->name;
            f.setFamily(Fonts::installedFamily(d.font->name));
        }
        if (d.font->size > 0)
            f.setPointSizeF(d.font->size);
        f.setBold(d.font->bold);
        f.setItalic(d.font->italic);
        f.setUnderline(d.font->underline);
        setFont(f);
    }
    if (d.foreColor)
        m_foreColor = *d.foreColor;
    if (d.backColor)
        m_backColor = *d.backColor;
    applyColors();
    Move(d.left, d.top, d.width, d.height);
    setToolTip(d.toolTip);
    m_tag = d.tag;
    setMousePointer(d.mousePointer);
    setEnabled(d.enabled);
    setVisible(d.visible);
}

void Control::host(QWidget* inner)
{
    m_inner = inner;
    inner->setParent(this);
    inner->setGeometry(rect());
    inner->installEventFilter(this);
    inner->setMouseTracking(true);
    setFocusProxy(inner);
    applyColors();
}

void Control::hostMouseArea(QWidget* area)
{
    m_mouseArea = area;
    area->installEventFilter(this);
    area->setMouseTracking(true);
}

void Control::resizeEvent(QResizeEvent* event)
{
    if (m_inner)
        m_inner->setGeometry(rect());
    QWidget::resizeEvent(event);
}

bool Control::reportMouse(QMouseEvent* event, QWidget* source)
{
    const QPointF pos = source->mapTo(this, event->position().toPoint());
    const double x = pos.x() * scaleX(), y = pos.y() * scaleY();
    const int shift = shiftCode(event->modifiers());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_pressed = true;
        emit MouseDown(mouseButtonCode(event->button()), shift, x, y);
        return true;
    case QEvent::MouseMove:
        emit MouseMove(mouseButtonsCode(event->buttons()), shift, x, y);
        return true;
    case QEvent::MouseButtonRelease: {
        const bool click = m_pressed && rect().contains(pos.toPoint()) && clicksFromMouse()
                           && (event->button() == Qt::LeftButton
                               || (clickOnAnyButton() && event->button() == Qt::RightButton));
        m_pressed = false;
        emit MouseUp(mouseButtonCode(event->button()), shift, x, y);
        if (click)
            emit Click();
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is reported as DblClick alone; its release
        // still gives MouseUp but no Click.
        m_pressed = false;
        if (clicksFromMouse())
            emit DblClick();
        return true;
    default:
        return false;
    }
}

bool Control::reportKey(QKeyEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        if (const int code = keyCode(event); code && !event->isAutoRepeat())
            emit KeyUp(code, shiftCode(event->modifiers()));
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    int code = keyCode(event);
    const int shift = shiftCode(event->modifiers());
    Form* f = form();
    if (f && code && f->dialogKeyTake(code, shift))
        return true;
    if (f && f->keyPreview() && code) {
        f->previewKeyDown(code, shift);
        if (!code)
            return true;
    }
    if (code) {
        emit KeyDown(code, shift);
        if (!code)
            return true;
    }
    // A caption or picture that acts as a button is pressed by Space and Enter, once per
    // press of the key.
    if (!m_inner && ClicksByKeys(this) && shift == 0 && (code == 13 || code == 32)) {
        if (!event->isAutoRepeat())
            emit Click();
        return true;
    }
    const QString text = event->text();
    // Alt with a character that no access key took types nothing: the hosted widget
    // would take it as typing (an edit box inserts it, a list jumps to it).
    if ((event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier && !text.isEmpty()
        && text.front().isPrint())
        return true;
    if (text.size() == 1 && (text[0].unicode() >= 32 || text[0] == '\r' || text[0] == '\b' || text[0] == '\x1b')) {
        int ascii = text[0].unicode();
        if (f && f->keyPreview()) {
            f->previewKeyPress(ascii);
            if (!ascii)
                return true;
        }
        emit KeyPress(ascii);
        if (!ascii)
            return true;
    }
    return false;
}

void Control::mousePressEvent(QMouseEvent* event) { reportMouse(event, this); }
void Control::mouseMoveEvent(QMouseEvent* event) { reportMouse(event, this); }
void Control::mouseReleaseEvent(QMouseEvent* event) { reportMouse(event, this); }
void Control::mouseDoubleClickEvent(QMouseEvent* event) { reportMouse(event, this); }

// A control with a hosted widget reports its keys from the filter; what reaches the control
// itself is only the hosted widget's unused keys passed up, reported already.
void Control::keyPressEvent(QKeyEvent* event)
{
    if (m_inner || !reportKey(event))
        QWidget::keyPressEvent(event);
}

// A window that sees its controls' keys first has had any key a control leaves unused:
// passed on up to the client area it would act on it twice (Ctrl+N on the whiteboard
// asked its question again as soon as Escape closed the first one).
bool Control::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::KeyPress)
        if (Form* f = form(); f && f->keyPreview())
            event->accept();
    return handled;
}

void Control::keyReleaseEvent(QKeyEvent* event)
{
    if (!m_inner)
        reportKey(event);
    QWidget::keyReleaseEvent(event);
}

void Control::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void Control::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

bool Control::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mouseArea && m_mouseArea) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            reportMouse(static_cast<QMouseEvent*>(event), m_mouseArea);
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == m_inner) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // The hosted widget still handles the event itself.
            reportMouse(static_cast<QMouseEvent*>(event), m_inner);
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return reportKey(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            emit GotFocus();
            break;
        case QEvent::FocusOut:
            emit LostFocus();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int mouseButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int mouseButtonsCode(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
           | (buttons & Qt::MiddleButton ? 4 : 0);
}

int shiftCode(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::AltModifier ? 4 : 0);
}

int keyCode(const QKeyEvent* event)
{
    const int key = event->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space)
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

}  // namespace tess
