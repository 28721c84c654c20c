#include "dashboard/AlarmDue.h"

#include <QDateTime>

namespace tess {
namespace {

constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;

qint64 floorTo(qint64 value, qint64 step)
{
    qint64 q = value / step;
    if (value % step < 0)
        --q;
    return q * step;
}

}  // namespace

AlarmDue::AlarmDue(qint64 nowMs, QTimeZone zone) : m_zone(std::move(zone)) { restart(nowMs); }

void AlarmDue::restart(qint64 nowMs) { m_lastCheck = floorTo(nowMs, 1000) - 1; }

qint64 AlarmDue::wallMs(qint64 utcMs) const
{
    const QDateTime at = m_zone.isValid() ? QDateTime::fromMSecsSinceEpoch(utcMs, m_zone)
                                          : QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime);
    return utcMs + qint64(at.offsetFromUtc()) * 1000;
}

std::vector<int> AlarmDue::pass(const Presets& presets, qint64 nowMs)
{
    std::vector<int> due;
    const qint64 last = m_lastCheck;
    m_lastCheck = nowMs;
    if (nowMs <= last)
        return due;  // the clock went back: the last check follows it

    bool anyOn = false;
    for (const Preset& p : presets)
        anyOn = anyOn || p.on;
    if (!anyOn)
        return due;

    const qint64 wallNow = wallMs(nowMs);
    const qint64 wallFrom = wallMs(std::max(last, nowMs - kCatchUpMs));
    if (wallNow <= wallFrom)
        return due;  // the wall clock went back (the clocks changed to winter time)

    const qint64 today = floorTo(wallNow, kDayMs);
    for (int i = 0; i < kAlarmPresetCount; ++i) {
        if (!presets[size_t(i)].on)
            continue;
        // The latest occurrence up to now; an earlier one lies more than a day back.
        qint64 occurrence = today + qint64(presets[size_t(i)].second) * 1000;
        if (occurrence > wallNow)
            occurrence -= kDayMs;
        if (occurrence <= wallFrom || m_fired[size_t(i)] == occurrence)
            continue;
        m_fired[size_t(i)] = occurrence;
        due.push_back(i);
    }
    return due;
}

}  // namespace tess
