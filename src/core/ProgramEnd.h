#pragma once

class QSessionManager;

namespace tess {

// Ending the program from outside without losing anything: a termination signal
// (SIGTERM, SIGINT, SIGHUP), the desktop session ending, the X server going away and the
// application quitting run the program's own exit (FormsUnloadAll: the dashboard, then
// every window in WindowsClosingOrder, then any window still loaded), so every window
// saves its placement and work as when the user chooses Exit; then the settings waiting
// in the store's save delay are written.
//
// A termination signal and the session ending first ask every loaded window's
// Form_QueryUnload (Form::ByCode for a signal, Form::BySession for the session): a window
// may ask the user there (the notes editor asks about each changed note). When one
// cancels, no window closes and the program runs on (the session's logout is cancelled,
// QSessionManager::cancel); when all agree, the windows unload without being asked again.
// A second termination signal ends the process at once, as the default action does.
//
// A signal that comes while the program starts, or while a window loads, waits until the
// start is over or the window has loaded; a modal window open during the start (the
// first-run wizard, a message) is closed at once so that the start can end.

// Catches the termination signals from here on; the program does it before its other
// initialisers run, long before the application object exists. A signal caught before
// ProgramEndWatch waits for it.
void ProgramSignalsCatch();

// Installs the signal's handling in the event loop, and the session and quit hooks; once,
// after the application object exists.
void ProgramEndWatch();

// Whether a termination signal came during the start: the start steps stop there.
bool ProgramEndAsked();

// Runs the event loop once the start is over; when a signal came during the start, its
// exit runs first, and the program ends (status 0) unless a window cancelled it.
int ProgramRun();

// The session is ending: the ask round, then the exit. False when a window cancelled.
bool ProgramEndForSession(QSessionManager* manager);

// A termination signal: the ask round, then the exit. False when a window cancelled.
bool ProgramEndForSignal();

// The exit: every window unloads in order and the settings are written. Runs once;
// later calls do nothing.
void ProgramEndNow(int mode);

// Whether ProgramEndNow has run (for tests, and to end the event loop once).
bool ProgramEnded();
void ProgramEndReset();

}  // namespace tess
