/*
 * Walks the text one character at a time, adds up each character's UTF-8 length and keeps the
 * longest start whose bytes still fit in the 254 stored bytes.
 */
#include "core/RegistryTextFit.h"

namespace tess {
namespace {

constexpr qsizetype kStoredBytes = 254;

}  // namespace

QString RegistryTextFit(const QString& text)
{
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // A high surrogate followed by a low one is read as one code point; a lone surrogate is
        // read as a single unit of three bytes.
        const char32_t c = text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate()
                               ? QChar::surrogateToUcs4(text.at(end), text.at(end + 1))
                               : char32_t(text.at(end).unicode());
        const qsizetype units = c > 0xFFFF ? 2 : 1;
        // For example, "é" (0xE9) is below 0x800, so it takes 2 bytes.
        const qsizetype size = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (bytes + size > kStoredBytes)
            break;
        bytes += size;
        end += units;
    }
    // A text that fits whole is returned as it stands.
    return end == text.size() ? text : text.left(end);
}

}  // namespace tess
