#pragma once

#include "DesktopSession.h"
#include "ProgramStart.h"

#include <QString>

namespace tess::test {

// The notes editor as the journeys start with it, at 100, 60.
inline constexpr StartWidget kNotesAtStart{"Start-Load-Notes", "fnte_IDX", QPoint(100, 60)};

// Starts the program with the notes editor open and clicks into its note, as a user does
// before typing; false when the editor did not become the active window.
bool NotesOpenAndClickedInto(DesktopSession& desk);

// The glyphs on the editor's title bar, from its client's top-left corner.
constexpr QPoint kNotesOpenGlyph{258, 15};
constexpr QPoint kNotesSaveGlyph{287, 15};
constexpr QPoint kNotesPrintGlyph{316, 15};
constexpr QPoint kNotesCloseGlyph{345, 15};
constexpr QPoint kNotesSettingsGlyph{383, 15};
// The minimise button on the title bar of the maximised note, and the restore button on
// the bar of the one note minimised, at the foot of the note area.
constexpr QPoint kNotesNoteMinimise{344, 45};
constexpr QPoint kNotesMinimisedNoteRestore{140, 213};
// The restore button on the bar of the maximised note, where the maximise button is once
// it is restored (it then fills the width of the editor as it opens).
constexpr QPoint kNotesNoteRestoreOrMaximise{364, 45};

// Why the print window cannot open here (it opens only where a printer is; the tests' is
// the PDF printer of scripts/print-queue); empty when it can.
QString NotesPrintUnavailable();

// Clicks the Print glyph on the editor's title bar once the pointer over it lights it,
// the pointer coming from the note's page: lit is unlike the glyph's look measured when
// NotesOpenAndClickedInto opened the editor.
void NotesPrintGlyphClick(DesktopSession& desk);

// Opens the file with Ctrl+O through the open dialog, its path typed into it; false when
// the dialog did not come or the editor was not active again after it.
bool NoteOpen(DesktopSession& desk, const QString& path);

// Makes the editor open tall enough to show a whole tool panel without the tray's scroll
// bar, as after a user enlarged it; call before NotesOpenAndClickedInto.
void ProfileNotesEditorTall();

// A point of the open tool panel, given as the panel's design gives its controls: in twips
// from the panel's top-left corner.
QPoint NotesPanelPoint(const DesktopSession& desk, int twipsX, int twipsY);

// Opens a tool panel by its key ("ctrl+f", "F7") and waits until the program has drawn it
// where the note's page was, with the editor still the active window: clicks then reach
// the panel's controls. False when it did not show.
bool NotesPanelOpenByKey(DesktopSession& desk, const QString& key);

// A point in the note's page, right of the tool tray.
QPoint NotesPagePoint(const DesktopSession& desk);

// Saves the active note with Ctrl+S through the save dialog to the path typed into it;
// the file's text once it is there, or a text in angle brackets saying what went wrong.
QString NoteSaveAs(DesktopSession& desk, const QString& path);

// Waits until the save dialog is the active window, or until it is gone.
bool NoteSaveDialogShows(const DesktopSession& desk);
bool NoteSaveDialogGone(const DesktopSession& desk);

}  // namespace tess::test
