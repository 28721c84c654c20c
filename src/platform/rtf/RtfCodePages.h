#pragma once

#include <QByteArrayView>
#include <QString>

#include <map>
#include <memory>

class QStringDecoder;

namespace tess::rtf {

// Code pages of RTF text: \ansicpg, a font's \fcharset or \cpg, and the bytes written
// as \'hh or raw. Single-byte Windows and DOS code pages come from our own tables;
// others (the double-byte Asian ones, UTF-8) through Qt's converters when it has them.
class CodePages {
public:
    static constexpr int kSymbol = 42;  // a symbol font's bytes: passed through as they are

    // The code page of a font character set (\fcharset); 0 for "the document's".
    static int fromCharset(int charset);
    // Whether bytes of this code page decode one character per byte.
    static bool isSingleByte(int codePage);
    // The byte of character c in Windows-1252, or -1 when it has none.
    static int toCp1252(char16_t c);
};

// Turns byte runs into text; keeps one converter per multi-byte code page it met.
class ByteDecoder {
public:
    ByteDecoder();
    ~ByteDecoder();
    ByteDecoder(const ByteDecoder&) = delete;
    ByteDecoder& operator=(const ByteDecoder&) = delete;

    // Appends the text of bytes in codePage to out; an unknown code page reads as 1252.
    void append(int codePage, QByteArrayView bytes, QString& out);

private:
    const char16_t* table(int codePage) const;
    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};

}  // namespace tess::rtf
