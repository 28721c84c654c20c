// The calendar window's months: the date strip's steps, the month pages written when they
// changed and read when shown, the day grid laid out and filled, and today's box.
#include "widgets/drawing/fcln_IDX.h"

#include "core/MessageTable.h"
#include "core/mlib_FIL.h"
#include "core/mlib_MSG.h"
#include "forms/BusyPointer.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"
#include "theme/ThemeSettings.h"
#include "widgets/drawing/CalendarGrid.h"
#include "widgets/drawing/CalendarPage.h"

#include <QFileInfo>

using namespace tess;

QString fcln_IDX::PagePath() const
{
    return CalendarPagePath(ProgramFolder::path(), m_yearCaption, m_monthCaption, m_pageColor);
}

void fcln_IDX::lablDATE_Click(int index)
{
    if (index < 0 || index > 4)
        return;
    const auto step = MonthStep(index);
    // Past year 1 or 9999 the strip does nothing, not even save.
    if (!m_month.canStep(step))
        return;
    if (!MonthPageSave())
        return;
    m_month.step(step);
    MonthCaptionsShow();
    MonthPageLoad();
    setblnPAGEDIRTY(false);
    // The window's size and theme are as they were: the grid is laid out again and today's
    // box placed, without painting the bar and the panel anew.
    WidgetLayout();
    TodayMarkRefresh();
}

void fcln_IDX::MonthCaptionsShow()
{
    m_monthCaption = m_month.monthCaption(m_format);
    m_yearCaption = m_month.yearCaption(m_format);
    auto* month = findControl<Label>(QStringLiteral("lttllMONTH"));
    auto* year = findControl<Label>(QStringLiteral("lttlYEAR"));
    if (!month || !year)
        return;
    month->setCaption(m_monthCaption);
    year->setCaption(m_yearCaption);
    year->setTag(QString::number(m_month.shown().month()));
    MonthCaptionsPlace();
}

void fcln_IDX::MonthCaptionsPlace()
{
    auto* month = findControl<Label>(QStringLiteral("lttllMONTH"));
    auto* year = findControl<Label>(QStringLiteral("lttlYEAR"));
    if (!month || !year)
        return;
    year->setLeft(month->Left() + month->Width() + CalendarMeasures::MonthYearStepGap);
    // A longer month name would push the year past the bar's edge, and a month kept left of
    // where a resize would place it could reach the arrows the window's least size keeps
    // clear: then both are placed from the right edge, as a resize of the bar places them.
    const auto* bar = findControl<Control>(QStringLiteral("pfrBAR"));
    if (bar
        && (year->Left() + year->Width() > bar->Width() - CalendarMeasures::YearRightGap
            || month->Left() < CalendarCaptionsPlace(bar->Width(), month->Width(), year->Width()).monthLeft))
        pfrBAR_Resize();
    else
        m_captionsPlaced = captionsPlaceNow();
}

bool fcln_IDX::MonthPageSave()
{
    PictureBox* canvas = board().board();
    if (!blnPAGEDIRTY() || !canvas)
        return true;
    const QString path = PagePath();
    // The folder is made at start; one removed since is made again rather than lose the page.
    FolderCreate(QFileInfo(path).path());
    for (;;) {
        // A page that could not be read is moved aside before its month is written again.
        CalendarPageWrite write{true, {}};
        if (m_unreadablePage == path)
            write = CalendarPageMoveAside(path);
        if (write.ok) {
            m_unreadablePage.clear();
            write = CalendarPageSave(path, canvas->image());
        }
        if (write.ok) {
            setblnPAGEDIRTY(false);
            return true;
        }
        MessageShow(kInformationFileWriteFailed, FileProblemDetail(path, write.reason), this);
        switch (MessageAsk(2, this, QFileInfo(path).fileName())) {
        case kAnswerYes:
            continue;
        case kAnswerNo:
            setblnPAGEDIRTY(false);
            return true;
        default:
            return false;
        }
    }
}

void fcln_IDX::MonthPageLoad()
{
    PictureBox* canvas = board().board();
    if (!canvas)
        return;
    canvas->setVisible(false);
    const QString path = PagePath();
    const CalendarPageRead read = CalendarPageLoad(path);
    canvas->setPicture(read.status == CalendarPageRead::Loaded ? read.image : QImage());
    CalendarDaysFill();
    canvas->setVisible(true);
    if (read.status == CalendarPageRead::Unreadable) {
        m_unreadablePage = path;
        MessageShow(kInformationFileReadFailed, FileProblemDetail(path, read.reason), this);
    }
}

void fcln_IDX::CalendarDaysFill()
{
    BusyPointer::setBusy();
    CalendarDaysShow(this, m_month.grid());
    TodayMarkPlace();
    BusyPointer::setDefault();
}

void fcln_IDX::TodayMarkPlace()
{
    m_markDay = m_today();
    CalendarTodayShow(this, m_month.todayCell(m_markDay, m_format), ThemeSettings.PanelColor);
}

void fcln_IDX::TodayMarkRefresh()
{
    if (CalendarTodayCell(this))
        TodayMarkPlace();
}

void fcln_IDX::tmrTODAY_Timer()
{
    if (m_today() != m_markDay)
        TodayMarkPlace();
}

void fcln_IDX::CalendarGridLayout()
{
    PictureBox* canvas = board().board();
    if (!canvas)
        return;
    const double tx = Twips::perPixelX(), ty = Twips::perPixelY();
    const tess::CalendarGridLayout g = CalendarGridLayoutCompute(ScaleWidth(), ScaleHeight(), tx, ty, canvas->Height());
    canvas->setVisible(false);
    canvas->Move(0, CalendarMeasures::BarHeight, ScaleWidth(), g.canvasHeight);
    CalendarGridPlace(this, g, tx, ty);
    canvas->setVisible(true);
}
