#pragma once

#include <QApplication>

#include <array>
#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace tess {

// The application object, connected to the display. When there is no display to connect
// to, it prints one line saying what the program needs and ends the process with exit
// code 1, in place of the window system's own messages and abort.
std::unique_ptr<QApplication> ApplicationConnect(int& argc, char** argv);

// The line printed then.
const char* NoDisplayMessage();

// The program's connection to the X server; none on another window system.
xcb_connection_t* DisplayConnection();

// The X atom of the name (interned when new); none when the server does not answer.
uint32_t DisplayAtom(xcb_connection_t* connection, const char* name);

// The root window of the connection's first screen; none without one.
uint32_t DisplayRoot(xcb_connection_t* connection);

// Sends the window manager a client message of `type` about `window` (to the root window,
// as the desktop standards ask), with the five words of data.
void DisplayWindowManagerAsk(xcb_connection_t* connection, uint32_t window, uint32_t type,
                             const std::array<uint32_t, 5>& data);

// Sends the requests waiting for the X server at once. The toolkit sends them only when
// the event loop is next idle, so a change made before long work (the busy pointer)
// would show only after it.
void DisplayRequestsSend();

// Runs `lost` once when the connection to the X server breaks (the server went away).
// The toolkit ends the process right after it reports this, and reports it only as a
// message, so `lost` runs from the message handler, while everything is still in place;
// the message is then passed on as before.
void DisplayLossWatch(void (*lost)());

}  // namespace tess
