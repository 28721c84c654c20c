#pragma once

#include "forms/Form.h"

#include <QStringList>

#include <optional>

namespace tess {

// A widget's size when it opens for the first time and after the reset-size commands
// (twips).
struct WidgetSize {
    double width = 0;
    double height = 0;
};
inline constexpr WidgetSize kWidgetSizeSmall{4500, 2500};  // clock, calculator, stopwatch, timer, weather
inline constexpr WidgetSize kWidgetSizeLarge{6000, 4000};  // calendar, notes, whiteboard

// The least room of a window's work area (WindowDesign::workArea): a few lines of a note,
// room to draw on a board, a page's preview in the print window.
inline constexpr WidgetSize kWidgetWorkLeast{2400, 1500};

// Height of the title bar of the widget frame design.
inline constexpr double kWidgetBarHeight = 360;

// The design of a bare widget window of that size: caption-less, without a taskbar button,
// carrying the frame every widget has (WidgetFrameLayout places it):
//   pfrBAR      the title bar, a picture box across the top;
//   pfrPANEL    the body, a picture box below it;
//   lneSHAD,    the edge lines between bar and body, when edgeLines is set;
//   lneLIGHT
//   lblSTRETCH  the size grip, the "Marlett" glyph "p" in the body's bottom-right corner.
DesignTable WidgetFrameDesign(const QString& caption, WidgetSize size, bool edgeLines);

// The same frame, with edge lines, for widgets that place their parts inside the bar and
// the body: the edge lines belong to the bar, and the grip, handed back apart with the
// body as its container, goes after the widget's own controls so that it lies above them.
struct NestedWidgetFrame {
    DesignTable design;  // the frame without the grip
    ControlDesign grip = {};
};
NestedWidgetFrame WidgetFrameDesignNested(const QString& caption, WidgetSize size);

// The window every widget is: a caption-less top-level window with a title bar pfrBAR, a
// body pfrPANEL, a size grip lblSTRETCH and, on most widgets, the edge lines lneLIGHT and
// lneSHAD. The base gives them what every widget does with them:
// - loading restores the window's state, size and position (WindowPositionLoad with size),
//   lays it out and applies the theme;
// - activation records the window's name in ActiveWidgetName, then applies the theme;
// - every resize lays the window out, then applies the theme (WidgetThemeApply);
// - unloading clears the widget's open mark, the check mark of the dashboard's menu item
//   mnuWIDGETS(widget index), reached by name (the dashboard is loaded for it when it is
//   not), then saves the placement with size;
// - the left button on bar or body drags the window, the right button opens the shared
//   context menu (WidgetMouseDown); the grip resizes the window from its bottom-right
//   corner (FormResizeStart); a double click on the bar toggles normal and maximised
//   (WidgetStretchToggle); the grip shows the sizing pointer.
// Each widget declares its controls in its design table and a public
// Q_INVOKABLE void ThemeElementsUpdate() that sets its opacity, back colour, fonts and
// colours (FrameElementsUpdate does the frame's share).
class WidgetForm : public Form {
    Q_OBJECT

public:
    // widgetIndex: the widget's number, 0 clock to 7 weather, which keys its open mark.
    WidgetForm(const QString& name, const DesignTable& design, int widgetIndex);

    int WidgetIndex() const { return m_widgetIndex; }
    // The size the design gives the window, which the reset-size commands restore.
    WidgetSize DefaultSize() const { return m_defaultSize; }

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

    // Places the window's controls for its current client size; the base places the
    // frame with WidgetFrameLayout.
    virtual void WidgetLayout();
    // A mouse button goes down on the bar or the body: WidgetMouseDown.
    virtual void FrameMouseDown(int button);
    // The pointer moves over the bar or the body with these buttons held: nothing here.
    virtual void FrameMouseMove(int button);
    // A mouse button goes down on the size grip: a bottom-right resize (FormResizeStart)
    // with any button.
    virtual void GripMouseDown(int button, int shift, double x, double y);

    // The frame's share of ThemeElementsUpdate: the window's opacity from the theme, the
    // window's back colour (the body's, or `windowBack` for a widget that takes a colour of
    // its own: set once, a window whose colour changes and changes back is drawn again
    // whole), and the grip's colour, a darker shade of the bar's back colour.
    void FrameElementsUpdate(std::optional<qint32> windowBack = std::nullopt);

    // Clears the widget's check mark on the dashboard's Widgets menu.
    void WidgetMarkClear();

    // Puts the store form's scratch controls back to their design state (its ScratchClear,
    // by name), for the widgets that borrow them; nothing when the store form is not loaded.
    static void StoreScratchClear();

    // Gives the buttons of a strip (the picture box `strip`, "pfrBAR" or "pfrPANEL") their
    // hover, pressed and released looks (BarButtonLooks.h): the strip's highlight box and
    // leave timer are the shape "shpTB<role>" and the timer "tmr<role>", where the role is
    // the strip's name without "pfr" ("shpTBBAR", "tmrBAR") unless one is given (a window
    // whose bar holds "shpTBPANEL"). Call it from connectEvents.
    void BarButtonsConnect(const QString& strip, const QStringList& buttons, const QString& role = QString());

private:
    int m_widgetIndex;
    WidgetSize m_defaultSize;
};

}  // namespace tess
