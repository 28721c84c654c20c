#pragma once

namespace tess::rtf {

// Upper half (bytes 0x80 to 0xFF) of one single-byte code page; the lower half is ASCII.
struct SingleByteTable {
    int codePage;
    const char16_t* upper;  // 128 entries
};

extern const SingleByteTable kSingleByteTables[];
extern const int kSingleByteTableCount;

}  // namespace tess::rtf
