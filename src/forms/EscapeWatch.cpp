#include "forms/EscapeWatch.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tess {

EscapeWatch::EscapeWatch(Input input) : m_input(input) { QCoreApplication::instance()->installEventFilter(this); }

EscapeWatch::~EscapeWatch() { QCoreApplication::instance()->removeEventFilter(this); }

bool EscapeWatch::let()
{
    QCoreApplication::processEvents(m_input == Input::Held ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
    return !m_escaped;
}

bool EscapeWatch::eventFilter(QObject* watched, QEvent* event)
{
    // Input that comes all the same (sent, not from the window system) is dropped: the work
    // is not to be entered again.
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            m_escaped = true;
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    case QEvent::Close:   // a window closed now would take the work's data with it
        event->ignore();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

}  // namespace tess
