#pragma once

#include <QStringList>

namespace tess {

// Renders the notes editor in use for the gallery: "fnte_IDX-note.png" (a note with some
// formatted text and a selection) and "fnte_IDX-panel.png" (the same with the fonts
// panel's tray open), and the note in the print window's preview with each settings panel
// ("fnte_PRN-margins.png", "fnte_PRN-headfoot.png", "fnte_PRN-paper.png"; not without a
// printer). Returns the names that could not be written.
QStringList NotesEditorViewsRender(const QString& folder);

}  // namespace tess
