#pragma once

#include <QImage>
#include <QString>

namespace tess {

// Reads a picture file in the format its name ends with (".png", ".jpg", ...), or, when
// that fails or the name gives none, in the format its content shows. Reading by the name
// first spares the content check, which loads every image plugin there is (and the
// libraries they use) the first time a picture is read.
QImage PictureRead(const QString& path);

}  // namespace tess
