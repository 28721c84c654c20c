#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace tess {

// Values the whole program shares for the length of one run.

// The window name of the widget activated last ("falc_IDX" to "fwth_IDX"). Each widget
// writes it when it is activated and nothing clears it; the shared context menu and the
// dashboard's commands for "the selected widget" act on it.
inline QString ActiveWidgetName;

// The print engine, created once at start-up for the whole run; its operations
// (PrintPreview, ...) are called by name. Null while the program has none: the notes
// editor's print command is then off.
inline QPointer<QObject> PrintEngine;

// The file name (without folder) of the note last sent to the print preview, or the
// placeholder name of a note never saved; set by the notes editor's print command.
inline QString PrintDocumentName;

// Set once at start-up by ProgramGlobalsSet (core/ProgramGlobals.h).
inline double ProgramVersion = 0;    // the running version as a number: 1.22
inline QString RightsLine;           // the copyright line of the About dialog
inline QString SiteAddress;          // the maker's site, ending in "/"
inline QString SupportAddress;       // SiteAddress + "support/"
inline QString UpdatePageAddress;    // SiteAddress + "update/1412-122.html"
inline QString VersionFileAddress;   // SiteAddress + "qf-soft/tsvers.txt"

}  // namespace tess
