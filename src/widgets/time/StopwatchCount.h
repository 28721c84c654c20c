#pragma once

#include "widgets/time/TimerCaptions.h"

#include <QString>
#include <QtGlobal>

namespace tess {

// The stopwatch's count: Ready at 0, Running from a moment of a monotonic clock, Paused
// with the time run so far. Times are milliseconds of that clock (platform/BootClock.h);
// the shown value is worked out from it, never from how many ticks arrived.
class StopwatchCount {
public:
    // The steps of its run name the states.
    using State = TimerStep;

    State state() const { return m_state; }
    // Milliseconds run at `now`: what was run before the last pause plus the time since
    // the last start or resume.
    qint64 elapsed(qint64 now) const;

    // The left button: Ready or Paused starts counting (on from the shown value), Running
    // pauses, keeping the time run to the millisecond.
    void startPress(qint64 now);
    // The right button: Ready or Paused goes back to Ready at 0; Running (where the button
    // is hidden) changes nothing.
    void stopPress();

    // The buttons' captions in the current state, and whether the right one shows.
    QString startCaption() const;
    QString stopCaption() const;
    bool stopVisible() const { return m_state != State::Running; }

private:
    State m_state = State::Ready;
    qint64 m_before = 0;   // run before the current start
    qint64 m_since = 0;    // the clock at the current start
};

// The elapsed time as the stopwatch prints it, truncated to tenths of a second:
// "mm:ss.ff", the minutes at least two digits and without limit, ff in sixtieths of a
// second moving in steps of 6 (one tenth). A negative time prints as 0.
QString StopwatchText(qint64 milliseconds);

}  // namespace tess
