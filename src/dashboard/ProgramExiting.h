#pragma once

namespace tess {

// Set by the dashboard's unload just before it unloads the program's other windows, and
// never cleared. The webcam page reads it in its own unload: while it is false the page
// only hides, so closing it keeps its pictures; at the program's end it unloads for real.
inline bool ProgramExiting = false;

}  // namespace tess
