#pragma once

#include <QImage>
#include <QString>

class QImageReader;

namespace tess {

// The most pixels a picture the program opens may have (8192 x 8192, the largest page or
// board it writes).
inline constexpr qint64 kPictureReadMaxPixels = 64LL * 1024 * 1024;

// The image readers' decode buffer limit is one value for the whole process. It is set
// once, at start, to what the largest picture the program opens needs at the deepest
// format a reader decodes into (8 bytes a pixel); each reader checks the size its file's
// header declares against its own limit before decoding.
void PictureReadLimitSet();

// Reads the picture of `reader`, which reads a file by name. None, with the reason, when
// it cannot be read, and when the file holds less data than its header declares
// (PictureDataShort): its reader would report success and leave the rest of the image
// as whatever the memory held.
QImage PictureReadWhole(QImageReader& reader, QString* reason = nullptr);

// Reads a picture file in the format its name ends with (".png", ".jpg", ...), or, when
// that fails or the name gives none, in the format its content shows. Reading by the name
// first spares the content check, which loads every image plugin there is (and the
// libraries they use) the first time a picture is read.
QImage PictureRead(const QString& path);

}  // namespace tess
