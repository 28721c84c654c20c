#pragma once

#include <functional>

class QSessionManager;

namespace tess {

// Ending the program from outside without losing anything: a termination signal
// (SIGTERM, SIGINT, SIGHUP), the desktop session ending, the X server going away and the
// application quitting run the program's own exit (FormsUnloadAll: the dashboard, then
// every window in WindowsClosingOrder, then any window still loaded), so every window
// saves its placement and work as when the user chooses Exit; then the settings waiting
// in the store's save delay are written.
//
// The Exit command, a termination signal and the session ending run ProgramExit: first
// every loaded window's Form_QueryUnload is asked, once (Form::ByCode, Form::BySession for
// the session): a window may ask the user there (the notes editor asks about each changed
// note, the calendar saves its page). When one cancels, no window closes and the program
// runs on (the session's logout is cancelled, QSessionManager::cancel); when all agree, the
// windows unload without being asked again, and one that still refuses stops the exit
// there. A termination signal that comes while an exit runs ends the process at once, as
// the default action does; once an exit has stopped, the next signal asks again.
//
// A signal that comes while the program starts, or while a window loads, waits until the
// start is over or the window has loaded; a modal window open during the start (the
// first-run wizard, a message) is closed at once so that the start can end.

// Catches the termination signals from here on; the program does it before its other
// initialisers run, long before the application object exists. A signal caught before
// ProgramEndWatch waits for it. SIGXFSZ is ignored from here on, so a write past a file-size
// limit fails like one on a full disk instead of ending the process.
void ProgramSignalsCatch();

// Installs the signal's handling in the event loop, and the session and quit hooks; once,
// after the application object exists.
void ProgramEndWatch();

// Whether a termination signal came during the start: the start steps stop there.
bool ProgramEndAsked();

// Whether the start is over (ProgramRun has begun).
bool ProgramRunning();

// Runs the event loop once the start is over; when a signal came during the start, its
// exit runs first, and the program ends (status 0) unless a window cancelled it.
int ProgramRun();

// The program's exit, however it began: the ask round, then every window unloads in
// order and the settings are written. False when a window refused (the program runs on
// with every window that was still open) or when an exit runs already.
bool ProgramExit(int mode);

// Work of the program's own that no window holds (the words added to the spelling
// dictionary) is asked about in the exit's ask round, after every window has agreed: the
// check may ask the user, and returns false to stop the exit as a window's refusal does.
// The end without questions (ProgramEndNow) runs none. Returns the check it replaces.
std::function<bool()> ProgramExitCheckSet(std::function<bool()> check);

// The session is ending: the program's exit. False when a window cancelled.
bool ProgramEndForSession(QSessionManager* manager);

// A termination signal: the ask round, then the exit. False when a window cancelled.
bool ProgramEndForSignal();

// The end without questions (the application quits, the X server has gone): every
// window unloads in order and the settings are written. Runs once; later calls do nothing.
void ProgramEndNow(int mode);

// Whether ProgramEndNow has run (for tests, and to end the event loop once).
bool ProgramEnded();
void ProgramEndReset();

}  // namespace tess
