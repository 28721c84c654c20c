#pragma once

#include "forms/DesignTable.h"
#include "forms/Form.h"

#include <QRectF>
#include <QSizeF>

namespace tess {

class Control;

// The frame the stopwatch and the countdown timer share: the bar across the top fifth with
// two text buttons (start and stop) side by side in its middle, the body below it down to
// a 30-twip strip of the window's own surface (which resizes the window), the grip
// overhanging the body's corner and the two edge lines. Twips throughout.
struct TimerFrameLayout {
    static constexpr double GripSize = 375;
    static constexpr double ButtonTop = 90;
    static constexpr double ButtonFontSize = 12;

    QRectF bar;
    QRectF body;
    QPointF grip;
    double shadowLineY = 0;   // the bar's bottom row of pixels
    double lightLineY = 0;    // below the bar's visible area
    double startLeft = 0;
    double stopLeft = 0;
};

// The frame at an inner size; the start button `startWidth` wide, the buttons `gap` apart
// and centred as if both were as wide as the start button.
TimerFrameLayout TimerFrameCompute(QSizeF inner, double startWidth, double gap);

// The tab place of the start button (the stop button's is the next): above any of the
// widget's own controls.
inline constexpr int kButtonsTabIndex = 100;

// The design of the frame with the two bar buttons (captions " Start " and " Stop "), the
// buttons' hover box shpTBPANEL and its leave timer tmrPANEL (kTimerFrameHoverRole names
// them for WidgetForm::BarButtonsConnect); the widget adds its own. The
// buttons size themselves to their captions, so every caption they take (" Resume ",
// " Reset ") shows whole in any bar font.
DesignTable TimerFrameDesign(const QString& caption, const QString& start, const QString& stop);
inline const QString kTimerFrameHoverRole = QStringLiteral("PANEL");

// The captions the bar buttons `start` and `stop` take at each step of a run, as the
// window's caption states.
std::vector<Form::CaptionState> TimerFrameCaptionStates(const QString& start, const QString& stop);

// Places a control; a size below 1 twip (a window shrunk to nothing) leaves its size as it was.
void SizedPlace(Control* control, const QRectF& to);

// Places the frame and the bar buttons of a window made from TimerFrameDesign. A size below
// 1 twip (a window shrunk to nothing) leaves that control's size as it was.
void TimerFramePlace(Form* widget, const QString& start, const QString& stop, double gap);

}  // namespace tess
