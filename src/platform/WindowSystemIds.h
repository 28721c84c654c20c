#pragma once

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>

namespace tess {

// The window of ours with the X window id: among the top-level windows only, or among every
// window the toolkit still has; none for another program's or one the program has let go.
inline QWindow* WindowOfId(xcb_window_t id, bool topLevelOnly)
{
    if (id == XCB_NONE)
        return nullptr;
    for (QWindow* window : topLevelOnly ? QGuiApplication::topLevelWindows() : QGuiApplication::allWindows())
        if (window->handle() && xcb_window_t(window->winId()) == id)
            return window;
    return nullptr;
}

// Whether the X server time `time` is `since` or later (the times wrap around).
inline bool XTimeNotBefore(uint32_t time, uint32_t since) { return int32_t(time - since) >= 0; }

}  // namespace tess
