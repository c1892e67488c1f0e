#pragma once

#include <cstdint>
#include <cstring>

#include "app/Destination.h"
#include "app/Source.h"

// Byte classes and the run copy shared by the encoding converters. Internal
// to the converters; callers use the converter functions.
namespace converter_support {

constexpr int kEscape = 0x1B;
constexpr int kShiftOut = 0x0E;
constexpr int kShiftIn = 0x0F;
constexpr int kSingleShift2 = 0x8E;
constexpr int kSingleShift3 = 0x8F;

inline bool isLineEnd(int c) {
    return c == '\r' || c == '\n';
}
// Shift-JIS lead bytes, plane 2 (0xF0-0xFC) included.
inline bool isSjisLead(int c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
inline bool isSjisTrail(int c) {
    return c >= 0x40 && c <= 0xFC;
}
// Half-width katakana, in Shift-JIS as one byte, in EUC-JP behind SS2.
inline bool isHalfWidthKatakana(int c) {
    return c >= 0xA1 && c <= 0xDF;
}
// Bytes of an EUC-JP double-byte character (and of an SS3 character).
inline bool isEucByte(int c) {
    return c >= 0xA1 && c <= 0xFE;
}
// Bytes of a JIS double-byte character.
inline bool isJisByte(int c) {
    return c >= 0x21 && c <= 0x7E;
}

// Copies the bytes below 0x80 at the front of the source's window to the
// destination in one piece and marks them read. Stops at the first other byte
// or the window's end; a source without a window copies nothing.
inline void copyAsciiRun(Source& source, Destination& destination) {
    const unsigned char* begin = source.bufferedBegin();
    const unsigned char* end = source.bufferedEnd();
    const unsigned char* p = begin;
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if ((word & 0x8080808080808080ULL) != 0) {
            break;
        }
        p += 8;
    }
    while (p != end && *p < 0x80) {
        ++p;
    }
    if (p != begin) {
        std::size_t count = static_cast<std::size_t>(p - begin);
        destination.putBytes(begin, count);
        source.consumeBuffered(count);
    }
}

}  // namespace converter_support
