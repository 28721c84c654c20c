/*
 * Maps RTF character sets to code pages and turns runs of bytes into text. Single-byte pages
 * decode through the tables in RtfCodePageTables, and Latin-1 and symbol bytes pass through
 * unchanged. Other pages go to a QStringDecoder that ByteDecoder keeps for each code page.
 * Anything none of these paths can handle reads as Windows-1252.
 */
#include "RtfCodePages.h"

#include "RtfCodePageTables.h"

#include <QStringDecoder>

namespace tess::rtf {
namespace {

// A linear search of the table list, returning null when the code page has no table of its own.
const char16_t* findTable(int codePage)
{
    for (int i = 0; i < kSingleByteTableCount; ++i)
        if (kSingleByteTables[i].codePage == codePage)
            return kSingleByteTables[i].upper;
    return nullptr;
}

const char16_t* cp1252Table()
{
    // Looked up once, on first use, and kept for the life of the process.
    static const char16_t* table = findTable(1252);
    return table;
}

}  // namespace

int CodePages::fromCharset(int charset)
{
    // Example: \fcharset204 gives 1251, which ByteDecoder then decodes through its single-byte
    // table when one is listed.
    switch (charset) {
    case 0: return 1252;    // ANSI
    case 2: return kSymbol;
    case 77: return 10000;  // Mac Roman
    case 128: return 932;   // Shift-JIS
    case 129: return 949;   // Hangul
    case 130: return 1361;  // Johab
    case 134: return 936;   // GB2312 / GBK
    case 136: return 950;   // Big5
    case 161: return 1253;  // Greek
    case 162: return 1254;  // Turkish
    case 163: return 1258;  // Vietnamese
    case 177: return 1255;  // Hebrew
    case 178: return 1256;  // Arabic
    case 186: return 1257;  // Baltic
    case 204: return 1251;  // Cyrillic
    case 222: return 874;   // Thai
    case 238: return 1250;  // Eastern Europe
    case 254: return 437;   // PC 437
    case 255: return 850;   // OEM
    default: return 0;      // 1 (default) and anything unknown: the document's code page
    }
}

bool CodePages::isSingleByte(int codePage)
{
    // kSymbol and 28591 have no table but still take one character per byte, through the Latin-1
    // path in append.
    return codePage == kSymbol || codePage == 28591 || findTable(codePage) != nullptr;
}

int CodePages::toCp1252(char16_t c)
{
    // Below 0x80, and from 0xA0 to 0xFF, a character is its own byte; only 0x80 to 0x9F needs the
    // table.
    if (c < 0x80)
        return c;
    if (c >= 0xA0 && c <= 0xFF)
        return c;  // 1252 agrees with Latin-1 there
    const char16_t* t = cp1252Table();
    // Only the first 32 entries (bytes 0x80 to 0x9F) are searched, and only characters above 0xFF
    // can match, so a character from 0x80 to 0x9F gets -1.
    for (int i = 0; i < 0x20; ++i)
        if (t[i] == c && c > 0xFF)
            return 0x80 + i;
    return -1;
}

ByteDecoder::ByteDecoder() = default;
ByteDecoder::~ByteDecoder() = default;

const char16_t* ByteDecoder::table(int codePage) const
{
    const char16_t* t = findTable(codePage);
    return t;
}

void ByteDecoder::append(int codePage, QByteArrayView bytes, QString& out)
{
    if (bytes.isEmpty())
        return;
    // Each byte becomes the character of the same value: byte 0xE9 becomes U+00E9.
    if (codePage == CodePages::kSymbol || codePage == 28591) {
        out.append(QLatin1StringView(bytes.data(), bytes.size()));
        return;
    }
    const char16_t* t = table(codePage);
    // Only code pages above 0 that have no table reach the converter cache; 0 and negative pages
    // fall through to the 1252 table below.
    if (!t && !CodePages::isSingleByte(codePage) && codePage > 0) {
        auto it = m_decoders.find(codePage);
        if (it == m_decoders.end()) {
            std::unique_ptr<QStringDecoder> decoder;
            if (codePage == 65001) {
                decoder = std::make_unique<QStringDecoder>(QStringConverter::Utf8);
            } else {
                const QByteArray number = QByteArray::number(codePage);
                // For 936, say, the names tried are windows-936, cp936 and ibm-936, and the first
                // one Qt accepts is kept.
                for (const QByteArray& name : {"windows-" + number, "cp" + number, "ibm-" + number}) {
                    decoder = std::make_unique<QStringDecoder>(name.constData());
                    if (decoder->isValid())
                        break;
                    decoder.reset();
                }
            }
            // A failed lookup is cached as null, so that code page is not searched for again and
            // from then on reads as 1252.
            it = m_decoders.emplace(codePage, std::move(decoder)).first;
        }
        if (it->second) {
            // Each call decodes its bytes on their own, so no part of a character carries over
            // from an earlier call.
            it->second->resetState();
            out.append(it->second->decode(bytes));
            return;
        }
    }
    if (!t)
        t = cp1252Table();
    // The table path writes in place, one character per byte, so out grows by exactly
    // bytes.size().
    const qsizetype start = out.size();
    out.resize(start + bytes.size());
    QChar* dst = out.data() + start;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        dst[i] = QChar(b < 0x80 ? char16_t(b) : t[b - 0x80]);
    }
}

}  // namespace tess::rtf
