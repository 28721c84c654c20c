#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace tess::rtf {

// Bitmap pictures of RTF, decoded by us. Both refuse (return a null image) pictures of
// more than maxPixels pixels and data shorter than its header says.

// A device-independent bitmap (\dibitmap): BITMAPINFOHEADER, colours, bits.
QImage decodeDib(const QByteArray& dib, qint64 maxPixels);
// A device-dependent bitmap (\wbitmap): rows of raw bits, top row first, of bpp bits a
// pixel and widthBytes bytes a row (0: the narrowest even width).
QImage decodeDdb(const QByteArray& bits, int w, int h, int bpp, int widthBytes, qint64 maxPixels);
// The pixel size a PNG or JPEG says it has, read from its header; invalid when the
// data is no picture Qt can read.
QSize encodedImageSize(const QByteArray& data);

}  // namespace tess::rtf
