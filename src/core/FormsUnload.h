#pragma once

#include <QStringList>

namespace tess {

// The windows the program closes at its end, in this order, after the dashboard: the
// tray form first (its unload takes the notification-area icon away) and once more at
// the end. The dashboard's own unload closes them in this order; FormsUnloadAll does too.
const QStringList& WindowsClosingOrder();

// Unloads the windows of this list in order, each by code (or with the mode given). A
// window that was never created or is not loaded is skipped; a window whose unload is
// refused (unsaved changes the user keeps) stays loaded, and the next one follows.
void FormsUnload(const QStringList& windows, int mode = 1);

// The program's exit: unloads the dashboard "mdb_IDX", then WindowsClosingOrder(), then
// the dashboard again (a widget's unload reaches the dashboard's menu and so loads it
// anew). When a window refuses, the program keeps running with it.
void FormsUnloadAll(int mode = 1);

}  // namespace tess
