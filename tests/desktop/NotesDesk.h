#pragma once

#include "DesktopSession.h"

#include <QString>

namespace tess::test {

// Starts the program with the notes editor open and clicks into its note, as a user does
// before typing; false when the editor did not become the active window.
bool NotesOpenAndClickedInto(DesktopSession& desk);

// Clicks the Print glyph on the editor's title bar once the pointer over it lights it,
// the pointer coming from the note's page.
void NotesPrintGlyphClick(DesktopSession& desk);

// Opens the file with Ctrl+O through the open dialog, its path typed into it; false when
// the dialog did not come or the editor was not active again after it.
bool NoteOpen(DesktopSession& desk, const QString& path);

// Saves the active note with Ctrl+S through the save dialog to the path typed into it;
// the file's text once it is there, or a text in angle brackets saying what went wrong.
QString NoteSaveAs(DesktopSession& desk, const QString& path);

// Waits until the save dialog is the active window, or until it is gone.
bool NoteSaveDialogShows(const DesktopSession& desk);
bool NoteSaveDialogGone(const DesktopSession& desk);

}  // namespace tess::test
