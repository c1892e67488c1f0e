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
class U_TextArena {
public:
    U_TextArena() = default;
    U_TextArena(const U_TextArena&) = delete;
    U_TextArena& operator=(const U_TextArena&) = delete;

    // Copies text (all its bytes, NUL bytes included) and a terminating NUL
    // into the arena with the given ordinal. Returns the copy's first byte,
    // valid until the arena is destroyed. Throws std::bad_alloc.
    const char* store(std::string_view text, std::uint64_t ordinal);

    // The ordinal and the length stored with a text that store() returned.
    static std::uint64_t ordinalOf(const char* stored) {
        std::uint64_t ordinal;
        std::memcpy(&ordinal, stored - kHeaderSize, sizeof ordinal);
        return ordinal;
    }
    static std::size_t lengthOf(const char* stored) {
        std::uint64_t length;
        std::memcpy(&length, stored - sizeof length, sizeof length);
        return static_cast<std::size_t>(length);
    }
    static std::string_view viewOf(const char* stored) { return {stored, lengthOf(stored)}; }

private:
    static constexpr std::size_t kHeaderSize = 2 * sizeof(std::uint64_t);
    static constexpr std::size_t kBlockWords = 8192;  // 64 KiB blocks

    std::vector<std::unique_ptr<std::uint64_t[]>> m_blocks;
    std::uint64_t* m_next = nullptr;
    std::uint64_t* m_end = nullptr;
};
