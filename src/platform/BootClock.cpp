/*
 * Gives boot-clock milliseconds, falling back to the monotonic clock when that call fails, unless
 * a test clock is set.
 */
#include "platform/BootClock.h"

#include <ctime>

namespace tess {
namespace {

std::function<qint64()>& testClock()
{
    static std::function<qint64()> clock;
    return clock;
}

}  // namespace

qint64 BootClockMs()
{
    if (const auto& clock = testClock())
        return clock();
    timespec t{};
    if (clock_gettime(CLOCK_BOOTTIME, &t) != 0)
        clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void BootClockSet(std::function<qint64()> milliseconds) { testClock() = std::move(milliseconds); }

}  // namespace tess
