/*
 * Runs one drawing board, for the calendar or the whiteboard, from its design to its strokes.
 * BoardDesign appends the board, a text preview label, a floating picture box and the panel's tool
 * labels. attach then finds those controls on the built window and connects their mouse and click
 * signals. Pointer events become Press, Move and Release, which act by m_tool: draw anti-aliased
 * segments, stamp pending text or paste the floating picture, in each case kept to the part of the
 * board shown. The pen colour is held in the back colour of picSTORE on the mdb_STR window, and
 * the pen width in the settings store.
 */
#include "widgets/drawing/DrawingBoard.h"

#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "dashboard/mdb_STR.h"
#include "forms/Form.h"
#include "forms/TextPlaces.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "theme/AntiAliasLine.h"
#include "theme/PenCursors.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tess {
namespace {

const QString kIconFont = QStringLiteral("Icon-Works");
// m_tool takes one of these three values: DRAW strokes with a pen, TEXT stamps m_pendingText on
// the next left press, and ICON pastes the floating picture on the next press.
const QString kDraw = QStringLiteral("DRAW");
const QString kText = QStringLiteral("TEXT");
const QString kIcon = QStringLiteral("ICON");
// The settings value under settingsKey that holds the pen width; SizeClick writes it and
// storedPenWidth reads it, with 3 as the default.
const QString kPenWidthValue = QStringLiteral("pen-width-index");
constexpr qint32 kWindowColour = qint32(0x80000005u);
constexpr qint32 kWhite = 0xFFFFFF;

// The pens and the eraser: tag, tool tip, calendar colour, whiteboard colour.
struct Swatch {
    const char* tag;
    const char* toolTip;
    qint32 calendar;
    qint32 whiteboard;
};
// Index i is the lablTOOLS index of the swatch at kSwatchLefts[i]; only green and the eraser
// differ between the two boards, and ToolColorAdapt later replaces the first pen's and the
// eraser's colours.
constexpr Swatch kSwatches[8] = {
    {"BLACK", "Black", kBoardDarkInk, kBoardDarkInk},
    {"RED", "Red", 0x3645F5, 0x3645F5},
    {"ORANGE", "Orange", 0x148AEB, 0x148AEB},
    {"YELLOW", "Yellow", 0x01EBEB, 0x01EBEB},
    {"GREEN", "Green", 0x64B32F, 0x519126},
    {"BLUE", "Blue", 0xE08027, 0xE08027},
    {"PURPLE", "Purple", 0xBE4774, 0xBE4774},
    {"ERASE", "Erase", kWhite, kWindowColour},
};
// Left edges of the pens on the panel (twips), Insert Text and Insert Icon or Picture before them.
constexpr double kSwatchLefts[8] = {1470, 1965, 2460, 2955, 3420, 3945, 4440, 4935};
constexpr double kInsertLefts[2] = {60, 555};
constexpr double kToolTop = 60, kToolWidth = 435, kToolHeight = 465;
constexpr double kToolFontSize = 15.75;

QString settingsKey(BoardKind kind)
{
    // Each kind keeps its own settings under the base key: fcln_IDX\\Details for the calendar and
    // fwbd_IDX\\Details for the whiteboard.
    return RegistryBaseKey() + (kind == BoardKind::Calendar ? QStringLiteral("fcln_IDX") : QStringLiteral("fwbd_IDX"))
           + QStringLiteral("\\Details");
}

PictureBox* storeBox(const QString& name)
{
    // Returns null when the mdb_STR window or the named box is absent; the callers then fall back
    // to dark ink.
    Form* store = Form::byName(QStringLiteral("mdb_STR"));
    return store ? store->findControl<PictureBox>(name) : nullptr;
}

ControlDesign toolLabel(const QString& name, int index, const QString& container, double left, const QString& caption,
                        const QString& tag, const QString& toolTip, qint32 foreColor, qint32 backColor)
{
    // Every tool label shares the same top, size and icon font; callers change the height or font
    // afterwards, as the size tools do.
    return {.kind = Kind::Label, .name = name, .index = index, .container = container, .left = left, .top = kToolTop,
            .width = kToolWidth, .height = kToolHeight, .caption = caption, .font = FontDesign{kIconFont, kToolFontSize},
            .foreColor = foreColor, .backColor = backColor, .backStyle = 0, .alignment = 2, .toolTip = toolTip,
            .tag = tag};
}

}  // namespace

DrawingBoard::DrawingBoard(BoardKind kind) : m_kind(kind)
{
    // The default name is WHITE for the calendar and empty for the whiteboard; segmentTo passes it
    // on to SegmentPenFor.
    m_boardName = [kind] { return kind == BoardKind::Calendar ? QStringLiteral("WHITE") : QString(); };
}

QString DrawingBoard::boardControlName(BoardKind kind)
{
    return kind == BoardKind::Calendar ? QStringLiteral("picCBOARD") : QStringLiteral("picMAINBOARD");
}

void DrawingBoard::BoardDesign(std::vector<ControlDesign>& c, BoardKind kind, const ControlDesign& boardRow)
{
    const bool calendar = kind == BoardKind::Calendar;
    const QString board = boardControlName(kind);
    // The caller's row supplies position and size; the kind, name, scale, colours and font are set
    // here, whatever the row holds.
    ControlDesign b = boardRow;
    b.kind = Kind::PictureBox;
    b.name = board;
    b.pixelScale = true;
    b.keepDrawing = true;
    b.borderStyle = 0;
    b.backColor = calendar ? kWindowColour : kWhite;
    b.foreColor = kBoardDarkInk;
    b.font = calendar ? FontDesign{"Tahoma", 9} : FontDesign{"Trebuchet MS", 12, true};
    c.push_back(b);
    // The calendar's transparent lblSCREEN covers the whole board and receives its pointer events
    // (see attach).
    if (calendar)
        c.push_back({.kind = Kind::Label, .name = "lblSCREEN", .container = board, .width = b.width, .height = b.height,
                     .backStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lablSHADOWTXT", .container = board, .left = 0, .top = 0, .width = 1500,
                 .height = 300, .font = b.font, .foreColor = kBoardDarkInk, .backStyle = 0, .autoSize = true,
                 .visible = false});
    // Off the visible board until it is first shown under the pointer.
    c.push_back({.kind = Kind::PictureBox, .name = "picFLOAT", .container = board, .left = -7200, .top = -7200,
                 .width = 480, .height = 480, .backColor = calendar ? kWindowColour : kWhite, .borderStyle = 0,
                 .visible = false, .pixelScale = true});

    const QString panel = QStringLiteral("pfrPANEL");
    c.push_back({.kind = Kind::Shape, .name = "shpTBBAR", .container = panel, .width = 495, .height = 525,
                 .backStyle = 1, .visible = false});
    c.push_back({.kind = Kind::Timer, .name = "tmrBAR", .container = panel, .enabled = false, .interval = 100});
    // Every pen has the caption n in the icon font and the eraser has 0; each swatch starts with
    // fore and back colour equal to its board's colour.
    const QString pen = QStringLiteral("n");
    for (int i = 0; i < 8; ++i) {
        const Swatch& s = kSwatches[i];
        const qint32 colour = calendar ? s.calendar : s.whiteboard;
        ControlDesign swatch = toolLabel("lablTOOLS", i, panel, kSwatchLefts[i], i == kEraserIndex ? QStringLiteral("0") : pen,
                                         QString::fromLatin1(s.tag), QString::fromLatin1(s.toolTip), colour, colour);
        // A pen shows the colour it draws in, whatever the panel's colours.
        swatch.colourShown = i != kEraserIndex;
        c.push_back(swatch);
    }
    if (calendar) {
        // The calendar's insert tools share lablTOOLS at indices 11 (text) and 8 (icon); the
        // calendar gets no size tools.
        c.push_back(toolLabel("lablTOOLS", 11, panel, kInsertLefts[0], "{", "TEXT", "Insert Text", kWhite, kWhite));
        c.push_back(toolLabel("lablTOOLS", 8, panel, kInsertLefts[1], "P", "", "Insert Icon", 0x80000009, kWhite));
        return;
    }
    c.push_back(toolLabel("lablTOOLSINS", 0, panel, kInsertLefts[0], "{", "text", "Insert Text", kBoardDarkInk, kWhite));
    c.push_back(toolLabel("lablTOOLSINS", 1, panel, kInsertLefts[1], ":", "", "Insert Picture", 0x80000009, kWhite));
    const QString bar = QStringLiteral("pfrBAR");
    c.push_back({.kind = Kind::Shape, .name = "shpTBPANEL", .container = bar, .width = 495, .height = 435,
                 .backStyle = 1, .visible = false});
    c.push_back({.kind = Kind::Timer, .name = "tmrPANEL", .container = bar, .enabled = false, .interval = 100});
    // The size tools' indices are the line widths that SizeClick stores: 1 for small, 3 for large.
    ControlDesign small = toolLabel("lablTOOLSSIZE", 1, bar, 60, "|", "SMALL", "Small Size", kBoardDarkInk, kWhite);
    small.font = FontDesign{"Tahoma", 12};
    small.height = 375;
    c.push_back(small);
    ControlDesign large = toolLabel("lablTOOLSSIZE", 3, bar, 480, "l", "LARGE", "Large Size", kBoardDarkInk, kWhite);
    // Impact draws the "l" as a thick bar; bold keeps it thick in the fonts that stand in.
    large.font = FontDesign{"Impact", 12, true};
    large.height = 375;
    c.push_back(large);
}

void DrawingBoard::attach(Form* window)
{
    m_window = window;
    m_board = window->findControl<PictureBox>(boardControlName(m_kind));
    m_preview = window->findControl<Label>(QStringLiteral("lablSHADOWTXT"));
    m_float = window->findControl<PictureBox>(QStringLiteral("picFLOAT"));
    // Every attach clears the press state and the remembered pointer name, so the next pointer
    // name is applied even if it matches the old one.
    m_mouseDown = false;
    m_skipMove = false;
    m_cursorName.clear();
    // Without the board nothing is connected, not even the tool labels.
    if (!m_board)
        return;
    m_board->setMousePointer(99);
    // Turns an event coordinate into board pixels by dividing by the control's scale: at scaleX
    // 15, x = 1500 becomes 100.
    const auto toBoard = [](Control* c, double v, bool horizontal) {
        return v / (horizontal ? c->scaleX() : c->scaleY());
    };
    if (m_kind == BoardKind::Calendar) {
        if (auto* screen = window->findControl<Label>(QStringLiteral("lblSCREEN"))) {
            connect(screen, &Control::MouseDown, this, [=, this](int button, int, double x, double y) {
                Press(button, toBoard(screen, x, true), toBoard(screen, y, false));
            });
            connect(screen, &Control::MouseMove, this, [=, this](int buttons, int, double x, double y) {
                Move(buttons, toBoard(screen, x, true), toBoard(screen, y, false));
            });
            // The calendar gets no Release: letting go of a button only hides the preview, and the
            // floating picture is pasted either by a press with the icon tool or by its own
            // MouseUp.
            connect(screen, &Control::MouseUp, this, [this](int, int, double, double) {
                if (m_preview)
                    m_preview->hide();
            });
        }
    } else {
        // The board's own events come in its container's scale.
        PictureBox* b = m_board;
        connect(b, &Control::MouseDown, this, [=, this](int button, int, double x, double y) {
            Press(button, toBoard(b, x, true), toBoard(b, y, false));
        });
        connect(b, &Control::MouseMove, this, [=, this](int buttons, int, double x, double y) {
            Move(buttons, toBoard(b, x, true), toBoard(b, y, false));
        });
        connect(b, &Control::MouseUp, this, [=, this](int button, int, double x, double y) {
            Release(button, toBoard(b, x, true), toBoard(b, y, false));
        });
        // Watched only for Resize; see eventFilter.
        m_board->installEventFilter(this);
    }
    if (m_preview) {
        // The preview's top-left corner follows the pointer; a press on it goes to the board.
        connect(m_preview, &Control::MouseMove, this, [this](int, int, double x, double y) {
            // The preview's own coordinates are relative to itself, so adding them to its position
            // keeps its top-left corner under the pointer.
            m_preview->move(m_preview->pos() + QPoint(int(std::lround(x / m_preview->scaleX())),
                                                      int(std::lround(y / m_preview->scaleY()))));
        });
        connect(m_preview, &Control::MouseDown, this, [this](int button, int, double x, double y) {
            // The press is turned back into board pixels by adding the preview's position, since
            // the preview sits on the board.
            Press(button, m_preview->x() + x / m_preview->scaleX(), m_preview->y() + y / m_preview->scaleY());
            m_preview->hide();
        });
    }
    if (m_float) {
        connect(m_float, &Control::MouseMove, this, [this](int, int, double x, double y) {
            // picFLOAT uses pixel scale, so its offsets are added without dividing.
            m_float->move(m_float->pos() + QPoint(int(std::lround(x)), int(std::lround(y))));
        });
        connect(m_float, &Control::MouseUp, this, [this](int, int, double x, double y) {
            FloatPaste(m_float->x() + x, m_float->y() + y);
        });
    }
    for (Label* label : window->controls<Label>(QStringLiteral("lablTOOLS"))) {
        const int index = label->Index();
        connect(label, &Control::Click, this, [this, index] { ToolClick(index); });
    }
    for (Label* label : window->controls<Label>(QStringLiteral("lablTOOLSINS"))) {
        const int index = label->Index();
        connect(label, &Control::Click, this, [this, index] { InsertToolClick(index); });
    }
    for (Label* label : window->controls<Label>(QStringLiteral("lablTOOLSSIZE"))) {
        const int index = label->Index();
        connect(label, &Control::Click, this, [this, index] { SizeClick(index); });
    }
}

bool DrawingBoard::eventFilter(QObject* watched, QEvent* event)
{
    // The type is asked first: the board is no picture box any more while it is destroyed.
    if (event->type() == QEvent::Resize && watched == m_board)
        m_skipMove = true;
    // A resize of the board sets m_skipMove, which drops exactly one following whiteboard Move;
    // the event itself is still passed on to the board.
    return QObject::eventFilter(watched, event);
}

qint32 DrawingBoard::PenColour()
{
    PictureBox* store = storeBox(QStringLiteral("picSTORE"));
    // Without the store, PenColour falls back to dark ink.
    return store ? store->BackColor() : kBoardDarkInk;
}

void DrawingBoard::PenColourSet(qint32 colour)
{
    // The colour is set only when it changes, so selecting the same pen again leaves the store
    // untouched.
    if (PictureBox* store = storeBox(QStringLiteral("picSTORE")); store && store->BackColor() != colour)
        store->setBackColor(colour);
}

Label* DrawingBoard::tool(int index) const
{
    return m_window ? m_window->findControl<Label>(QStringLiteral("lablTOOLS"), index) : nullptr;
}

// The calendar's swatch colour is its glyph; the whiteboard's is its background.
qint32 DrawingBoard::swatchColour(int index) const
{
    Label* swatch = tool(index);
    if (!swatch)
        return kBoardDarkInk;
    return m_kind == BoardKind::Calendar ? swatch->ForeColor() : swatch->BackColor();
}

int DrawingBoard::storedPenWidth() const
{
    // PenWidthRead parses the stored text, which is 3 when the value was never written.
    return PenWidthRead(RegistryValueGet(Hive::CurrentUser, settingsKey(m_kind), kPenWidthValue, QStringLiteral("3")));
}

void DrawingBoard::boardCursorSet(const QString& name)
{
    // The compare ignores case and skips a name already in use; m_cursorName is cleared elsewhere
    // to force a new set.
    if (!m_board || name.compare(m_cursorName, Qt::CaseInsensitive) == 0)
        return;
    // A name that has no pointer keeps the previous one.
    if (const std::optional<QCursor> cursor = PenCursor(name)) {
        m_board->setMouseIcon(*cursor);
        m_board->setMousePointer(99);
        m_cursorName = name;
    }
}

void DrawingBoard::PenCursorShow()
{
    // Any index from the eraser up shows the erase pointer; a pen shows the pointer named by its
    // Tag, such as RED.
    if (m_penIndex >= kEraserIndex)
        boardCursorSet(QStringLiteral("erase"));
    else if (Label* swatch = tool(m_penIndex))
        boardCursorSet(swatch->Tag());
}

void DrawingBoard::TextCursorShow() { boardCursorSet(kText); }

void DrawingBoard::ToolClick(int index)
{
    // Indices outside the pens and the eraser are insert tools; they keep the current pen, line
    // width and m_tool, and only pass on to m_insertTool.
    if (index < 0 || index > kEraserIndex) {
        // Calendar Insert Text: the eraser gives way to the first pen (the pointer stays).
        if (m_kind == BoardKind::Calendar && index == 11 && m_penIndex >= kEraserIndex) {
            m_penIndex = 0;
            if (m_board)
                m_board->setForeColor(kBoardDarkInk);
            PenColourSet(kBoardDarkInk);
        }
        if (m_insertTool)
            m_insertTool(index);
        if (m_preview && m_board)
            m_preview->setForeColor(m_board->ForeColor());
        return;
    }
    m_penIndex = index;
    const qint32 colour = swatchColour(index);
    PenColourSet(colour);
    m_tool = kDraw;
    if (m_kind == BoardKind::Whiteboard)
        m_lineWidth = index >= kEraserIndex ? kWhiteboardEraserWidth : storedPenWidth();
    PenCursorShow();
    if (m_board)
        m_board->setForeColor(colour);
    PenGlyphsRecolour();
}

void DrawingBoard::PenGlyphsRecolour()
{
    if (!m_window || !m_board)
        return;
    if (m_preview)
        m_preview->setForeColor(m_board->ForeColor());
    if (m_kind == BoardKind::Calendar) {
        if (Label* text = tool(11))
            text->setForeColor(m_board->ForeColor());
        return;
    }
    // On the whiteboard the insert and size glyphs take the selected swatch's glyph colour, or the
    // board's ink when that swatch is missing.
    const qint32 glyph = tool(m_penIndex) ? tool(m_penIndex)->ForeColor() : m_board->ForeColor();
    for (Label* l : {m_window->findControl<Label>(QStringLiteral("lablTOOLSINS"), 0),
                     m_window->findControl<Label>(QStringLiteral("lablTOOLSSIZE"), 1),
                     m_window->findControl<Label>(QStringLiteral("lablTOOLSSIZE"), 3)})
        if (l)
            l->setForeColor(glyph);
}

void DrawingBoard::InsertToolClick(int index)
{
    // Whiteboard Insert Text with the eraser selected falls back to the first pen in dark ink, as
    // ToolClick does for the calendar's index 11, and here also takes the stored width.
    if (index == 0 && m_penIndex >= kEraserIndex) {
        m_penIndex = 0;
        if (m_board)
            m_board->setForeColor(kBoardDarkInk);
        PenColourSet(kBoardDarkInk);
        m_lineWidth = storedPenWidth();
    }
    if (m_insertTool)
        m_insertTool(100 + index);
    if (!m_window || !m_board || !m_preview)
        return;
    m_preview->setForeColor(m_board->ForeColor());
    for (Label* l : {m_window->findControl<Label>(QStringLiteral("lablTOOLSINS"), 0),
                     m_window->findControl<Label>(QStringLiteral("lablTOOLSSIZE"), 1),
                     m_window->findControl<Label>(QStringLiteral("lablTOOLSSIZE"), 3)})
        if (l)
            l->setForeColor(m_preview->ForeColor());
}

void DrawingBoard::SizeClick(int index)
{
    HandCursorSet();
    // The clicked label's index is the width, 1 or 3; it is also written to the settings, where
    // storedPenWidth reads it for later strokes.
    m_lineWidth = index;
    RegistryValueSet(Hive::CurrentUser, settingsKey(m_kind), kPenWidthValue, QString::number(index));
}

void DrawingBoard::ToolColorAdapt(const QString& boardName, qint32 backColour)
{
    // FirstPenFor chooses the first pen for the board's name; the eraser takes the board's back
    // colour so that it erases to it.
    const FirstPen first = FirstPenFor(boardName);
    if (Label* pen = tool(0)) {
        pen->setTag(first.tag);
        pen->setToolTip(first.toolTip);
        pen->setForeColor(first.colour);
        pen->setBackColor(first.colour);
    }
    if (Label* eraser = tool(kEraserIndex)) {
        eraser->setForeColor(backColour);
        eraser->setBackColor(backColour);
    }
    // With the first pen selected, ToolClick(0) applies the new colour to the store, the board's
    // ink and the glyphs all at once.
    if (m_penIndex == 0)
        ToolClick(0);
}

// ---------------------------------------------------------------- pointer

void DrawingBoard::Press(int button, double x, double y)
{
    m_mouseDown = true;
    // m_changed is set by any press, whatever the tool.
    m_changed = true;
    if (m_tool == kIcon) {
        m_mouseDown = false;
        // Pasted 3 pixels right and down, where Move kept the floating picture while the pointer
        // hovered; the tool then returns to drawing.
        FloatPaste(x + 3, y + 3);
        m_tool = kDraw;
        PenCursorShow();
        return;
    }
    if (m_tool == kText) {
        m_from = QPointF(x, y);
        // Only the left button stamps text, but m_from is kept for any button.
        if (button == 1)
            textStamp(x, y);
        return;
    }
    if (button == 1 || button == 2) {
        // With the draw tool, calling Move at once draws a first segment from the press point to
        // (x − 1, y − 2), so a click alone leaves a mark.
        m_from = QPointF(x, y);
        Move(button, x, y);
    }
}

void DrawingBoard::Move(int buttons, double x, double y)
{
    if (m_kind == BoardKind::Whiteboard) {
        // The one Move that follows a board resize is dropped, and the preview is not moved for it
        // either.
        if (m_skipMove) {
            m_skipMove = false;
            return;
        }
        previewPlace(x, y);
    }
    if (m_tool == kIcon) {
        if (!m_mouseDown && m_board && m_float) {
            m_board->setMouseIcon(QCursor(Qt::SizeAllCursor));
            m_cursorName.clear();
            // While hovering with the icon tool, the floating picture follows 3 pixels right and
            // down of the pointer; clearing m_cursorName lets the pen pointer be set again later.
            m_float->move(int(std::lround(x + 3)), int(std::lround(y + 3)));
        }
    } else if (m_tool == kDraw && m_mouseDown) {
        // Buttons 1 or 2 alone draw; on the whiteboard, any other button state during a press
        // moves the floating picture to the pointer.
        if (buttons == 1 || buttons == 2)
            segmentTo(buttons, x, y);
        else if (m_kind == BoardKind::Whiteboard && m_float)
            m_float->move(int(std::lround(x)), int(std::lround(y)));
    }
    if (m_kind == BoardKind::Whiteboard && m_tool == kDraw) {
        // Width and pointer are read again on every whiteboard move with the draw tool, so a
        // stored width takes effect from the next move.
        m_lineWidth = m_penIndex >= kEraserIndex ? kWhiteboardEraserWidth : storedPenWidth();
        PenCursorShow();
    }
    // The calendar places its preview after the stroke, while the whiteboard places it before.
    if (m_kind == BoardKind::Calendar)
        previewPlace(x, y);
}

void DrawingBoard::Release(int button, double x, double y)
{
    Q_UNUSED(button)
    m_mouseDown = false;
    if (m_preview)
        m_preview->hide();
    // Pastes only when the floating picture is visible, since FloatPaste checks that first.
    FloatPaste(x, y);
}

void DrawingBoard::segmentTo(int buttons, double x, double y)
{
    if (!m_board)
        return;
    SegmentInput in;
    in.board = m_kind;
    in.buttons = buttons;
    in.penIndex = m_penIndex;
    in.penColour = PenColour();
    in.boardName = m_boardName ? m_boardName() : QString();
    in.backColour = m_board->BackColor();
    in.penWidth = m_lineWidth;
    // SegmentPenFor settles the colour, the width and whether anything is drawn, from the board
    // kind, buttons, pen, store colour, board name and back colour.
    const SegmentPen pen = SegmentPenFor(in);
    if (!pen.draws)
        return;
    m_lineWidth = pen.width;
    // Each segment ends one pixel left and two up from the pointer, and the next segment starts
    // there (m_from = to).
    const QPointF to(x - 1, y - 2);
    const int pad = pen.width + 1;
    // The stroke's bounding rectangle is grown by width + 1: from (10,10) to (20,15) at width 3 it
    // gives the rectangle from (6,6) to (23,18).
    m_lastSegment = QRectF(m_from, to).normalized().toAlignedRect().adjusted(-pad, -pad, pad, pad);
    QImage& image = m_board->image();
    const QRect touched = m_lastSegment & image.rect();
    const QRect page = pageShown();
    // Pixels are saved only when the stroke's area leaves the shown page; inside the page no copy
    // is made.
    const QImage before = page.contains(touched) ? QImage() : image.copy(touched);
    AntiAliasLineDraw(image, m_from.x(), m_from.y(), to.x(), to.y(), pen.colour, pen.width, 1);
    // What the stroke reached beyond the page (dragged over a bar) is taken back.
    if (!before.isNull()) {
        QPainter p(&image);
        p.setClipRegion(QRegion(touched).subtracted(page));
        // Source mode puts the saved pixels back exactly, instead of blending them over the
        // stroke.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(touched.topLeft(), before);
    }
    // Only the segment's area is repainted, from the persistent image.
    m_board->update(m_lastSegment);
    m_from = to;
    m_content = true;
}

QRect DrawingBoard::pageShown() const
{
    if (!m_board || !m_window)
        return {};
    // ShownArea is in window coordinates; subtracting the board's offset in the window turns its
    // bounding rectangle into board pixels.
    return ShownArea(m_board, m_window).boundingRect().translated(-m_board->mapTo(m_window, QPoint()));
}

void DrawingBoard::textStamp(double x, double y)
{
    // Text is one-shot: after this stamp the tool is drawing again.
    m_tool = kDraw;
    if (m_board) {
        QImage& image = m_board->image();
        QPainter p(&image);
        p.setClipRect(pageShown());
        p.setFont(m_board->font());
        p.setPen(SystemColors::toQColor(m_board->ForeColor()));
        const QFontMetricsF fm(m_board->font());
        if (m_kind == BoardKind::Calendar && m_textWrap) {
            // The wrap width is one column, taken from m_columnWidth or else a seventh of the
            // board's width.
            const double column = m_columnWidth ? m_columnWidth() : m_board->width() / 7.0;
            // Lines below the board's image would not be seen: stop there.
            const int visibleLines = int(std::max(0.0, (image.height() - y) / fm.height())) + 1;
            // Example: an image 400 high, y = 340 and a line height of 15 give 60 / 15 + 1 = 5
            // lines at most to TextWrapLines.
            const QStringList lines = TextWrapLines(
                m_pendingText, column, [&fm](QStringView s) { return fm.horizontalAdvance(s.toString()); },
                visibleLines);
            double top = y;
            for (const QString& line : lines) {
                // Each line's baseline is its top plus the font's ascent, so the first line's top
                // is at the press point.
                p.drawText(QPointF(x, top + fm.ascent()), line);
                top += fm.height();
            }
        } else if (!m_pendingText.isEmpty()) {
            p.drawText(QPointF(x, y + fm.ascent()), m_pendingText);
        }
        p.end();
        // The whole board is repainted, not just the area of the text.
        m_board->update();
    }
    PenCursorShow();
    m_content = true;
}

void DrawingBoard::previewPlace(double x, double y)
{
    if (!m_preview)
        return;
    if (m_kind == BoardKind::Calendar && m_textWrap) {
        const double column = m_columnWidth ? m_columnWidth() : (m_board ? m_board->width() / 7.0 : 0);
        m_preview->setAutoSize(false);
        m_preview->setWordWrap(true);
        // In wrap mode the preview is a fixed box 300 high and one column less 5 pixels wide, but
        // at least 1.
        m_preview->setGeometry(int(std::lround(x)), int(std::lround(y)), std::max(1, int(std::lround(column - 5))), 300);
        return;
    }
    // Leaving wrap mode turns auto size back on, once.
    if (m_preview->WordWrap()) {
        m_preview->setWordWrap(false);
        m_preview->setAutoSize(true);
    }
    m_preview->move(int(std::lround(x)), int(std::lround(y)));
}

void DrawingBoard::FloatMerge(const QImage& picture)
{
    if (!m_float)
        return;
    m_float->setPicture(picture);
    // A null picture keeps the box's old size.
    if (!picture.isNull())
        m_float->resize(picture.size());
    m_float->show();
    // Raised above the board's other children, such as the preview.
    m_float->raise();
}

void DrawingBoard::FloatPaste(double x, double y)
{
    if (!m_float || !m_float->Visible())
        return;
    m_float->hide();
    m_mouseDown = false;
    // The floating picture is hidden and the press ended even when nothing is pasted.
    if (!m_board || m_float->Picture().isNull())
        return;
    // The picture drawn on the floating box's back colour: an opaque square at its natural size.
    const QImage square = m_float->image().copy(0, 0, m_float->width(), m_float->height());
    {
        QPainter p(&m_board->image());
        p.setClipRect(pageShown());
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // Source mode with the clip to the shown page: the square replaces what lies under it,
        // back colour included, and nothing lands outside the page.
        p.drawImage(QPointF(std::round(x), std::round(y)), square);
    }
    m_board->update(QRect(QPoint(int(std::round(x)), int(std::round(y))), square.size()));
    m_changed = true;
    m_content = true;
}

void DrawingBoard::EscapeReset()
{
    if (m_float)
        m_float->hide();
    if (m_preview)
        m_preview->hide();
    m_tool = kDraw;
    // Clearing the name makes PenCursorShow set the pen pointer again even if its name is
    // unchanged, replacing the icon tool's size-all pointer.
    m_cursorName.clear();
    PenCursorShow();
}

void DrawingBoard::ThemeFontsApply(const QString& barFont)
{
    // The preview and the board take the bar's font, which is set only when it differs.
    for (Control* c : {static_cast<Control*>(m_preview), static_cast<Control*>(m_board)})
        if (c && c->FontName() != barFont)
            c->setFontName(barFont);
}

}  // namespace tess
