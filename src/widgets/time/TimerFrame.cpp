/*
 * Builds and places the frame that the stopwatch and the countdown share. TimerFrameDesign
 * supplies the controls and TimerFrameCaptionStates the caption set for each run step.
 * TimerFramePlace computes a TimerFrameLayout from the window's inner size and the start button's
 * width, then moves the named controls there. Controls are looked up by name, and any the window
 * lacks are skipped.
 */
#include "widgets/time/TimerFrame.h"

#include "forms/Form.h"
#include "theme/WidgetForm.h"
#include "widgets/time/TimerCaptions.h"

namespace tess {

TimerFrameLayout TimerFrameCompute(QSizeF inner, double startWidth, double gap)
{
    TimerFrameLayout l;
    const double width = inner.width(), height = inner.height();
    const double barHeight = height / 5;
    l.bar = QRectF(0, 0, width, barHeight);
    // The body stops 30 twips short of the window's bottom, leaving that strip of the window's own
    // surface.
    l.body = QRectF(0, barHeight, width, height - barHeight - 30);
    l.grip = QPointF(l.body.width() - TimerFrameLayout::GripSize + 45,
                     l.body.height() - TimerFrameLayout::GripSize + 45);
    l.shadowLineY = barHeight - 15;
    l.lightLineY = barHeight + 777;
    // Example: width 4000, start button 900, gap 240: (4000 - 1800 - 240) / 2 = 980, so the stop
    // button goes at 980 + 900 + 240 = 2120.
    l.startLeft = (l.body.width() - 2 * startWidth - gap) / 2;
    l.stopLeft = l.startLeft + startWidth + gap;
    return l;
}

std::vector<Form::CaptionState> TimerFrameCaptionStates(const QString& start, const QString& stop)
{
    std::vector<Form::CaptionState> states;
    // One state per step, in the order of kTimerSteps: Ready, Running, Paused.
    for (const TimerStep step : kTimerSteps)
        states.push_back({{start, TimerStartCaption(step)}, {stop, TimerStopCaption(step)}});
    return states;
}

DesignTable TimerFrameDesign(const QString& caption, const QString& start, const QString& stop)
{
    // The grip from the nested frame design is resized to 375 square with a Marlett font, and is
    // added after the buttons and the timer.
    auto [d, grip] = WidgetFrameDesignNested(caption, kWidgetSizeSmall);
    grip.width = grip.height = TimerFrameLayout::GripSize;
    grip.font = FontDesign{"Marlett", 12};
    auto& c = d.controls;
    c.push_back({.kind = Kind::Shape, .name = "shpTBPANEL", .container = "pfrBAR", .backStyle = 1,
                 .visible = false});
    const FontDesign buttonFont{"Tahoma", TimerFrameLayout::ButtonFontSize};
    // The buttons are reached by Tab after the widget's own controls (tab places from
    // kButtonsTabIndex on).
    c.push_back({.kind = Kind::Label, .name = start, .container = "pfrBAR", .left = 1620,
                 .top = TimerFrameLayout::ButtonTop, .caption = " Start ", .font = buttonFont, .backStyle = 0,
                 .autoSize = true, .tabIndex = kButtonsTabIndex, .tabStop = true});
    c.push_back({.kind = Kind::Label, .name = stop, .container = "pfrBAR", .left = 2760,
                 .top = TimerFrameLayout::ButtonTop, .caption = " Stop ", .font = buttonFont, .backStyle = 0,
                 .autoSize = true, .tabIndex = kButtonsTabIndex + 1, .tabStop = true});
    // tmrPANEL starts disabled with a 100 ms interval.
    c.push_back({.kind = Kind::Timer, .name = "tmrPANEL", .container = "pfrBAR", .enabled = false, .interval = 100});
    c.push_back(grip);
    return d;
}

void SizedPlace(Control* control, const QRectF& to)
{
    if (!control)
        return;
    // Both sides must be at least 1 twip for the size to change; otherwise only the position
    // moves.
    if (to.width() >= 1 && to.height() >= 1)
        control->Move(to.left(), to.top(), to.width(), to.height());
    else
        control->Move(to.left(), to.top());
}

void TimerFramePlace(Form* widget, const QString& start, const QString& stop, double gap)
{
    auto* startButton = widget->findControl(start);
    auto* stopButton = widget->findControl(stop);
    const TimerFrameLayout l = TimerFrameCompute(QSizeF(widget->ScaleWidth(), widget->ScaleHeight()),
                                                 startButton ? startButton->Width() : 0, gap);
    SizedPlace(widget->findControl(QStringLiteral("pfrBAR")), l.bar);
    SizedPlace(widget->findControl(QStringLiteral("pfrPANEL")), l.body);
    if (auto* grip = widget->findControl(QStringLiteral("lblSTRETCH")))
        grip->Move(l.grip.x(), l.grip.y());
    if (auto* shadow = widget->findControl<Line>(QStringLiteral("lneSHAD")))
        shadow->setPoints(0, l.shadowLineY, l.bar.width() + 15000, l.shadowLineY);
    if (auto* light = widget->findControl<Line>(QStringLiteral("lneLIGHT")))
        light->setPoints(0, l.lightLineY, l.bar.width() + 15000, l.lightLineY);
    if (startButton)
        startButton->setLeft(l.startLeft);
    if (stopButton)
        stopButton->setLeft(l.stopLeft);
}

}  // namespace tess
