/*
 * Keeps the stopwatch's elapsed time as the time run before the current start plus the monotonic
 * time since that start, and formats it as minutes, seconds and sixtieths.
 */
#include "widgets/time/StopwatchCount.h"

#include <algorithm>
#include <cstdio>

namespace tess {

qint64 StopwatchCount::elapsed(qint64 now) const
{
    if (m_state != State::Running)
        return m_before;
    return m_before + std::max<qint64>(0, now - m_since);
}

void StopwatchCount::startPress(qint64 now)
{
    if (m_state == State::Running) {
        // elapsed is read while the state is still Running, so the current stretch is folded into
        // m_before.
        m_before = elapsed(now);
        m_state = State::Paused;
        return;
    }
    // Ready and Paused both continue from m_before, which stopPress has set to 0 in Ready.
    m_since = now;
    m_state = State::Running;
}

void StopwatchCount::stopPress()
{
    if (m_state == State::Running)
        return;
    m_state = State::Ready;
    m_before = 0;
}

QString StopwatchCount::startCaption() const { return TimerStartCaption(m_state); }
QString StopwatchCount::stopCaption() const { return TimerStopCaption(m_state); }

QString StopwatchText(qint64 milliseconds)
{
    const qint64 tenths = std::max<qint64>(0, milliseconds) / 100;
    char text[32];
    // Example: 83456 ms is 834 tenths: 834 / 600 = 1, 834 / 10 % 60 = 23, 4 * 6 = 24, giving
    // "01:23.24".
    const int n = std::snprintf(text, sizeof text, "%02lld:%02lld.%02lld", tenths / 600, tenths / 10 % 60,
                                tenths % 10 * 6);
    return QString::fromLatin1(text, n);
}

}  // namespace tess
