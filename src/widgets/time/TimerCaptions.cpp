/*
 * Maps each run step to the two bar buttons' captions, each padded with a space on either side.
 */
#include "widgets/time/TimerCaptions.h"

namespace tess {

QString TimerStartCaption(TimerStep step)
{
    switch (step) {
    case TimerStep::Running: return QStringLiteral(" Pause ");
    case TimerStep::Paused: return QStringLiteral(" Resume ");
    case TimerStep::Ready: break;
    }
    return QStringLiteral(" Start ");
}

QString TimerStopCaption(TimerStep step)
{
    // Only Paused gives Reset; Ready and Running both give Stop.
    return step == TimerStep::Paused ? QStringLiteral(" Reset ") : QStringLiteral(" Stop ");
}

}  // namespace tess
