#pragma once

#include <QSizeF>

namespace tess {

// The primary screen's width and height in twips; an empty size when there is no screen.
QSizeF PrimaryScreenTwips();

}  // namespace tess
