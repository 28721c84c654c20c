#pragma once

#include "theme/WidgetForm.h"
#include "widgets/time/CharGlyphs.h"
#include "widgets/time/StopwatchCount.h"

#include <QImage>
#include <QRect>

// The stopwatch widget (widget index 4): the elapsed time printed large in the middle of
// the body as mm:ss.ff, with two text buttons on the bar: " Start " / " Pause " /
// " Resume " and " Stop " / " Reset " (hidden while running). The time comes from a
// monotonic clock that counts suspended time too (platform/BootClock.h); a 100 ms tick runs
// only while the stopwatch runs, and repaints only the text's rectangle over the body's
// gradient, which is kept from the last whole drawing (theming, a resize). Nothing is kept across runs but the
// placement.
class fstw_IDX : public tess::WidgetForm {
    Q_OBJECT
public:
    fstw_IDX();

    // Opacity, back colour, the grip's colour, the buttons' bar font and colour, the body's
    // panel font and colour; then the time is printed in them.
    Q_INVOKABLE void ThemeElementsUpdate();

    const tess::StopwatchCount& count() const { return m_count; }
    // The text printed on the body now.
    QString shownText() const { return m_shown; }

    void lblSTART_Click();
    void lblSTOP_Click();
    // The tick: prints the elapsed time when its text changed.
    void tmrSTOPWATCH_Timer();

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_MouseDown(int button, int shift, double x, double y) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void WidgetLayout() override;
    std::vector<CaptionState> captionStates() override;
    void GripMouseDown(int button, int shift, double x, double y) override;
    // The tick runs only while the stopwatch runs and shows; shown again, it shows the
    // time at once.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Sizes the body's font to the body, draws its gradient and prints the time: the body
    // drawn whole.
    void StopwatchDraw();
    // The body shows its gradient alone, kept for the ticks to print over.
    void gradientKeep(tess::PictureBox* body);
    // The width of the widest time in the glyphs' font.
    qreal timeWidth();
    // The largest font size, from the body's down in quarter points, at which every time
    // fits the body.
    double timeFontFit(tess::PictureBox* body);
    // Prints the time over the kept gradient from its first changed character on; returns
    // the pixels of the body that changed.
    QRect textPrint(const QString& text);
    // Prints the time and repaints what changed at the next pass of the event loop.
    void textShow(const QString& text);
    void buttonsShow();

    tess::StopwatchCount m_count;
    QImage m_gradient;   // the body's gradient, without the time
    QRect m_textRect;    // pixels of the body the printed time covers
    tess::CharGlyphs m_glyphs;
    QString m_shown;
};
