#pragma once

namespace tess {

// Sets the program up as at start for drawing its windows without a user: the symbol
// fonts, theme, UI font and print engine; a message a window shows while it loads (no
// printer, say) is written to the error output instead of waiting modally, and questions
// answer Cancel. For the gallery tool and the tests that look at every window.
void GallerySetUp();

}  // namespace tess
