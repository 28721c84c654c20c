#pragma once

#include <QRect>
#include <QSize>

namespace tess {

// Where a note's window stands in the frame's area while it is neither maximised nor
// minimised: whole inside the area, at its own size and place as far as the area has
// room for them, shrunk to the area where it has not, and never below its least size
// (a window that cannot shrink enough starts at the area's top-left corner).
QRect NoteWindowFitted(const QRect& place, const QSize& area, const QSize& least);

// A note window's own place (where the user put it, at the size the user gave it) and the
// place it was last fitted to from there.
struct NoteWindowPlaces {
    QRect own;
    QRect fitted;
};

// The window's own place once it stands at `now`. Standing where it was fitted to, it
// keeps the own place it was fitted from, so that a window shrunk to a small area grows
// back when the area grows. A size of its own since (the user's resizing) makes where it
// stands its own place; a move alone takes it there at its own size. A window never
// fitted stands at its own place.
QRect NoteWindowOwn(const NoteWindowPlaces& places, const QRect& now);

}  // namespace tess
