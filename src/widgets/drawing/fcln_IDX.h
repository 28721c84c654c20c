#pragma once

#include "core/DateTimeFormat.h"
#include "theme/WidgetForm.h"
#include "widgets/drawing/DrawingBoard.h"
#include "widgets/drawing/MonthModel.h"

// The desk calendar widget (widget index 2): a title bar pfrBAR, the drawing canvas
// picCBOARD under it with the transparent overlay lblSCREEN that takes the pointer, the tool
// panel pfrPANEL with the pens, the eraser, Insert Text and Insert Icon, and a thin strip
// picBOTTOMSTRIP along the bottom. What is drawn or stamped lands in the canvas's image.
//
// The canvas shows one month at a time as a Monday-first grid of day numbers with today's
// box; the date strip lablDATE on the bar and Ctrl+S, Ctrl+N and Ctrl+Delete move a year
// back, a month back and a month on. Each month keeps what was drawn on it as a page file
// in the "calendar" folder, written when the month is left or the window closes, and only
// when something was done on it; a page that cannot be written is reported and stays
// unsaved until the user saves it after all, drops it or stays on the month.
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

    // A click on the date strip: 0 a year back, 1 a month back, 2 the month the window opened
    // on, 3 a month on, 4 a year on. The page shown is saved first; a step past year 1 or
    // 9999 does nothing.
    void lablDATE_Click(int index);
    const tess::MonthModel& month() const { return m_month; }
    // The page file of the month shown.
    QString PagePath() const;
    // Where today's date comes from (tests set a fixed one before the window loads).
    void setToday(tess::TodaySource today) { m_today = std::move(today); }

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel, int mode) override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void WidgetLayout() override;
    // Each month's name with the year shown, and every day cell at the latest day it holds.
    std::vector<CaptionState> captionStates() override;

private:
    void insertToolOpen(int index);

    // The captions of the shown month, placed as MonthCaptionsPlace places them.
    void MonthCaptionsShow();
    // The year caption 200 twips after the month's end; both from the bar's right edge
    // where the year would pass it.
    void MonthCaptionsPlace();
    // The captions end near the bar's right edge (after a change of width).
    void pfrBAR_Resize();
    // The bar's width and the captions' places, as a placement of the captions leaves them.
    struct CaptionsPlace {
        double barWidth = -1;
        QRect month;
        QRect year;
        bool operator==(const CaptionsPlace&) const = default;
    };
    CaptionsPlace captionsPlaceNow();
    // Writes the shown page when it changed; false when the user chose to stay on it after
    // a failed write.
    bool MonthPageSave();
    // Shows the page of the month in the captions and refills the grid.
    void MonthPageLoad();
    void CalendarDaysFill();
    void TodayMarkPlace();
    // Places today's box again when it is shown (after a resize).
    void TodayMarkRefresh();
    // A new day since today's box was placed (midnight): the box moves to it, or shows or
    // hides as the month shown holds the day or not.
    void tmrTODAY_Timer();
    // Sizes the canvas and places the grid for the window's size.
    void CalendarGridLayout();

    tess::DrawingBoard m_board{tess::BoardKind::Calendar};
    tess::TodaySource m_today = tess::SystemToday();
    tess::DateTimeFormat m_format;
    tess::MonthModel m_month;
    QString m_monthCaption;
    QString m_yearCaption;
    // The year that prints widest around the one shown, and what it was measured for.
    QString m_widestYear;
    QString m_widestYearFor;
    QString m_pageColor = QStringLiteral("WHITE");
    // A page that could not be read; it is moved aside before its month is saved.
    QString m_unreadablePage;
    // As the captions were last placed: a layout places them again when the bar's width,
    // a caption's width or its place changed since.
    CaptionsPlace m_captionsPlaced;
    // The day today's box was last placed for.
    QDate m_markDay;
};
