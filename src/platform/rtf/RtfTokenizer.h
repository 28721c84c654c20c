#pragma once

#include <QByteArrayView>

namespace tess::rtf {

enum class TokenType {
    End,            // no more input
    GroupOpen,      // {
    GroupClose,     // }
    ControlWord,    // \word or \wordN: name in text, param when hasParam
    ControlSymbol,  // \ and one other character: the character in symbol
    HexByte,        // \'hh: the byte in param
    Text,           // a run of plain bytes (no braces, backslashes, CR, LF or NUL)
    Binary,         // the data of \binN, in text
};

struct Token {
    TokenType type = TokenType::End;
    QByteArrayView text;
    int param = 0;
    bool hasParam = false;
    char symbol = 0;
};

// Splits RTF bytes into tokens. Bounded: control word names longer than 32 letters and
// parameters longer than 10 digits are read to their end but cut (the value clamped to
// 32 bits); \bin takes at most the bytes that are left. Always advances; never fails.
class Tokenizer {
public:
    explicit Tokenizer(QByteArrayView data) : m_p(data.data()), m_end(data.data() + data.size()), m_begin(data.data()) {}

    Token next();
    qsizetype position() const { return m_p - m_begin; }

private:
    const char* m_p;
    const char* m_end;
    const char* m_begin;
};

}  // namespace tess::rtf
