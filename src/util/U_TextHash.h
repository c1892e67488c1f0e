#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

// Hashes and the case-folding equality of byte texts for the in-memory tables
// of the string stores. Hash values are not stable between builds and are
// never written anywhere.

namespace U_TextHashDetail {

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

// Eight bytes at once with A-Z turned into a-z; bytes from 128 up unchanged.
inline std::uint64_t lowerCaseWord(std::uint64_t word) {
    std::uint64_t low7 = word & (0x7F * kOnes);
    std::uint64_t atLeastA = low7 + (0x80 - 'A') * kOnes;
    std::uint64_t aboveZ = low7 + (0x80 - 'Z' - 1) * kOnes;
    std::uint64_t upper = atLeastA & ~aboveZ & ~word & (0x80 * kOnes);
    return word | (upper >> 2);
}

inline std::uint64_t step(std::uint64_t hash, std::uint64_t word) {
    return (((hash << 5) | (hash >> 59)) ^ word) * kMultiplier;
}

inline std::uint64_t finish(std::uint64_t hash) {
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53ull;
    hash ^= hash >> 33;
    return hash;
}

template <bool foldCase>
inline std::uint64_t hashBytes(std::string_view text) {
    const char* data = text.data();
    std::size_t size = text.size();
    std::uint64_t hash = size * kMultiplier;
    while (size >= 8) {
        std::uint64_t word;
        std::memcpy(&word, data, 8);
        hash = step(hash, foldCase ? lowerCaseWord(word) : word);
        data += 8;
        size -= 8;
    }
    if (size > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, data, size);
        hash = step(hash, foldCase ? lowerCaseWord(word) : word);
    }
    return finish(hash);
}

}  // namespace U_TextHashDetail

// Hash of the bytes of text.
inline std::uint64_t U_hashText(std::string_view text) {
    return U_TextHashDetail::hashBytes<false>(text);
}

// Hash of text with A-Z folded to a-z: texts of one length that differ only in
// the letter case of A-Z hash alike.
inline std::uint64_t U_hashTextNoCase(std::string_view text) {
    return U_TextHashDetail::hashBytes<true>(text);
}

// True when the count bytes at a and at b are equal with A-Z folded to a-z.
inline bool U_equalTextNoCase(const char* a, const char* b, std::size_t count) {
    using U_TextHashDetail::lowerCaseWord;
    for (; count >= 8; a += 8, b += 8, count -= 8) {
        std::uint64_t left, right;
        std::memcpy(&left, a, 8);
        std::memcpy(&right, b, 8);
        if (left != right && lowerCaseWord(left) != lowerCaseWord(right)) {
            return false;
        }
    }
    if (count > 0) {
        std::uint64_t left = 0, right = 0;
        std::memcpy(&left, a, count);
        std::memcpy(&right, b, count);
        return lowerCaseWord(left) == lowerCaseWord(right);
    }
    return true;
}

// True when a and b have the same length and are equal with A-Z folded to
// a-z (bytes from 128 up are never folded). The one case-folding text
// equality of the system's own code.
inline bool U_equalNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && U_equalTextNoCase(a.data(), b.data(), a.size());
}
