#include "forms/BusyPointer.h"

#include "platform/DisplayConnect.h"

#include <QCursor>
#include <QGuiApplication>

namespace tess {

void BusyPointer::setBusy()
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // The work that follows holds the event loop: the pointer goes to the display now.
    DisplayRequestsSend();
}

void BusyPointer::setDefault()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

bool BusyPointer::isBusy()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

}  // namespace tess
