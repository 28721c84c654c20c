#pragma once

#include <QStringList>

namespace tess {

// Renders the notes editor in use for the gallery, at the size it opens at:
// "fnte_IDX-note.png" (a note with some formatted text and a selection), the same with
// each panel's tray open ("fnte_IDX-fonts.png", "-paragraph", "-find", "-insert-text",
// "-insert-picture", "-spell"), and the note in the print window's preview with each settings panel
// ("fnte_PRN-margins.png", "fnte_PRN-headfoot.png", "fnte_PRN-paper.png"; not without a
// printer). Returns the names that could not be written.
QStringList NotesEditorViewsRender(const QString& folder);

}  // namespace tess
