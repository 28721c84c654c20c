/*
 * Reads the system clock or a test clock, and keeps the local UTC offset looked up for the current
 * minute.
 */
#include "forms/WallClock.h"

namespace tess {

namespace {

std::function<qint64()> g_clock;
qint64 g_offsetMinute = std::numeric_limits<qint64>::min();
int g_offsetSeconds = 0;

}  // namespace

qint64 WallClockMSecs() { return g_clock ? g_clock() : QDateTime::currentMSecsSinceEpoch(); }

QDateTime WallClockNow()
{
    const qint64 msecs = WallClockMSecs();
    // Floor division, so -1 ms falls in minute -1, not 0.
    const qint64 minute = msecs >= 0 ? msecs / 60000 : (msecs - 59999) / 60000;
    if (minute != g_offsetMinute) {
        g_offsetSeconds = QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime).offsetFromUtc();
        g_offsetMinute = minute;
    }
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, g_offsetSeconds);
}

void WallClockSet(std::function<qint64()> msecsSinceEpoch)
{
    g_clock = std::move(msecsSinceEpoch);
    // Resetting the minute makes the next WallClockNow look the offset up again.
    g_offsetMinute = std::numeric_limits<qint64>::min();
}

}  // namespace tess
