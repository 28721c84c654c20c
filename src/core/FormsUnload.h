#pragma once

#include <QStringList>

namespace tess {

// The windows the program closes at its end, in this order, after the dashboard: the
// tray form first (its unload takes the notification-area icon away) and once more at
// the end. The dashboard's own unload closes them in this order; FormsUnloadAll does too.
const QStringList& WindowsClosingOrder();

// Unloads the windows of this list in order, each by code (or with the mode given). A
// window that was never created or is not loaded is skipped. A window whose unload is
// refused (unsaved changes the user keeps, a page that could not be written) stops it
// there: false, and the windows after it stay loaded.
bool FormsUnload(const QStringList& windows, int mode = 1);

// The windows' part of the program's exit: unloads the dashboard "mdb_IDX", then
// WindowsClosingOrder(), then the dashboard again (a widget's unload reaches the
// dashboard's menu and so loads it anew). False when a window refused: the program keeps
// running. The exit itself (ProgramExit) asks every window first, so that a refusal
// leaves every window open.
bool FormsUnloadAll(int mode = 1);

}  // namespace tess
