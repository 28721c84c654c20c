// The dashboard's Home pane: the live clock and date in the clock widget's styles, the
// weather settings glyph, the links and the social pages.
#include "dashboard/mdb_IDX.h"

#include "core/ClockText.h"
#include "core/ProgramValues.h"
#include "core/WindowBehaviour.h"
#include "core/mlib_FIL.h"
#include "dashboard/SocialPages.h"

using namespace tess;


// Writes a label's caption only when it changes, so the 18 ticks a second repaint
// nothing while the texts stay.
void mdb_IDX::captionSet(const QString& label, const QString& text)
{
    if (auto* l = findControl<Label>(label); l && l->Caption() != text)
        l->setCaption(text);
}

void mdb_IDX::tmrWIDGETS_Timer()
{
    // The style is read on every tick (from the settings held in memory), so a change in
    // the clock's settings shows at the next tick.
    const ClockStyle style = ClockStyleRead();
    const ClockTexts texts = ClockTextsGet(QDateTime::currentDateTime(), style, m_dateFormat);
    captionSet(QStringLiteral("lblPANECLOCK"), texts.time);
    captionSet(QStringLiteral("lblSECS"), texts.seconds);
    captionSet(QStringLiteral("lblSTYLE"), texts.designator);
    if (style.modern) {
        if (Control* seconds = findControl(QStringLiteral("lblSECS")); seconds && seconds->Visible() != style.secondsShown)
            seconds->setVisible(style.secondsShown);
        if (Control* mark = findControl(QStringLiteral("lblSTYLE")); mark && mark->Visible() != style.designatorShown)
            mark->setVisible(style.designatorShown);
    }
    if (Control* date = findControl(QStringLiteral("lblBARDATE")); date && !style.systemDate)
        date->setTag(style.customDate);
    captionSet(QStringLiteral("lblBARDATE"), texts.date);
}

void mdb_IDX::lablSETTINGS_Click(int index)
{
    const char* dialogName = index == 1 ? "fwth_SET" : index == 0 ? "falc_SET" : nullptr;
    if (dialogName)
        if (Form* dialog = Form::byName(QString::fromLatin1(dialogName)))
            dialog->Show(Modal, this);
}

void mdb_IDX::imgSOCIAL_Click(int index)
{
    if (const std::optional<SocialPage> page = SocialPageOfImage(index))
        WebLinkOpen(QString::number(winId()), QString(), SocialPageAddress(*page));
}

void mdb_IDX::HandOver(int, int, double, double) { HandCursorSet(); }
