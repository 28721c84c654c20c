#pragma once

#include <functional>

class QObject;
class QWindow;

namespace tess {

// Calls `then` from the event loop once the program has read every event the X server
// sent it until now and the toolkit has handed them on. A busy program reads input late:
// what the server says now (the button is up) may lie ahead of what the program has seen
// (the press, the travel and the release still on their way); by the time `then` runs, an
// input the server had taken in has reached its window, or never will. Nothing is called
// once `context` is gone, nor when the window goes before the server answers. Without
// X11, `then` runs from the event loop at once.
void WindowSystemAfterEventsRead(QWindow* window, QObject* context, std::function<void()> then);

}  // namespace tess
