#pragma once

#include <QApplication>

#include <memory>

namespace tess {

// The application object, connected to the display. When there is no display to connect
// to, it prints one line saying what the program needs and ends the process with exit
// code 1, in place of the window system's own messages and abort.
std::unique_ptr<QApplication> ApplicationConnect(int& argc, char** argv);

// The line printed then.
const char* NoDisplayMessage();

}  // namespace tess
