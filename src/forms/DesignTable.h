#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace tess {

class Control;

// A window's design as data: the window itself, its controls and its menus. Windows keep
// one static const DesignTable and hand it to Form's constructor; Load() builds from it.
// Sizes and positions are twips; colours are the program's 32-bit colour values.

enum class Kind {
    Label, PictureBox, Image, Line, Shape, Timer, TextBox, ComboBox, ListBox, CheckBox,
    OptionButton, ScrollBar, CommandButton,
    Custom,  // built by ControlDesign::create (controls of higher layers)
};

struct FontDesign {
    QString name{};
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// One control. Only the members that matter for the kind are read; unset optional
// members leave the kind's default.
struct ControlDesign {
    Kind kind = Kind::Label;
    QString name{};
    int index = -1;        // element of a control array when >= 0
    QString container{};     // name of the containing picture box; empty: the window
    double left = 0, top = 0, width = 0, height = 0;
    QString caption{};       // Caption, or Text of a text box or combo box
    std::optional<FontDesign> font{};  // unset: the window's font
    std::optional<qint32> foreColor{};
    std::optional<qint32> backColor{};
    std::optional<int> backStyle{};  // 0 transparent, 1 opaque; unset: labels opaque, shapes transparent
    int alignment = 0;     // 0 left, 1 right, 2 centre
    bool wordWrap = false;
    bool autoSize = false;
    bool colourShown = false;  // Label: its text colour is what it shows (a pen's colour), kept on any back
    bool overhangs = false;    // Label: a glyph placed over its container's corner (a size grip), drawn whole in the part that shows
    bool shadow = false;       // Label: the shadow of another label's glyph, drawn just behind it: no text of its own
    int borderStyle = -1;  // -1 kind default; 0 none, 1 fixed single (lines/shapes: 1 solid, 2 dash, 3 dot)
    bool visible = true;
    bool enabled = true;   // for a timer: whether it runs
    int tabIndex = -1;     // focus order among the window's controls; -1 none given
    QString toolTip{};
    QString tag{};
    int mousePointer = 0;

    // Kind-specific
    int interval = 0;                  // Timer: milliseconds
    QStringList items{};                 // ComboBox, ListBox
    bool sorted = false;               // ComboBox, ListBox: items in alphabetical order, case ignored
    int style = 0;                     // ComboBox: 0 editable, 2 drop-down list; Shape: 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
    int value = 0;                     // CheckBox 0/1/2, OptionButton 0/1, ScrollBar
    int min = 0, max = 32767, smallChange = 1, largeChange = 1;  // ScrollBar
    bool horizontal = true;            // ScrollBar
    bool multiLine = false;            // TextBox
    bool locked = false;               // TextBox
    int maxLength = 0;                 // TextBox, 0 unlimited
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line
    int borderWidth = 1;               // Line, Shape: pixels
    std::optional<qint32> borderColor{}; // Line, Shape, Label border
    int fillStyle = 1;                 // Shape: 0 solid, 1 transparent
    qint32 fillColor = 0;              // Shape
    bool stretch = false;              // Image
    QString picture{};                   // Image, PictureBox: resource or file path
    bool pixelScale = false;           // PictureBox: mouse positions and ScaleWidth in pixels
    bool keepDrawing = false;          // PictureBox: the image never shrinks with the box
    bool tabStop = false;              // PictureBox: a work area that takes the keys, by Tab and by a click
    bool scrolls = false;              // PictureBox: what it holds scrolls within it (a tray of panels), shown in part at any size
    bool tabTyped = false;             // RichTextBox: Tab types a tab (a note's page); else Tab moves on
    std::function<Control*(QWidget* parent)> create{};  // Kind::Custom
};

// One menu or menu item; "-" as caption makes a separator.
struct MenuDesign {
    QString name{};
    int index = -1;
    QString caption{};       // with "&" access keys
    QString shortcut{};      // QKeySequence text: "Ctrl+P", "F3"
    bool checked = false;
    bool enabled = true;
    bool visible = true;   // a window whose top-level menus are all invisible shows no menu bar
    std::vector<MenuDesign> items{};
};

// The window.
struct WindowDesign {
    QString caption{};
    double clientWidth = 4800, clientHeight = 3600;  // ScaleWidth x ScaleHeight at design
    std::optional<double> left{}, top{};  // unset: centred on the screen
    bool captionless = false;         // no system caption or border
    // A caption-less window the user sizes by its own grip. Any other caption-less window
    // keeps the size the program gives it: the window manager's own resize (a keyboard
    // resize, a frame it adds) cannot shrink it past its controls.
    bool userSized = false;
    bool showInTaskbar = true;
    qint32 backColor = qint32(0x8000000F);  // button face
    qint32 foreColor = qint32(0x80000012);  // button text
    FontDesign font{QStringLiteral("Tahoma"), 8.25};
    int windowState = 0;              // 0 normal, 1 minimised, 2 maximised
    bool keyPreview = false;          // the window's KeyDown/KeyPress see keys of its controls first
    bool mdiChild = false;            // a child window of a multiple-document frame's area, not a window of its own
    // The controls Enter and Esc click, wherever the focus is in the window: its default
    // button (Enter without Ctrl; a focused command button takes Enter itself) and its
    // cancel button, or the close glyph of a dialog that has none. Empty: the key goes to
    // the focused control as any other key.
    QString defaultControl{};
    QString cancelControl{};
    // Esc closes the window as its close box does: a dialog with a caption and no cancel
    // button or glyph.
    bool escapeCloses = false;
    // The window cannot be made smaller than the size at which every text it shows fits
    // whole (a window the user sizes himself): Form measures that size as it shows.
    bool keepsTextsWhole = false;
    // The part of such a window the user works in (a page, a board: the client area's child
    // of that name, a control or a widget it hosts) and the least room of it (twips) that
    // shows at the window's least size; no name: none.
    QString workArea{};
    double workLeastWidth = 0, workLeastHeight = 0;
    // The panels of such a window that show one at a time in the same place (a tab strip's
    // pages; the dashboard's Home pane and its information pane, a strip and a body): each
    // by the names of the containers it shows, and each holds its texts whole at the
    // window's least size, whichever shows as it is measured.
    std::vector<QStringList> panelsInTurn{};
};

struct DesignTable {
    WindowDesign window;
    std::vector<ControlDesign> controls{};  // containers before the controls they contain
    std::vector<MenuDesign> menus{};
};

}  // namespace tess
