#pragma once

#include <QDateTime>

#include <functional>

namespace tess {

// The time the program's clocks show: the local time.
QDateTime WallClockNow();
// Milliseconds since 1970-01-01 00:00 UTC.
qint64 WallClockMSecs();

// Tests set a clock of their own (milliseconds since the epoch); an empty function
// returns to the system clock.
void WallClockSet(std::function<qint64()> msecsSinceEpoch);

}  // namespace tess
