#pragma once

#include <QtGlobal>

#include <functional>

namespace tess {

// Milliseconds of a monotonic clock that keeps counting while the machine is suspended
// (Linux CLOCK_BOOTTIME), from an arbitrary start. What a stopwatch or a countdown shows
// is worked out from it, so a late or missed timer tick, a blocked event loop or a
// suspend never makes them run slow.
qint64 BootClockMs();

// Tests set a clock of their own; an empty function returns to the system's.
void BootClockSet(std::function<qint64()> milliseconds);

}  // namespace tess
