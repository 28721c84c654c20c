// The dashboard's Home pane: the live clock and date in the clock widget's styles, the
// weather settings glyph, the links and the social pages.
#include "dashboard/mdb_IDX.h"

#include "core/ClockText.h"
#include "core/ProgramValues.h"
#include "core/WindowBehaviour.h"
#include "core/mlib_FIL.h"
#include "dashboard/DashboardLayout.h"
#include "dashboard/SocialPages.h"
#include "forms/LabelFit.h"
#include "forms/WallClock.h"

#include <QEvent>

#include <algorithm>

using namespace tess;


// Writes a label's caption only when it changes, so a tick repaints only what changed.
void mdb_IDX::captionSet(const QString& label, const QString& text)
{
    // A label that does not exist is skipped; equal text leaves the caption untouched.
    if (auto* l = findControl<Label>(label); l && l->Caption() != text)
        l->setCaption(text);
}

// The clock follows the wall clock: it wakes when the second changes (the minute when
// no seconds are shown), at once when the dashboard is shown or a setting changed, and
// not at all while the dashboard is hidden.
void mdb_IDX::tmrWIDGETS_Timer()
{
    const ClockStyle& style = m_clockStyle.get();
    // Rescheduled on each tick: a 1000 ms step with seconds shown, 60000 ms without.
    if (auto* timer = findControl<Timer>(QStringLiteral("tmrWIDGETS")))
        timer->followClock(style.secondsShown ? 1000 : 60000);
    const ClockTexts texts = ClockTextsGet(WallClockNow(), style, m_dateFormat);
    captionSet(QStringLiteral("lblPANECLOCK"), texts.time);
    captionSet(QStringLiteral("lblSECS"), texts.seconds);
    captionSet(QStringLiteral("lblSTYLE"), texts.designator);
    // In the modern style the seconds and AM/PM labels are shown or hidden per setting; when
    // either changes, ClockPlace refits the time to the new room beside it.
    if (style.modern) {
        bool shownChanged = false;
        if (Control* seconds = findControl(QStringLiteral("lblSECS")); seconds && seconds->Visible() != style.secondsShown) {
            seconds->setVisible(style.secondsShown);
            shownChanged = true;
        }
        if (Control* mark = findControl(QStringLiteral("lblSTYLE")); mark && mark->Visible() != style.designatorShown) {
            mark->setVisible(style.designatorShown);
            shownChanged = true;
        }
        if (shownChanged)
            ClockPlace();
    }
    // The tag is set before the caption is written, and only for a custom date.
    if (Control* date = findControl(QStringLiteral("lblBARDATE")); date && !style.systemDate)
        date->setTag(style.customDate);
    captionSet(QStringLiteral("lblBARDATE"), texts.date);
}

namespace {

// Where the clock's texts end in the Home pane: the right edge of the time, or of the
// seconds or AM/PM mark beside it when shown.
double clockRight(Form* dashboard)
{
    // Stays 0 when none of the three labels is visible.
    double right = 0;
    for (const char* name : {"lblPANECLOCK", "lblSECS", "lblSTYLE"})
        if (Control* text = dashboard->findControl(QString::fromLatin1(name)); text && text->Visible())
            right = std::max(right, text->Left() + text->Width());
    return right;
}

}  // namespace

void mdb_IDX::WeatherLinePlace()
{
    auto* line = findControl<Label>(QStringLiteral("lblNUMBERDESC"));
    Control* pane = findControl(QStringLiteral("pfrHOME"));
    if (!line || !pane)
        return;
    const double right = pane->Width() - DashboardDesign::WeatherLineRightMargin;
    // The line may start as far left as the clock's right edge plus the gap, but never further
    // right than WeatherLineLeft.
    const double least = std::min(DashboardDesign::WeatherLineLeft, clockRight(this) + DashboardDesign::ClockMarksGap);
    LabelFontFit(line, DashboardDesign::WeatherLinePoints, right - least);
    // The line hugs the right margin when it fits: with right at 7000 and a fitted width of 2000
    // it sits at 5000, clipped down to WeatherLineLeft and up to `least`.
    const double left = std::max(least, std::min(DashboardDesign::WeatherLineLeft, right - line->Width()));
    if (line->Left() != left)
        line->setLeft(left);
}

void mdb_IDX::ClockPlace()
{
    auto* time = findControl<Label>(QStringLiteral("lblPANECLOCK"));
    Control* seconds = findControl(QStringLiteral("lblSECS"));
    Control* mark = findControl(QStringLiteral("lblSTYLE"));
    if (!time || !seconds || !mark)
        return;
    const double beside = std::max(seconds->Visible() ? seconds->Width() : 0.0, mark->Visible() ? mark->Width() : 0.0);
    // Room for the time runs from ClockLeft to a gap before WeatherLineLeft, less another gap and
    // the wider of the shown marks.
    const double room = DashboardDesign::WeatherLineLeft - DashboardDesign::ClockMarksGap - DashboardDesign::ClockLeft
                        - (beside > 0 ? DashboardDesign::ClockMarksGap + beside : 0.0);
    LabelFontFit(time, DashboardDesign::ClockPoints, room);
    // Both marks go one gap after the time's fitted right edge, whether shown or not.
    const double left = time->Left() + time->Width() + DashboardDesign::ClockMarksGap;
    for (Control* text : {seconds, mark})
        if (text->Left() != left)
            text->setLeft(left);
    // Moving the clock changes clockRight, so the weather line is placed again.
    WeatherLinePlace();
}

void mdb_IDX::TemperaturePlace()
{
    auto* number = findControl<Label>(QStringLiteral("lblNUMBER"));
    Control* glyph = findControl(QStringLiteral("lblWEATHER"));
    Control* pane = findControl(QStringLiteral("pfrHOME"));
    if (!number || !glyph || !pane)
        return;
    const double right = pane->Width() - DashboardDesign::WeatherLineRightMargin;
    // The temperature never starts left of the glyph's right edge plus the gap.
    const double least = glyph->Left() + glyph->Width() + DashboardDesign::TemperatureGlyphGap;
    LabelFontFit(number, DashboardDesign::TemperaturePoints, right - least);
    const double left = std::max(least, std::min(DashboardDesign::TemperatureLeft, right - number->Width()));
    if (number->Left() != left)
        number->setLeft(left);
}

bool mdb_IDX::eventFilter(QObject* watched, QEvent* event)
{
    // A resize of any watched label re-runs the placement it takes part in.
    if (event->type() == QEvent::Resize) {
        if (watched == findControl(QStringLiteral("lblNUMBERDESC")))
            WeatherLinePlace();
        else if (watched == findControl(QStringLiteral("lblPANECLOCK")) || watched == findControl(QStringLiteral("lblSECS"))
                 || watched == findControl(QStringLiteral("lblSTYLE")))
            ClockPlace();
        else if (watched == findControl(QStringLiteral("lblNUMBER")) || watched == findControl(QStringLiteral("lblWEATHER")))
            TemperaturePlace();
    }
    // The event always goes on to the base filter; none is consumed here.
    return Form::eventFilter(watched, event);
}

void mdb_IDX::lablSETTINGS_Click(int index)
{
    // Index 1 opens the weather settings, index 0 falc_SET; any other index does nothing.
    const char* dialogName = index == 1 ? "fwth_SET" : index == 0 ? "falc_SET" : nullptr;
    if (dialogName)
        if (Form* dialog = Form::byName(QString::fromLatin1(dialogName)))
            dialog->Show(Modal, this);
}

void mdb_IDX::imgSOCIAL_Click(int index)
{
    // An image index with no page opens nothing.
    if (const std::optional<SocialPage> page = SocialPageOfImage(index))
        WebLinkOpen(QString::number(winId()), QString(), SocialPageAddress(*page));
}

// The position and button arguments are ignored.
void mdb_IDX::HandOver(int, int, double, double) { HandCursorSet(); }
