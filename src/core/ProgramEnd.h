#pragma once

class QSessionManager;

namespace tess {

// Ending the program from outside without losing anything: a termination signal
// (SIGTERM, SIGINT, SIGHUP), the desktop session ending, the X server going away and the
// application quitting
// run the program's own exit (FormsUnloadAll: the dashboard, then every window in
// WindowsClosingOrder, then any window still loaded), so every window saves its placement
// and work as when the user chooses Exit; then the settings waiting in the store's save
// delay are written.
//
// The session ending first asks every loaded window's Form_QueryUnload with mode
// Form::BySession. A window may ask the user there; when it cancels, the logout is
// cancelled (QSessionManager::cancel) and no window closes. When all agree, the windows
// unload without being asked again. A termination signal asks nobody
// (Form::ByTaskManager): the program ends whatever the windows answer.

// Installs the signal handlers and the session and quit hooks; once, after the
// application object exists.
void ProgramEndWatch();

// The session is ending: the ask round, then the exit. False when a window cancelled.
bool ProgramEndForSession(QSessionManager* manager);

// The exit for a termination signal or the application quitting: every window unloads
// in order and the settings are written. Runs once; later calls do nothing.
void ProgramEndNow(int mode);

// Whether ProgramEndNow has run (for tests, and to end the event loop once).
bool ProgramEnded();
void ProgramEndReset();

}  // namespace tess
