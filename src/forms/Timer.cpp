#include "forms/Timer.h"

#include "forms/DesignTable.h"

#include <QEvent>

namespace tess {

Timer::Timer(QWidget* parent) : Control(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &Timer::Tick);
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds == m_interval)
        return;
    m_interval = std::max(0, milliseconds);
    m_timer.stop();
    sync();
}

void Timer::setEnabled(bool on)
{
    QWidget::setEnabled(on);
    sync();
}

void Timer::setPrecise(bool on) { m_timer.setTimerType(on ? Qt::PreciseTimer : Qt::CoarseTimer); }

// Only the timer's own enabled flag counts, not that of its container.
void Timer::sync()
{
    const bool run = Enabled() && m_interval > 0;
    if (!run)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start(m_interval);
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
