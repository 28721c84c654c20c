#include "platform/WindowSystemFocus.h"

#include "platform/DisplayConnect.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace tess {

std::optional<WId> WindowSystemInputFocus()
{
    xcb_connection_t* connection = DisplayConnection();
    if (!connection)
        return std::nullopt;
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    if (!reply || reply->focus == XCB_NONE || reply->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return std::nullopt;
    return WId(reply->focus);
}

}  // namespace tess
