#include "forms/WallClock.h"

namespace tess {
namespace {

std::function<qint64()>& testClock()
{
    static std::function<qint64()> clock;
    return clock;
}

}  // namespace

qint64 WallClockMSecs() { return testClock() ? testClock()() : QDateTime::currentMSecsSinceEpoch(); }

QDateTime WallClockNow() { return QDateTime::fromMSecsSinceEpoch(WallClockMSecs(), Qt::LocalTime); }

void WallClockSet(std::function<qint64()> msecsSinceEpoch) { testClock() = std::move(msecsSinceEpoch); }

}  // namespace tess
