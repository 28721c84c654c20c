#pragma once

#include <QIcon>

namespace tess {

// The program's own icon, drawn in 16, 32 and 48 pixels: four coloured tiles in a rounded
// square, the mosaic the program's name recalls. The notification-area icon, the message
// box and the windows that show the program's icon use it.
QIcon ProgramIcon();

}  // namespace tess
