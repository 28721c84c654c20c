#pragma once

// Picture files whose data ends before what their header declares, and whole ones to cut.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

namespace tess::test {

// A page as the program saves it: a 24-bit bitmap without compression.
inline QByteArray bitmapWhole(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0x20, 0x6A, 0xD3));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "bmp").write(image);
    return bytes;
}

// A 24-bit bitmap header declaring width x height, followed by `pixelBytes` bytes of data.
inline QByteArray bitmapHeader(int width, int height, int pixelBytes, quint32 compression = 0, int bits = 24)
{
    QByteArray bytes(54 + pixelBytes, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(quint32(bytes.size()), bytes.data() + 2);
    qToLittleEndian<quint32>(54, bytes.data() + 10);
    qToLittleEndian<quint32>(40, bytes.data() + 14);
    qToLittleEndian<qint32>(width, bytes.data() + 18);
    qToLittleEndian<qint32>(height, bytes.data() + 22);
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(quint16(bits), bytes.data() + 28);
    qToLittleEndian<quint32>(compression, bytes.data() + 30);
    return bytes;
}

// An 8-bit run-length bitmap of width x height in grey: each row one run, then the end of
// the row; the end-of-bitmap mark after the last. `rows` rows are written (fewer: cut short).
inline QByteArray runLengthBitmap(int width, int height, int rows, bool endMark = true)
{
    QByteArray palette;
    for (int i = 0; i < 256; ++i)
        palette.append(char(i)).append(char(i)).append(char(i)).append('\0');
    QByteArray runs;
    for (int row = 0; row < rows; ++row)
        runs.append(char(width)).append(char(row * 16)).append('\0').append('\0');
    if (endMark && rows == height)
        runs.append('\0').append('\1');
    QByteArray bytes = bitmapHeader(width, height, 0, 1, 8) + palette + runs;
    qToLittleEndian<quint32>(54 + 1024, bytes.data() + 10);
    qToLittleEndian<quint32>(quint32(bytes.size()), bytes.data() + 2);
    qToLittleEndian<quint32>(256, bytes.data() + 46);
    return bytes;
}

// A GIF of width x height whose data uses 9-bit codes only (a clear code every 250 values
// keeps the code width).
inline QByteArray gifWhole(int width, int height)
{
    QByteArray bytes("GIF89a");
    const auto le16 = [&](int v) { bytes.append(char(v & 0xFF)).append(char(v >> 8)); };
    le16(width);
    le16(height);
    bytes.append(char(0xF7)).append('\0').append('\0');
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i)).append(char(255 - i)).append(char(i / 2));
    bytes.append(',');
    le16(0);
    le16(0);
    le16(width);
    le16(height);
    bytes.append('\0').append(char(8));
    QByteArray codes;
    quint32 pending = 0;
    int bits = 0;
    const auto put = [&](int code) {
        pending |= quint32(code) << bits;
        for (bits += 9; bits >= 8; bits -= 8, pending >>= 8)
            codes.append(char(pending & 0xFF));
    };
    put(256);
    for (int i = 0, run = 0; i < width * height; ++i) {
        put((i * 7) & 0xFF);
        if (++run == 250) {
            put(256);
            run = 0;
        }
    }
    put(257);
    if (bits)
        codes.append(char(pending & 0xFF));
    for (qsizetype i = 0; i < codes.size(); i += 255) {
        const QByteArray block = codes.mid(i, 255);
        bytes.append(char(block.size())).append(block);
    }
    return bytes.append('\0').append(';');
}

inline QByteArray jpegWhole(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 3, y * 5, x ^ y));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(image);
    return bytes;
}

}  // namespace tess::test
