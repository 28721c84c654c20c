/*
 * Decodes the bitmap kinds of RTF pictures into QImage, and reads the pixel size of PNG and JPEG
 * data without decoding it. A device-independent bitmap is given the 14-byte BMP file header it
 * lacks and handed to Qt's BMP reader. A device-dependent bitmap is converted pixel by pixel here.
 */
#include "RtfPictures.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdlib>

namespace tess::rtf {

// A device-independent bitmap (BITMAPINFOHEADER, colours, bits) as a BMP file.
QImage decodeDib(const QByteArray& dib, qint64 maxPixels)
{
    // 40 bytes is the size of BITMAPINFOHEADER, which holds every field read below, so no read
    // goes past the data.
    if (dib.size() < 40)
        return {};
    auto le32 = [&](int at) {
        return qint32(quint32(uchar(dib[at])) | quint32(uchar(dib[at + 1])) << 8 | quint32(uchar(dib[at + 2])) << 16
                      | quint32(uchar(dib[at + 3])) << 24);
    };
    auto le16 = [&](int at) { return int(uchar(dib[at]) | uchar(dib[at + 1]) << 8); };
    const qint32 headerSize = le32(0);
    if (headerSize < 40 || headerSize > dib.size())
        return {};
    const qint64 w = le32(4);
    // A negative height marks a top-down bitmap; for the size check only the magnitude matters.
    const qint64 h = std::abs(qint64(le32(8)));
    if (w <= 0 || h <= 0 || w * h > maxPixels)
        return {};
    const int bits = le16(14);
    const int compression = le32(16);
    qint64 colors = le32(32);
    // A colour count of 0 at 8 bits means 256 palette entries; above 8 bits there is no palette
    // unless one is counted.
    if (colors <= 0 && bits <= 8)
        colors = qint64(1) << bits;
    if (colors < 0 || colors > 256)
        colors = bits <= 8 ? (qint64(1) << bits) : 0;
    // This is where the pixels start in the file: an 8-bit DIB with a 40-byte header and 256
    // colours gives 14 + 40 + 1024 = 1078, and a 24-bit one gives 54.
    qint64 offset = 14 + headerSize + colors * 4;
    if (compression == 3 && headerSize == 40)
        offset += 12;  // BI_BITFIELDS masks
    QByteArray file;
    file.reserve(14 + dib.size());
    const quint32 size = quint32(14 + dib.size());
    file.append("BM", 2);
    // Writes the file size, the two reserved 16-bit words as one zero, then the pixel offset, each
    // little-endian.
    for (quint32 v : {size, 0u, quint32(offset)})
        for (int i = 0; i < 4; ++i)
            file.append(char((v >> (8 * i)) & 0xFF));
    file.append(dib);
    QImage image;
    image.loadFromData(file, "BMP");
    return image;
}

// A device-dependent bitmap: rows of raw bits, top row first.
QImage decodeDdb(const QByteArray& bits, int w, int h, int bpp, int widthBytes, qint64 maxPixels)
{
    if (w <= 0 || h <= 0 || qint64(w) * h > maxPixels)
        return {};
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return {};
    // The bytes a row needs: 10 pixels at 1 bit take (10 + 7) / 8 = 2.
    const int minStride = (w * bpp + 7) / 8;
    // Without \picwbmp, rows are rounded up to an even length, so 3 bytes of 8-bit pixels become a
    // 4-byte stride.
    int stride = widthBytes > 0 ? widthBytes : ((minStride + 1) / 2) * 2;
    if (stride < minStride)
        stride = minStride;
    if (qint64(stride) * h > bits.size())
        return {};
    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < h; ++y) {
        const uchar* row = reinterpret_cast<const uchar*>(bits.constData()) + qint64(y) * stride;
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            switch (bpp) {
            // No palette is read, so pixel values become black and white or grey levels; 4-bit
            // values are scaled by 17, so 15 reaches 255.
            case 1: out[x] = (row[x / 8] >> (7 - x % 8)) & 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0); break;
            case 4: { const int v = ((row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF) * 17; out[x] = qRgb(v, v, v); break; }
            case 8: out[x] = qRgb(row[x], row[x], row[x]); break;
            case 16: {
                // 16-bit pixels are little-endian 5-6-5, with each field stretched to 0 to 255.
                const int v = row[2 * x] | row[2 * x + 1] << 8;
                out[x] = qRgb(((v >> 11) & 31) * 255 / 31, ((v >> 5) & 63) * 255 / 63, (v & 31) * 255 / 31);
                break;
            }
            // Three- and four-byte pixels are stored blue first.
            case 24: out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]); break;
            default: out[x] = qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]); break;
            }
        }
    }
    return image;
}

QSize encodedImageSize(const QByteArray& data)
{
    // QImageReader::size reads only the header; data in a format Qt cannot read gives an invalid
    // QSize.
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.size();
}

}  // namespace tess::rtf
