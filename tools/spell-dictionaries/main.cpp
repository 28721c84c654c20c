// Makes a spelling dictionary of the notes editor (dictionary format) from a word list:
// one word a line, UTF-8, each line ended by CR LF. Input lines may end in LF or CR LF;
// empty lines and a UTF-8 byte order mark are dropped; the order is kept.
//
//   spell-dictionary-make <word list> <output .dct>
//
// The output is written to a temporary file beside it and renamed into place. The word
// list must be a regular file of at most 128 MB. Exit status 0; 1 when the list cannot be
// read or the output not written; 2 for bad arguments.

#include "platform/InputFileRead.h"

#include <QFile>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: spell-dictionary-make <word list> <output .dct>\n";
        return 2;
    }
    const tess::InputFileRead in = tess::ToolInputRead("spell-dictionary-make", QFile::decodeName(argv[1]));
    if (!in.ok())
        return 1;
    const std::string_view text(in.bytes.constData(), std::size_t(in.bytes.size()));

    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    std::size_t words = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::size_t stop = end;
        if (stop > start && text[stop - 1] == '\r')
            --stop;
        if (stop > start) {
            out.append(text, start, stop - start);
            out += "\r\n";
            ++words;
        }
        start = end + 1;
    }

    const std::string target = argv[2];
    const std::string temporary = target + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(out.data(), std::streamsize(out.size()));
        file.close();
        if (!file) {
            std::cerr << "spell-dictionary-make: cannot write " << temporary << "\n";
            std::remove(temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::cerr << "spell-dictionary-make: cannot write " << target << "\n";
        std::remove(temporary.c_str());
        return 1;
    }
    std::cout << target << ": " << words << " words\n";
    return 0;
}
