#pragma once

namespace tess {

// Qt's style keeps pictures of what it draws (button faces, frames, arrows) in the
// application's picture cache, named after the palette's cache key among other things.
// Every widget given colours of its own has a palette with a key no other palette has,
// even another widget's of the same colours, and a window opened again gives its controls
// new ones: their pictures were never found again, and the cache kept their names after it
// was emptied (each print window opened kept some 4 KB of them). The style installed here
// draws with one palette for each set of colours, so widgets of the same colours, in one
// window or the next, draw from the same pictures. It also reads the pictures of the
// standard icons windows ask for only when they are first drawn (IconDeferred). Set once,
// at start, after the application is made.
void StylePalettesShare();

}  // namespace tess
