#include "forms/EscapeWatch.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tess {

EscapeWatch::EscapeWatch(Input input) : m_input(input) { QCoreApplication::instance()->installEventFilter(this); }

EscapeWatch::~EscapeWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
    // Posted, so that they come after what the end of the work shows or hides.
    for (Kept& kept : m_kept)
        if (kept.window)
            QCoreApplication::postEvent(kept.window, kept.key->clone());
}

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
    case QEvent::KeyRelease:
        keyRead(watched, static_cast<QKeyEvent*>(event));
        return true;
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

// A key reaches the first object it is given to (the window it was typed at) and goes no
// further, so each is kept once.
void EscapeWatch::keyRead(QObject* window, QKeyEvent* key)
{
    const bool press = key->type() == QEvent::KeyPress;
    if (!m_escaped) {
        m_escaped = press && key->key() == Qt::Key_Escape;
        return;
    }
    if (press && !key->isAutoRepeat())
        m_pressed.append(key->key());
    else if (!press && !key->isAutoRepeat() && !m_pressed.removeOne(key->key()))
        return;
    m_kept.append({window, std::shared_ptr<QKeyEvent>(static_cast<QKeyEvent*>(key->clone()))});
}

}  // namespace tess
