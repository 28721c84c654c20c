#pragma once

#include "forms/DesignTable.h"
#include "widgets/drawing/DrawingRules.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRect>

#include <functional>
#include <vector>

namespace tess {

class Form;
class Label;
class PictureBox;

// The drawing machinery of the calendar and the whiteboard: one board picture box with a
// persistent image, a strip of seven pens and an eraser, freehand strokes drawn segment by
// segment, the pen pointers, the text stamp with its preview and the floating picture. The
// window adds the controls with BoardDesign, keeps one DrawingBoard for the run and
// attaches it to its controls at every load; the window's own handlers (keys, the insert
// dialogs, pages or saved boards) call the operations below.
//
// Controls (names as the window's other code refers to them):
//   board        picCBOARD (calendar) or picMAINBOARD (whiteboard), pixel scale, keeps its
//                drawing when it shrinks
//   lblSCREEN    calendar: a transparent overlay over the board that takes its presses
//   lablSHADOWTXT  the text preview, hidden until a text dialog shows it
//   picFLOAT     the floating picture, hidden until a picture is merged
//   lablTOOLS(0..7)  the pens and the eraser on pfrPANEL, with the hover box shpTBBAR and
//                its leave timer tmrBAR
//   calendar: lablTOOLS(11) Insert Text, lablTOOLS(8) Insert Icon;
//   whiteboard: lablTOOLSINS(0) Insert Text, lablTOOLSINS(1) Insert Picture on pfrPANEL and
//                lablTOOLSSIZE(1), lablTOOLSSIZE(3) on pfrBAR with shpTBPANEL and tmrPANEL.
class DrawingBoard : public QObject {
    Q_OBJECT
public:
    explicit DrawingBoard(BoardKind kind);

    BoardKind kind() const { return m_kind; }
    static QString boardControlName(BoardKind kind);

    // Appends the board's controls to a window design; the window places `board` itself.
    static void BoardDesign(std::vector<ControlDesign>& controls, BoardKind kind, const ControlDesign& board);

    // Finds the controls on the loaded window and connects their handlers.
    void attach(Form* window);

    PictureBox* board() const { return m_board; }

    // The program's one pen colour: the back colour of the store form's picSTORE.
    static qint32 PenColour();
    static void PenColourSet(qint32 colour);

    // ----- state the windows read and set
    // Tool mode: "DRAW", "TEXT" or (calendar) "ICON".
    QString tool() const { return m_tool; }
    void setTool(const QString& tool) { m_tool = tool; }
    int penIndex() const { return m_penIndex; }
    void setPenIndex(int index) { m_penIndex = index; }
    bool mouseDown() const { return m_mouseDown; }
    void setMouseDown(bool down) { m_mouseDown = down; }
    // Set by every press on the board and by every paste that paints (the calendar's page is
    // dirty, the whiteboard has unsaved changes); the window clears it.
    bool changed() const { return m_changed; }
    void setChanged(bool on) { m_changed = on; }
    // Set by every drawn segment, text stamp and paste (whiteboard: something to save).
    bool content() const { return m_content; }
    void setContent(bool on) { m_content = on; }
    QString pendingText() const { return m_pendingText; }
    void setPendingText(const QString& text) { m_pendingText = text; }
    bool textWrap() const { return m_textWrap; }
    void setTextWrap(bool on) { m_textWrap = on; }
    // Whiteboard: the next pointer move over the board only clears this (set by a resize).
    bool skipMove() const { return m_skipMove; }
    // The width in pixels of the day column the calendar wraps text to.
    void setColumnWidth(std::function<double()> width) { m_columnWidth = std::move(width); }
    // The board colour's name the pen-0 rule reads ("WHITE" on the calendar).
    void setBoardName(std::function<QString()> name) { m_boardName = std::move(name); }
    // Windows' hooks for the insert tools: calendar 8 and 11, whiteboard Insert Text and
    // Insert Picture (index 100 + the label's index). Nothing happens without one.
    void setInsertTool(std::function<void(int)> open) { m_insertTool = std::move(open); }

    // ----- operations
    // A click on a pen or the eraser (0-7), or on an insert tool (calendar 8 and 11).
    void ToolClick(int index);
    // Whiteboard insert tools: 0 Insert Text, 1 Insert Picture.
    void InsertToolClick(int index);
    // Whiteboard pen sizes: 1 small, 3 large; stores "pen-width-index".
    void SizeClick(int index);
    // The whiteboard's first pen and eraser follow the board colour (name and value).
    void ToolColorAdapt(const QString& boardName, qint32 backColour);

    // Pointer on the board, positions in board pixels.
    void Press(int button, double x, double y);
    void Move(int buttons, double x, double y);
    void Release(int button, double x, double y);

    // Shows the floating picture with a picture (the store form's picFOREGROUND).
    void FloatMerge(const QImage& picture);
    // Pastes a shown floating picture with its top-left corner at (x, y).
    void FloatPaste(double x, double y);
    // The board shows the "TEXT" pointer.
    void TextCursorShow();
    // The board shows the current pen's pointer.
    void PenCursorShow();
    // Esc: drops a pending text or picture and returns to drawing with the pen's pointer.
    void EscapeReset();
    // The preview and the board print in the theme's bar font.
    void ThemeFontsApply(const QString& barFont);
    // The glyphs that take the pen colour (calendar: Insert Text; whiteboard: Insert Text
    // and the two sizes) take it; the preview takes the board's fore colour.
    void PenGlyphsRecolour();

    // The rectangle (board pixels) the last segment repainted.
    QRect lastSegmentRect() const { return m_lastSegment; }

protected:
    // Whiteboard: a resize of the board sets skipMove.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The part of the board that shows in its window (board pixels): not under a bar laid
    // over it. Strokes, stamps and pictures stay inside it.
    QRect pageShown() const;
    void segmentTo(int buttons, double x, double y);
    void textStamp(double x, double y);
    void previewPlace(double x, double y);
    void boardCursorSet(const QString& name);
    qint32 swatchColour(int index) const;
    int storedPenWidth() const;
    Label* tool(int index) const;

    BoardKind m_kind;
    QPointer<Form> m_window;
    QPointer<PictureBox> m_board;
    QPointer<Label> m_preview;
    QPointer<PictureBox> m_float;

    QString m_tool = QStringLiteral("DRAW");
    int m_penIndex = 0;
    bool m_mouseDown = false;
    bool m_changed = false;
    bool m_content = false;
    bool m_skipMove = false;
    QString m_pendingText;
    bool m_textWrap = false;
    QPointF m_from;
    int m_lineWidth = 3;
    QString m_cursorName;
    QRect m_lastSegment;
    std::function<double()> m_columnWidth;
    std::function<QString()> m_boardName;
    std::function<void(int)> m_insertTool;
};

}  // namespace tess
