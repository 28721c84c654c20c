#pragma once

#include <QWidget>

#include <optional>

class QMouseEvent;

namespace tess {

class Form;
struct ControlDesign;

// Base of every control a window's design table creates (see Form.h).
//
// Naming rule of the runtime: the properties windows use carry the program's own names,
// read as Name() and written as setName(): Left(), setCaption(), ListIndex(). Geometry
// is in twips (Width() is twips, QWidget::width() is pixels); colours are the program's
// 32-bit colour values (platform/SystemColors.h), translated only when painted.
//
// Events are Qt signals named after the event (Click, MouseDown, Change, Tick). A window
// connects its handlers in Form::connectEvents() with Form::on() / Form::onArray(), so a
// handler lblTITLE_Click or lblBOX_Click(int index) is an ordinary member function.
// Mouse signals pass the button code (1 left, 2 right, 4 middle; for MouseMove the sum of
// the pressed buttons), the shift state (1 Shift, 2 Ctrl, 4 Alt) and the position in the
// scale of the control's container: twips, or pixels inside a picture box whose
// ScaleMode is pixels.
class Control : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int index READ Index)

public:
    explicit Control(QWidget* parent);

    // Identity: the control's name (its objectName) and its index in a control array,
    // -1 for a control that is no array element.
    QString Name() const { return objectName(); }
    int Index() const { return m_index; }

    // The window the control belongs to (nullptr while it has none).
    Form* form() const;

    // Geometry in twips, relative to the container's client area, snapped to whole pixels.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    // Moves and sizes in one step; an omitted value keeps its current value.
    void Move(double left, std::optional<double> top = {}, std::optional<double> width = {},
              std::optional<double> height = {});

    bool Visible() const { return !isHidden(); }
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }  // its own flag, not its container's

    qint32 ForeColor() const { return m_foreColor; }
    qint32 BackColor() const { return m_backColor; }
    virtual void setForeColor(qint32 colour);
    virtual void setBackColor(qint32 colour);

    // The font name last set (by the design or setFontName) while the control still draws
    // in the face it maps to, else the family of its font.
    QString FontName() const;
    double FontSize() const { return font().pointSizeF(); }
    bool FontBold() const { return font().bold(); }
    bool FontItalic() const { return font().italic(); }
    bool FontUnderline() const { return font().underline(); }
    void setFontName(const QString& family);
    void setFontSize(double points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);

    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    // Mouse pointer code: 0 default, 1 arrow, 2 cross, 3 I-beam, 11 hourglass, 99 the
    // custom MouseIcon.
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int code);
    void setMouseIcon(const QCursor& cursor);
    QCursor MouseIcon() const { return m_mouseIcon; }

    // Whether keys typed into the control act on it now. One that takes none (a locked
    // text box with no text: nothing to type, move through or select) is no Tab stop.
    virtual bool keysAct() const { return true; }

    // Applies one row of a design table. Each kind adds its own values after the common
    // ones; the builder calls it once, right after creating the control.
    virtual void applyDesign(const ControlDesign& design);

    // Pixels of the container's scale: 1 in a pixel-scaled picture box, else twips per pixel.
    double scaleX() const;
    double scaleY() const;

signals:
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    // Handlers may change the code: 0 swallows the key.
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    // A key let go (not the repeats of a held key); not previewed by the window.
    void KeyUp(int keyCode, int shift);
    // The hosted Qt widget took or lost the keyboard focus.
    void GotFocus();
    void LostFocus();

protected:
    // A font change lets the window measure its least size again (Form::textsWholeRecheck).
    void changeEvent(QEvent* event) override;

    // Controls built on a Qt widget place it here: it fills the control, takes the focus
    // for it, and its mouse and key events are reported by the control's signals.
    void host(QWidget* inner);
    QWidget* hosted() const { return m_inner; }
    // A part of the hosted widget that takes the mouse itself (a scroll area's viewport):
    // its mouse events are reported by the control's signals too.
    void hostMouseArea(QWidget* area);

    // Whether Click follows a release of the right button too (labels, pictures, images).
    virtual bool clickOnAnyButton() const { return true; }
    // Whether a press and release over the control raise Click (and a second press
    // DblClick): the painted kinds, and hosted kinds whose widget has no click of its own.
    // The other hosted kinds raise them from their widget's signals.
    virtual bool clicksFromMouse() const { return !m_inner; }
    // Colours for hosted Qt widgets go through the palette; painted kinds draw them.
    virtual void applyColors();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // A control that draws its own focus mark is drawn again when it gains or loses the focus.
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class DesignBuilder;
    // Reports a mouse event; true when the event was a mouse event.
    bool reportMouse(QMouseEvent* event, QWidget* source);
    bool reportKey(QKeyEvent* event);
    void updateCursor();

    int m_index = -1;
    qint32 m_foreColor = 0;
    qint32 m_backColor = 0;
    QString m_tag;
    QString m_fontName;   // as set: its font holds the installed family it maps to
    int m_mousePointer = 0;
    QCursor m_mouseIcon;
    QWidget* m_inner = nullptr;
    QWidget* m_mouseArea = nullptr;
    bool m_pressed = false;
};

// Stores a property's new value; false when it already had it. Setters repaint only
// when this returns true, so code that sets a look again and again paints nothing.
template <class T, class U> bool assignChanged(T& member, const U& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

// The mouse and keyboard codes the program's handlers take.
int mouseButtonCode(Qt::MouseButton button);
int mouseButtonsCode(Qt::MouseButtons buttons);
int shiftCode(Qt::KeyboardModifiers modifiers);
// Key code of a key event: letters and digits their capital ASCII code, Enter 13,
// Escape 27, arrows 37 to 40, F1 112, ...; 0 for a key without a code.
int keyCode(const QKeyEvent* event);

}  // namespace tess
