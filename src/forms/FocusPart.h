#pragma once

class QWidget;

namespace tess {

// A box that takes the keys for the boxes it holds (a list of rows drawn as boxes) shows
// its focus mark on the one of them it names, not round itself: the part draws the mark
// while its holder has the focus (PictureBox does). Naming none gives the mark back to
// the holder.
void FocusPartSet(QWidget* holder, QWidget* part);
// The part the holder named; none when it named none.
QWidget* FocusPartOf(const QWidget* holder);

}  // namespace tess
