#include "platform/PictureDataShort.h"

#include <QtEndian>

#include <cstdlib>

namespace tess {
namespace {

quint32 le32(QByteArrayView data, qsizetype at) { return qFromLittleEndian<quint32>(data.data() + at); }
quint16 le16(QByteArrayView data, qsizetype at) { return qFromLittleEndian<quint16>(data.data() + at); }
quint8 byteAt(QByteArrayView data, qsizetype at) { return quint8(data[at]); }

// Run-length pixel data from `at` on: whole when it reaches the end-of-bitmap mark, or
// when its runs have covered every row.
bool runLengthShort(QByteArrayView data, qsizetype at, qint64 rows, bool fourBits)
{
    qint64 row = 0;
    while (row < rows) {
        if (at + 2 > data.size())
            return true;
        const quint8 count = byteAt(data, at);
        const quint8 value = byteAt(data, at + 1);
        at += 2;
        if (count > 0)
            continue;  // a run of one value
        if (value == 0) {
            ++row;  // end of a row
        } else if (value == 1) {
            return false;  // end of the bitmap
        } else if (value == 2) {
            if (at + 2 > data.size())
                return true;
            row += byteAt(data, at + 1);  // a jump right and down
            at += 2;
        } else {
            // `value` pixels stored as they are, padded to a whole 16-bit word.
            const qsizetype bytes = fourBits ? (value + 1) / 2 : value;
            at += bytes + (bytes & 1);
            if (at > data.size())
                return true;
        }
    }
    return false;
}

bool bitmapShort(QByteArrayView data)
{
    constexpr qsizetype kFileHeader = 14;
    if (data.size() < kFileHeader + 4)
        return false;
    const qint64 offset = le32(data, 10);
    const quint32 infoSize = le32(data, kFileHeader);
    qint64 width = 0, height = 0;
    int bits = 0;
    quint32 compression = 0;
    if (infoSize == 12) {
        if (data.size() < kFileHeader + 12)
            return false;
        width = le16(data, 18);
        height = le16(data, 20);
        bits = le16(data, 24);
    } else {
        if (infoSize < 40 || data.size() < kFileHeader + 20)
            return false;
        width = qint32(le32(data, 18));
        height = std::llabs(qint32(le32(data, 22)));
        bits = le16(data, 28);
        compression = le32(data, 30);
    }
    if (width <= 0 || height <= 0 || bits <= 0 || offset <= 0)
        return false;
    enum : quint32 { Plain = 0, RunLength8 = 1, RunLength4 = 2, BitFields = 3, AlphaBitFields = 6 };
    switch (compression) {
    case Plain:
    case BitFields:
    case AlphaBitFields: {
        const qint64 rowBytes = (width * bits + 31) / 32 * 4;
        return offset + rowBytes * height > data.size();
    }
    case RunLength8:
    case RunLength4:
        return offset >= data.size() || runLengthShort(data, qsizetype(offset), height, compression == RunLength4);
    default:
        return false;
    }
}

bool jpegShort(QByteArrayView data)
{
    // The segments before the first scan carry their length; the scan data holds no
    // marker but the restart marks, so an end-of-image mark after it is the file's end.
    qsizetype at = 2;
    for (;;) {
        if (at + 4 > data.size())
            return true;
        if (byteAt(data, at) != 0xFF)
            return false;  // not a marker where one belongs: the reader judges it
        const quint8 marker = byteAt(data, at + 1);
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        if (marker == 0xD9)
            return false;
        at += 2 + qFromBigEndian<quint16>(data.data() + at + 2);
        if (marker == 0xDA)
            break;
    }
    // Looked for from the end: it is among the last bytes of a whole file.
    return at >= data.size() || data.sliced(at).lastIndexOf(QByteArrayView("\xFF\xD9", 2)) < 0;
}

bool gifShort(QByteArrayView data)
{
    constexpr qsizetype kScreen = 13;
    if (data.size() < kScreen)
        return true;
    const auto colourTable = [](quint8 flags) -> qsizetype { return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0; };
    qsizetype at = kScreen + colourTable(byteAt(data, 10));
    // Sub-blocks, each a length byte and that many bytes, ending with an empty one.
    const auto subBlocks = [&]() {
        for (;;) {
            if (at >= data.size())
                return false;
            const quint8 length = byteAt(data, at++);
            if (length == 0)
                return true;
            at += length;
        }
    };
    while (at < data.size()) {
        const quint8 kind = byteAt(data, at++);
        if (kind == 0x3B)  // the trailer
            return false;
        if (kind == 0x21) {  // an extension: its label, then its sub-blocks
            ++at;
            if (!subBlocks())
                return true;
        } else if (kind == 0x2C) {  // an image: its descriptor, colour table, code size, data
            if (at + 9 > data.size())
                return true;
            at += 9 + colourTable(byteAt(data, at + 8)) + 1;
            if (!subBlocks())
                return true;
        } else {
            return false;  // not a block: the reader judges it
        }
    }
    // Ended after a whole block: the pictures there are whole, though the trailer is missing.
    return at > data.size();
}

}  // namespace

bool PictureDataShort(QByteArrayView data)
{
    if (data.startsWith("BM"))
        return bitmapShort(data);
    if (data.size() >= 3 && byteAt(data, 0) == 0xFF && byteAt(data, 1) == 0xD8 && byteAt(data, 2) == 0xFF)
        return jpegShort(data);
    if (data.startsWith("GIF8"))
        return gifShort(data);
    return false;
}

}  // namespace tess
