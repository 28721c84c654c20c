#pragma once

#include "dashboard/AlarmPresets.h"

#include <QTimeZone>

#include <array>
#include <vector>

namespace tess {

// Which alarm presets are due, without windows: the presets, the moment of the last
// check and now go in; the presets to fire come out, and the record of what fired is
// kept here.
//
// A pass at `now` fires each enabled preset whose time of day, as local wall-clock date
// and time, lies in (last check, now], but never more than ten minutes back: after a
// longer gap (a suspended machine, a clock set forward) an older occurrence is not rung
// late. Each preset keeps the occurrence it fired last, so one occurrence fires once:
// passes within the matching second, a wall-clock time that happens twice when the
// clocks go back, and the same times seen again after the clock was set back fire nothing
// more. A time skipped when the clocks go forward lies between the last check before the
// jump and the first after it, and fires then. Presets come out lower numbers first, each
// at most once per pass.
class AlarmDue {
public:
    struct Preset {
        bool on = false;
        int second = 0;  // second of the day
    };
    using Presets = std::array<Preset, kAlarmPresetCount>;

    static constexpr qint64 kCatchUpMs = 10 * 60 * 1000;

    // zone: the wall clock compared against; an invalid zone (the default) is the
    // system's local time.
    explicit AlarmDue(qint64 nowMs, QTimeZone zone = QTimeZone());

    // Sets the last check to the moment before the current second began, so that a preset
    // of the current second that has not fired yet is still due.
    void restart(qint64 nowMs);

    // One pass at `nowMs` (milliseconds since the epoch): the presets to fire. The last
    // check becomes now, also when the clock went back (nothing fires then).
    std::vector<int> pass(const Presets& presets, qint64 nowMs);

    qint64 lastCheck() const { return m_lastCheck; }

private:
    // Milliseconds since the epoch of the wall-clock date and time at that moment, as if
    // the wall clock were UTC.
    qint64 wallMs(qint64 utcMs) const;

    QTimeZone m_zone;
    qint64 m_lastCheck = 0;
    std::array<std::optional<qint64>, kAlarmPresetCount> m_fired{};  // wall time of the last firing
};

}  // namespace tess
