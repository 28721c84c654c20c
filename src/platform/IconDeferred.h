#pragma once

#include <QIcon>

#include <functional>

namespace tess {

// An icon whose pictures `make` makes the first time anything draws the icon or asks about
// it (its sizes, whether it has any), kept from then on. Making an icon of a picture file
// reads the file to learn its format, and the first picture file read by name loads every
// image plugin there is and the libraries they use: a window that makes icons it does not
// draw at once (a menu bar's overflow button) starts without that.
QIcon IconDeferred(std::function<QIcon()> make);

}  // namespace tess
