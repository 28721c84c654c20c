#pragma once

#include "forms/Control.h"

#include <QTimer>

namespace tess {

// An invisible control that raises Tick every Interval milliseconds while it is enabled
// and the interval is above 0. Switching it off and on again restarts the interval;
// enabling a running timer leaves it running. It stops when its window unloads.
//
// A timer that shows the time follows the clock instead (followClock): it ticks when the
// wall clock (forms/WallClock.h) reaches the next whole multiple of its period, so a
// clock showing seconds wakes once a second, right after the second changes. It also
// ticks at once when its window is shown and, from the event loop, after a setting
// changed; while its window is hidden it does not run at all. Its Tick handler works out
// what to show from WallClockNow() and the settings, never from how many ticks it saw.
class Timer : public Control {
    Q_OBJECT
public:
    explicit Timer(QWidget* parent);

    int Interval() const { return m_interval; }
    void setInterval(int milliseconds);
    void setEnabled(bool on);
    // A precise timer keeps its interval to the millisecond; by default the system may move
    // a tick by a few percent of the interval to wake less often.
    void setPrecise(bool on);

    // Follows the clock with this period in milliseconds (1000: each new second, 60000:
    // each new minute); 0 returns to ticking every Interval. Interval and Enabled still
    // switch the timer on and off.
    void followClock(int periodMs = 1000);
    int clockPeriod() const { return m_period; }
    // Milliseconds until the next tick, -1 while the timer does not run.
    int nextTickIn() const;

    void applyDesign(const ControlDesign& design) override;

signals:
    void Tick();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sync();
    bool runs() const;
    void clockTick();
    void scheduleClockTick();
    void settingsChanged();

    QTimer m_timer;
    int m_interval = 0;
    int m_period = 0;
    QWidget* m_watched = nullptr;
    quint64 m_settingsSeen = 0;
    bool m_refreshQueued = false;
};

}  // namespace tess
