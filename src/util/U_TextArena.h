#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

// Storage of the interned texts of one store. Every text is copied once,
// followed by a NUL byte, and preceded by a header holding its ordinal and its
// length; the copy never moves and is freed only with the arena. The pointer
// handed out is the copy's first byte, so the text reads as a C string and its
// ordinal and length are found just before it.
//
// The header is one 64-bit word: the ordinal in its upper 40 bits, the length
// in its lower 24. A text of kLongLength bytes or more has kLongLength there
// and its whole length in a second word before the first. Entries are packed
// byte by byte (headers are read with memcpy), so a short name costs its
// bytes, the NUL and 8 bytes.
class U_TextArena {
public:
    U_TextArena() = default;
    U_TextArena(const U_TextArena&) = delete;
    U_TextArena& operator=(const U_TextArena&) = delete;

    // The largest ordinal a text can be stored with.
    static constexpr std::uint64_t kMaxOrdinal = (std::uint64_t{1} << 40) - 1;

    // Copies text (all its bytes, NUL bytes included) and a terminating NUL
    // into the arena with the given ordinal (at most kMaxOrdinal). Returns the
    // copy's first byte, valid until the arena is destroyed. Throws
    // std::bad_alloc, and std::length_error for an ordinal above kMaxOrdinal.
    const char* store(std::string_view text, std::uint64_t ordinal);

    // The ordinal and the length stored with a text that store() returned.
    static std::uint64_t ordinalOf(const char* stored) { return headerOf(stored) >> kLengthBits; }
    static std::size_t lengthOf(const char* stored) {
        const std::uint64_t length = headerOf(stored) & kLongLength;
        if (length != kLongLength) {
            return static_cast<std::size_t>(length);
        }
        std::uint64_t longLength;
        std::memcpy(&longLength, stored - 2 * kWordSize, kWordSize);
        return static_cast<std::size_t>(longLength);
    }
    static std::string_view viewOf(const char* stored) { return {stored, lengthOf(stored)}; }

private:
    static constexpr std::size_t kWordSize = sizeof(std::uint64_t);
    static constexpr unsigned kLengthBits = 24;
    static constexpr std::uint64_t kLongLength = (std::uint64_t{1} << kLengthBits) - 1;
    static constexpr std::size_t kBlockSize = 64 * 1024;

    static std::uint64_t headerOf(const char* stored) {
        std::uint64_t header;
        std::memcpy(&header, stored - kWordSize, kWordSize);
        return header;
    }

    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_next = nullptr;
    char* m_end = nullptr;
};
