/*
 * Implements the countdown's arithmetic: reading and showing the fields, one-second steps with
 * borrowing, and jumping many steps at once. CountdownRun turns monotonic-clock milliseconds into
 * due steps. It counts whole seconds since the last start or resume and remembers how many it has
 * handed out, so each step is returned once, however often stepsDue is polled.
 */
#include "widgets/time/CountdownSteps.h"

#include "core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tess {

qint64 CountdownFieldRead(const QString& text)
{
    const std::optional<double> number = NumberRead(text);
    // No number, NaN and infinities all count as 0.
    if (!number || !std::isfinite(*number))
        return 0;
    // "12.9" counts as 12; "-0.5" truncates to -0, which passes the range check and gives 0.
    const double whole = std::trunc(*number);
    if (whole < 0 || whole > double(kCountdownFieldMax))
        return 0;
    return qint64(whole);
}

QString CountdownFieldText(qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0')); }

QString CountdownFieldShown(const QString& text) { return CountdownFieldText(CountdownFieldRead(text)); }

CountdownTime CountdownStep(CountdownTime t)
{
    if (t.isZero())
        return t;
    // Since 0:0:0 returned above, a zero seconds field here always has a minute or an hour to
    // borrow. Example: 1:00:00 becomes 0:60:60 before the decrements, then 0:59:59.
    if (t.seconds == 0) {
        t.seconds = 60;
        if (t.minutes == 0 && t.hours > 0) {
            t.minutes = 60;
            --t.hours;
        }
        if (t.minutes > 0)
            --t.minutes;
    }
    --t.seconds;
    return t;
}

CountdownAdvance CountdownAdvanceBy(CountdownTime time, qint64 steps)
{
    // Every step takes exactly one second off the total, so beyond the total the result
    // is known without stepping.
    const qint64 total = time.totalSeconds();
    // A negative step count fails both checks, runs no loop and returns the time unchanged. A
    // count equal to the total reaches 0:0:0 without finishing.
    if (steps > total)
        return {CountdownTime{}, true};
    if (steps == total)
        return {CountdownTime{}, false};
    for (qint64 i = 0; i < steps; ++i)
        time = CountdownStep(time);
    return {time, false};
}

void CountdownRun::run(qint64 now)
{
    m_state = State::Running;
    m_since = now;
    m_taken = 0;
}

void CountdownRun::pause() { m_state = State::Paused; }
void CountdownRun::end() { m_state = State::Ending; }
void CountdownRun::ready() { m_state = State::Ready; }

qint64 CountdownRun::stepsDue(qint64 now)
{
    if (m_state != State::Running)
        return 0;
    // A `now` before the start counts as 0; the integer division makes 999 ms zero steps and 1000
    // ms one step.
    const qint64 due = std::max<qint64>(0, now - m_since) / 1000;
    const qint64 steps = std::max<qint64>(0, due - m_taken);
    // m_taken never decreases, so steps already returned are not returned again if the clock reads
    // earlier.
    m_taken = std::max(m_taken, due);
    return steps;
}

TimerStep CountdownRun::step() const
{
    // While the bell rings and the message shows, the captions stay those of the run.
    switch (m_state) {
    case State::Running:
    // Ending keeps the running captions while the bell and message are shown.
    case State::Ending: return TimerStep::Running;
    case State::Paused: return TimerStep::Paused;
    case State::Ready: break;
    }
    return TimerStep::Ready;
}

QString CountdownRun::startCaption() const { return TimerStartCaption(step()); }
QString CountdownRun::stopCaption() const { return TimerStopCaption(step()); }

}  // namespace tess
