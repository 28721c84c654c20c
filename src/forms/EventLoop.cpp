/*
 * Delivers posted events first, then runs everything else pending once.
 */
#include "forms/EventLoop.h"

#include <QCoreApplication>

namespace tess {

void PendingEventsRun()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace tess
