#pragma once

#include "theme/WidgetForm.h"
#include "widgets/time/CountdownSteps.h"

#include <array>

namespace tess {
class TextBox;
}

// The countdown timer widget (widget index 5): a duration in three fields hours : minutes :
// seconds on the body, counted down once a second; at zero the bell rings, message 4 shows
// over the widget, and the widget is Ready again with the stored duration. The bar's text
// buttons: " Start " / " Pause " / " Resume " and " Stop " / " Reset ".
//
// The fields are the state: each tick takes one second off them for every whole second
// since Start or Resume not yet taken (a monotonic clock that counts suspended time,
// platform/BootClock.h), so late or missing ticks are caught up; a field edited during a
// run counts on from what was typed. The duration as typed is kept in "ftim_IDX\Details"
// ("Timer-Interval-hrs", "-mins", "-secs"), written by the store step at load and whenever
// a field loses the focus. The tick runs only while counting; while the window is hidden it
// wakes only when the countdown would end.
class ftim_IDX : public tess::WidgetForm {
    Q_OBJECT
public:
    ftim_IDX();

    // Opacity, back colours, the buttons' bar font and colour, the fields' and separators'
    // panel font and colour, and the grip's colour.
    Q_INVOKABLE void ThemeElementsUpdate();

    tess::CountdownRun::State state() const { return m_run.state(); }

    void lblBTNSTART_Click();
    void lblBTNSTOP_Click();
    // The tick: the due one-second steps, and the end when one was due at 0:0:0.
    void tmrSTARTPLAY_Timer();
    // The store step: the fields' texts become the stored duration and show as numbers.
    void txtSUBHRS_LostFocus();

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_MouseDown(int button, int shift, double x, double y) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void WidgetLayout() override;
    std::vector<CaptionState> captionStates() override;
    void GripMouseDown(int button, int shift, double x, double y) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::array<tess::TextBox*, 3> fields();
    // The fields' font size: the one at which their digits are inked as high as the
    // design's face inks them at `points`, or the largest smaller one (in quarter points) at
    // which three fields holding two widest digits each, with the gaps between them, fit
    // `width` twips and a field fits `height` twips.
    double fieldFontFit(tess::TextBox* field, double points, double width, double height);
    // Gives a separator the size `points`, or the largest smaller one (in quarter points)
    // at which its colon's ink is no wider than the layout leaves it between two fields.
    void separatorFontFit(tess::Label* colon, double points);
    tess::CountdownTime fieldsRead();
    // Each field shows its value when its text differs.
    void fieldsShow(const tess::CountdownTime& time);
    // The fields show the stored duration again.
    void durationShow();
    void buttonsShow();
    // The tick's pace: every second while shown; hidden, one wake when the countdown ends.
    void tickPace();
    // The countdown ran out: the bell, message 4, then Ready with the stored duration.
    void countdownEnd();

    tess::CountdownRun m_run;
    // The duration as last typed, as stored.
    std::array<QString, 3> m_duration;
};
