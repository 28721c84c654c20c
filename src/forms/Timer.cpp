/*
 * Drives one QTimer in two modes: a repeating interval, or single shots aimed at the next whole
 * multiple of a wall-clock period. Changes of interval, enabled state or mode go through sync(),
 * which asks runs() and then stops, schedules or starts the timer. In clock mode the timer also
 * watches its window's Show and Hide and listens for settings changes, and these can tick outside
 * the schedule.
 */
#include "forms/Timer.h"

#include "forms/DesignTable.h"
#include "forms/WallClock.h"
#include "platform/SettingsChanges.h"

#include <QEvent>

namespace tess {

Timer::Timer(QWidget* parent) : Control(parent)
{
    // One timeout serves both modes; in clock mode the shot is single, so clockTick must schedule
    // the next one.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_period > 0)
            clockTick();
        else
            emit Tick();
    });
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds == m_interval)
        return;
    m_interval = std::max(0, milliseconds);
    // Stopping first lets sync start the new interval; sync leaves an active interval timer alone,
    // so it would otherwise keep the old one.
    m_timer.stop();
    sync();
}

void Timer::setEnabled(bool on)
{
    QWidget::setEnabled(on);
    sync();
}

void Timer::followClock(int periodMs)
{
    periodMs = std::max(0, periodMs);
    if (periodMs == m_period)
        return;
    const bool wasFollowing = m_period > 0;
    m_period = periodMs;
    m_timer.stop();
    // Only the switch from interval mode into clock mode installs the filter and connects, so
    // changing one period to another adds neither twice.
    if (m_period > 0 && !wasFollowing) {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_watched = window();
        m_watched->installEventFilter(this);
        connect(&SettingsChanges::instance(), &SettingsChanges::changed, this, &Timer::settingsChanged);
    } else if (m_period == 0) {
        m_timer.setSingleShot(false);
        m_timer.setTimerType(Qt::CoarseTimer);
        if (m_watched)
            m_watched->removeEventFilter(this);
        m_watched = nullptr;
        disconnect(&SettingsChanges::instance(), &SettingsChanges::changed, this, &Timer::settingsChanged);
    }
    sync();
}

int Timer::nextTickIn() const { return m_timer.isActive() ? m_timer.remainingTime() : -1; }

void Timer::setPrecise(bool on) { m_timer.setTimerType(on ? Qt::PreciseTimer : Qt::CoarseTimer); }

// Only the timer's own enabled flag counts, not that of its container.
bool Timer::runs() const
{
    return Enabled() && m_interval > 0 && (m_period == 0 || (m_watched && m_watched->isVisible()));
}

void Timer::sync()
{
    if (!runs())
        m_timer.stop();
    else if (m_period > 0)
        scheduleClockTick();
    else if (!m_timer.isActive())
        m_timer.start(m_interval);
}

void Timer::scheduleClockTick()
{
    const qint64 now = WallClockMSecs();
    // The double modulo keeps the offset in 0..period-1 before the epoch too: period 1000, now
    // -250 gives -250, then 750, so the shot fires in 250 ms.
    const qint64 intoPeriod = ((now % m_period) + m_period) % m_period;
    m_timer.start(int(m_period - intoPeriod));
}

void Timer::clockTick()
{
    emit Tick();
    // What the handler itself wrote to the settings is already shown.
    m_settingsSeen = SettingsChanges::count();
    if (runs())
        scheduleClockTick();
}

void Timer::settingsChanged()
{
    // m_refreshQueued folds a burst of changes into one zero-delay tick, which is skipped when a
    // tick since then already counted every change.
    if (m_refreshQueued || !runs())
        return;
    m_refreshQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshQueued = false;
        if (runs() && SettingsChanges::count() != m_settingsSeen)
            clockTick();
    });
}

bool Timer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watched && m_period > 0) {
        if (event->type() == QEvent::Show && runs())
            clockTick();
        else if (event->type() == QEvent::Hide)
            m_timer.stop();
    }
    return Control::eventFilter(watched, event);
}

void Timer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        sync();
    Control::changeEvent(event);
}

void Timer::applyDesign(const ControlDesign& d)
{
    Control::applyDesign(d);
    hide();
    setInterval(d.interval);
    sync();
}

}  // namespace tess
