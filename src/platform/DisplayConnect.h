#pragma once

#include <QApplication>

#include <cstdint>
#include <memory>
#include <optional>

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

// The X server's time now, read from the stamp of a property change on a connection of its
// own (the toolkit's connection keeps its events); none without X11.
std::optional<uint32_t> DisplayServerTime();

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
