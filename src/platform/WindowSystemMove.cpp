/*
 * Hands a window of ours to the window manager for a move or bottom-right resize by the EWMH
 * _NET_WM_MOVERESIZE message, or cancels one. It also asks the X server directly whether the left
 * button is down and where a frame's corner lies. Each request checks the root's _NET_SUPPORTED
 * list first, then lets go of the pointer grab and sends the position in device pixels.
 */
#include "platform/WindowSystemMove.h"

#include "platform/DisplayConnect.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace tess {
namespace {

// True when the window manager lists the atom in _NET_SUPPORTED.
bool supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t wanted)
{
    const xcb_atom_t list = DisplayAtom(connection, "_NET_SUPPORTED");
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, false, root, list, XCB_ATOM_ATOM, 0, 4096),
                               nullptr),
        &std::free);
    // The list must hold 32-bit atoms; a missing property or another format counts as unsupported.
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value's length is in bytes: 40 bytes make 10 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i)
        if (atoms[i] == wanted)
            return true;
    return false;
}

// Sends _NET_WM_MOVERESIZE about the window; false when there is no window manager
// that takes it.
bool moveResizeSend(QWindow* window, uint32_t direction, QPoint at)
{
    xcb_connection_t* connection = DisplayConnection();
    if (!window || !connection)
        return false;
    const xcb_window_t root = DisplayRoot(connection);
    const xcb_atom_t moveResize = DisplayAtom(connection, "_NET_WM_MOVERESIZE");
    if (!moveResize || !supported(connection, root, moveResize))
        return false;
    // (150, 80) at a ratio of 1.5 becomes (225, 120).
    const QPoint device = at * window->devicePixelRatio();
    // The window manager can take the pointer only once our press's grab is let go.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    // The data carries the pointer position, the direction, button 1, and source 1 for a normal
    // application.
    DisplayWindowManagerAsk(connection, xcb_window_t(window->winId()), moveResize,
                            {uint32_t(device.x()), uint32_t(device.y()), direction, XCB_BUTTON_INDEX_1,
                             1 /* asked for by an application */});
    xcb_flush(connection);
    return true;
}

// _NET_WM_MOVERESIZE directions.
constexpr uint32_t kSizeBottomRight = 4;
constexpr uint32_t kMove = 8;
constexpr uint32_t kCancel = 11;

}  // namespace

bool WindowSystemDragStart(QWindow* window, WindowSystemDrag kind, QPoint pressed)
{
    return moveResizeSend(window, kind == WindowSystemDrag::Move ? kMove : kSizeBottomRight, pressed);
}

// The position is sent as (0, 0); the result is ignored, so a cancel with no window manager does
// nothing.
void WindowSystemDragCancel(QWindow* window) { moveResizeSend(window, kCancel, QPoint()); }

std::optional<bool> WindowSystemLeftButtonDown()
{
    xcb_connection_t* connection = DisplayConnection();
    if (!connection)
        return std::nullopt;
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, DisplayRoot(connection)), nullptr), &std::free);
    if (!reply)
        return std::nullopt;
    // The pointer is asked on the root, so the button mask answers wherever the pointer is.
    return (reply->mask & XCB_BUTTON_MASK_1) != 0;
}

std::optional<QPoint> WindowSystemFramePosition(QWindow* window)
{
    xcb_connection_t* connection = DisplayConnection();
    if (!window || !connection || !window->handle())
        return std::nullopt;
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, xcb_window_t(window->winId()), DisplayRoot(connection), 0, 0),
            nullptr),
        &std::free);
    if (!reply)
        return std::nullopt;
    // The client's origin in root coordinates is turned back into logical pixels: (200, 100) at
    // ratio 2 gives (100, 50).
    const QPoint client = QPoint(reply->dst_x, reply->dst_y) / window->devicePixelRatio();
    const QMargins frame = window->frameMargins();
    // The frame's corner lies above and left of the client by its margins: left 4 and top 24 turn
    // (100, 50) into (96, 26).
    return client - QPoint(frame.left(), frame.top());
}

}  // namespace tess
