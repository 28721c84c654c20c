#pragma once

#include "widgets/time/TimerCaptions.h"

#include <QString>
#include <QtGlobal>

namespace tess {

// The countdown's rules: its three fields as numbers, its one-second step with borrowing,
// and the run that tells how many steps are due.

struct CountdownTime {
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;

    bool isZero() const { return hours == 0 && minutes == 0 && seconds == 0; }
    // The seconds the steps take to reach 0:0:0 (each step takes one).
    qint64 totalSeconds() const { return hours * 3600 + minutes * 60 + seconds; }
    bool operator==(const CountdownTime&) const = default;
};

// The largest value a field counts with; above it, or below 0, or no number, counts as 0.
inline constexpr qint64 kCountdownFieldMax = 999999999;

// A field's text as the countdown counts it: read as a number ("." decimal), a fraction
// as its whole part.
qint64 CountdownFieldRead(const QString& text);
// A field's value as shown: in decimal, at least two digits ("5" shows "05").
QString CountdownFieldText(qint64 value);
// The three fields' texts as shown again ("5" -> "05", "ab" -> "00", "123" -> "123").
QString CountdownFieldShown(const QString& text);

// One second off: seconds at 0 become 60 and borrow a minute (minutes at 0 borrow an hour
// first, when there is one); minutes or seconds above 59 count down as they are. 0:0:0
// stays.
CountdownTime CountdownStep(CountdownTime time);

// `steps` one-second steps from `time`. Finished when a step was due at 0:0:0: the
// countdown has run out (the bell comes one step after 0:0:0 shows).
struct CountdownAdvance {
    CountdownTime time;
    bool finished = false;
};
CountdownAdvance CountdownAdvanceBy(CountdownTime time, qint64 steps);

// Whether the countdown runs, and how many of its steps are due. A run starts a fresh
// second at each start or resume; every whole second since then is one step.
class CountdownRun {
public:
    enum class State { Ready, Running, Paused, Ending };

    State state() const { return m_state; }
    // Start or Resume at `now` (milliseconds of a monotonic clock).
    void run(qint64 now);
    void pause();
    // Run out: the bell and the message come; buttons do nothing until ready().
    void end();
    void ready();
    // The steps due at `now` and not yet taken; from now on they count as taken.
    qint64 stepsDue(qint64 now);

    QString startCaption() const;
    QString stopCaption() const;

private:
    // The step of a run whose captions the buttons show.
    TimerStep step() const;

    State m_state = State::Ready;
    qint64 m_since = 0;
    qint64 m_taken = 0;
};

}  // namespace tess
