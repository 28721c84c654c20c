#pragma once

#include "theme/WidgetForm.h"
#include "widgets/drawing/DrawingBoard.h"

// The desk calendar widget (widget index 2): a title bar pfrBAR, the drawing canvas
// picCBOARD under it with the transparent overlay lblSCREEN that takes the pointer, the tool
// panel pfrPANEL with the pens, the eraser, Insert Text and Insert Icon, and a thin strip
// picBOTTOMSTRIP along the bottom. What is drawn or stamped lands in the canvas's image.
//
// The public members below are what the text and icon dialogs hand their results to.
class fcln_IDX : public tess::WidgetForm {
    Q_OBJECT
    // The tool mode: "DRAW", "TEXT" (a text waits for the next left press) or "ICON" (a
    // picture follows the pointer until the next press).
    Q_PROPERTY(QString strTOOL READ strTOOL WRITE setstrTOOL)

public:
    fcln_IDX();

    // Opacity, colours and fonts of the window's controls from the theme.
    Q_INVOKABLE void ThemeElementsUpdate();

    // The canvas shows the text stamp's pointer.
    Q_INVOKABLE void AddCalText();
    // The text printed at the next left press.
    Q_INVOKABLE void CalendarCaption(const QString& text);
    // The floating picture takes the store form's picFOREGROUND and shows.
    Q_INVOKABLE void CalMergeFloat();
    QString strTOOL() const { return m_board.tool(); }
    void setstrTOOL(const QString& tool) { m_board.setTool(tool); }
    // A text is pending: the tool mode becomes "TEXT".
    Q_INVOKABLE void TextCalRefresh();
    // Whether the pending text is wrapped to a day column.
    Q_INVOKABLE void TextWrapped(bool wrap);

    // The shown page has changed since it was loaded or saved.
    bool blnPAGEDIRTY() const { return m_board.changed(); }
    void setblnPAGEDIRTY(bool dirty) { m_board.setChanged(dirty); }

    tess::DrawingBoard& board() { return m_board; }

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void WidgetLayout() override;

private:
    void insertToolOpen(int index);

    tess::DrawingBoard m_board{tess::BoardKind::Calendar};
};
