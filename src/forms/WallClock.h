#pragma once

#include <QDateTime>

#include <functional>

namespace tess {

// The time the program's clocks show and their timers wake by.
//
// WallClockNow() is the local time. It reads the system clock and adds the local offset
// from UTC, which is looked up again only when the minute changes (offsets change on
// whole minutes), so a clock tick does not look at the time-zone files every time.
QDateTime WallClockNow();
// Milliseconds since 1970-01-01 00:00 UTC.
qint64 WallClockMSecs();

// Tests set a clock of their own (milliseconds since the epoch); an empty function
// returns to the system clock.
void WallClockSet(std::function<qint64()> msecsSinceEpoch);

}  // namespace tess
