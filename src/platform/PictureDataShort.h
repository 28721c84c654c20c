#pragma once

#include <QByteArrayView>

namespace tess {

// Whether a picture file holds less data than its header declares, for the formats whose
// reader reports success on short data and leaves the missing part of the image as
// whatever the memory held:
// - BMP without compression (or with bit fields): the pixel rows, each padded to 4 bytes,
//   times the height, after the offset the header gives;
// - BMP with run-length data (8 and 4 bits a pixel): the runs end before the end-of-bitmap
//   mark and before they have covered every row;
// - JPEG: the data ends before the end-of-image mark that follows the scans;
// - GIF: the data ends inside a block (an image's data included).
// Every other content, and a header too short to say, is not short here: its reader
// judges it.
bool PictureDataShort(QByteArrayView data);

}  // namespace tess
