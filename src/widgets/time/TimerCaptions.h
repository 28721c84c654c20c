#pragma once

#include <QString>

#include <array>

namespace tess {

// The captions of the two bar buttons of a timer (the stopwatch and the countdown) at each
// step of a run: " Start " and " Stop " ready, " Pause " running, " Resume " and " Reset "
// paused.
enum class TimerStep { Ready, Running, Paused };
inline constexpr std::array kTimerSteps{TimerStep::Ready, TimerStep::Running, TimerStep::Paused};

QString TimerStartCaption(TimerStep step);
QString TimerStopCaption(TimerStep step);

}  // namespace tess
