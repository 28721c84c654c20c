#pragma once

#include <QMessageBox>

namespace tess {

// The least width (pixels) at which a window manager's title bar shows `title` whole beside
// the window icon and the buttons it puts there: the title in the desktop's title font,
// bold, and room for four buttons as wide as the bar is high, with a margin on either side.
int TitleBarLeastWidth(const QString& title);

// Keeps a message box at least that wide for its title (its text sizes it as Qt lays it
// out), so that a short text ("Updated") does not leave the title cut to a letter.
void MessageBoxTitleFit(QMessageBox& box);

// Shows a modal message of `text` under the program's name, with an OK button, as wide as
// its title needs; returns once it is closed.
void MessageBoxShow(QMessageBox::Icon icon, const QString& text, QWidget* parent);

}  // namespace tess
