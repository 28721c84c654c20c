/*
 * Splits RTF bytes into tokens, one per call to next: line breaks and NUL bytes are skipped, and
 * each call returns a brace, a run of plain text, a control word with its optional signed
 * parameter, a control symbol, a \'hh byte or the data of \bin. Token text points into the bytes
 * given to the constructor, so they must outlive every token. Once the end is reached, each later
 * call returns End.
 */
#include "RtfTokenizer.h"

#include <cstdint>
#include <cstring>

namespace tess::rtf {
namespace {

// Longer names are cut to this many letters, but the whole run of letters is still consumed.
constexpr int kMaxWordLength = 32;
// Only the first 10 digits count; 9999999999 fits in 64 bits, and the clamp below brings it into
// 32.
constexpr int kMaxDigits = 10;

inline bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Returns -1 for anything but a hex digit, which callers use to spot a broken escape.
inline int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Token Tokenizer::next()
{
    Token t;
    // Only skipped bytes and broken hex escapes go round again; every other case returns a token.
    for (;;) {
        if (m_p >= m_end)
            return t;  // End
        const char c = *m_p;
        if (c == '\r' || c == '\n' || c == '\0') {
            ++m_p;
            continue;
        }
        if (c == '{') {
            ++m_p;
            t.type = TokenType::GroupOpen;
            return t;
        }
        if (c == '}') {
            ++m_p;
            t.type = TokenType::GroupClose;
            return t;
        }
        // The run stops before any byte that starts another token or is skipped, so "ab\r\ncd"
        // gives two Text tokens, "ab" and "cd".
        if (c != '\\') {
            const char* start = m_p;
            while (m_p < m_end) {
                const char d = *m_p;
                if (d == '\\' || d == '{' || d == '}' || d == '\r' || d == '\n' || d == '\0')
                    break;
                ++m_p;
            }
            t.type = TokenType::Text;
            t.text = QByteArrayView(start, m_p - start);
            return t;
        }
        // Backslash.
        ++m_p;
        if (m_p >= m_end)
            return t;  // a lone backslash at the end: nothing more
        const char d = *m_p;
        if (isLetter(d)) {
            const char* start = m_p;
            while (m_p < m_end && isLetter(*m_p))
                ++m_p;
            qsizetype length = m_p - start;
            if (length > kMaxWordLength)
                length = kMaxWordLength;  // cut: no such word exists, it reads as unknown
            t.type = TokenType::ControlWord;
            t.text = QByteArrayView(start, length);
            bool negative = false;
            // A minus counts only when a digit follows it; in "\li-x" the '-' is left to be read
            // as text.
            if (m_p < m_end && *m_p == '-' && m_p + 1 < m_end && isDigit(m_p[1])) {
                negative = true;
                ++m_p;
            }
            // For "\fs24 " the parameter is 24 with hasParam set, and the space below is consumed
            // too.
            if (m_p < m_end && isDigit(*m_p)) {
                int64_t value = 0;
                int digits = 0;
                while (m_p < m_end && isDigit(*m_p)) {
                    if (digits < kMaxDigits)
                        value = value * 10 + (*m_p - '0');
                    ++digits;
                    ++m_p;
                }
                if (negative)
                    value = -value;
                // For "\li99999999999" the first 10 digits give 9999999999, which is clamped to
                // INT32_MAX.
                if (value > INT32_MAX) value = INT32_MAX;
                if (value < INT32_MIN) value = INT32_MIN;
                t.param = int(value);
                t.hasParam = true;
            }
            if (m_p < m_end && *m_p == ' ')
                ++m_p;  // the delimiter belongs to the word
            // The bytes after \bin are taken raw, braces and backslashes included. A missing or
            // non-positive count takes none, and a count past the end takes what is left.
            if (t.text == QByteArrayView("bin")) {
                int64_t n = t.hasParam && t.param > 0 ? t.param : 0;
                if (n > m_end - m_p)
                    n = m_end - m_p;
                t.type = TokenType::Binary;
                t.text = QByteArrayView(m_p, qsizetype(n));
                m_p += n;
            }
            return t;
        }
        if (d == '\'') {
            ++m_p;
            const int hi = m_p < m_end ? hexValue(*m_p) : -1;
            const int lo = m_p + 1 < m_end ? hexValue(m_p[1]) : -1;
            // For "\'4x": hi is 4 and lo is -1, so the '4' is skipped and the 'x' is read next as
            // text.
            if (hi < 0 || lo < 0) {
                // A broken escape: skip what hex digit there is and go on.
                if (hi >= 0)
                    ++m_p;
                continue;
            }
            m_p += 2;
            t.type = TokenType::HexByte;
            t.param = hi * 16 + lo;
            t.hasParam = true;
            return t;
        }
        // Any other character after a backslash, such as '\\', '{', '}', '*' or '~', is returned
        // as a symbol with empty text.
        ++m_p;
        t.type = TokenType::ControlSymbol;
        t.symbol = d;
        return t;
    }
}

}  // namespace tess::rtf
