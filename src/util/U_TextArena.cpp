/*
 * Implements the arena's one writer. store() sizes the entry, takes room from the current block or
 * a new one, and then writes the long-length word if needed, the header word and the NUL-ended
 * copy, in that order, so the header lies directly before the copy.
 */
#include "util/U_TextArena.h"

#include <stdexcept>

const char* U_TextArena::store(std::string_view text, std::uint64_t ordinal) {
    if (ordinal > kMaxOrdinal) {
        throw std::length_error("U_TextArena: too many texts");
    }
    const bool isLong = text.size() >= kLongLength;
    const std::size_t headerSize = isLong ? 2 * kWordSize : kWordSize;
    const std::size_t size = headerSize + text.size() + 1;
    char* entry;
    if (size > kBlockSize / 4) {
        // A long text gets a block of its own; the current block stays in use.
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
        entry = m_blocks.back().get();
    } else {
        // When the rest of the current block is too small, it is abandoned rather than filled, and
        // a fresh block starts.
        if (static_cast<std::size_t>(m_end - m_next) < size) {
            m_blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlockSize));
            m_next = m_blocks.back().get();
            m_end = m_next + kBlockSize;
        }
        entry = m_next;
        m_next += size;
    }
    if (isLong) {
        const std::uint64_t length = text.size();
        std::memcpy(entry, &length, kWordSize);
        entry += kWordSize;
    }
    // For example, ordinal 3 with "abc" gives (3 << 24) | 3.
    const std::uint64_t header =
        (ordinal << kLengthBits) | (isLong ? kLongLength : std::uint64_t{text.size()});
    std::memcpy(entry, &header, kWordSize);
    char* copy = entry + kWordSize;
    if (!text.empty()) {
        std::memcpy(copy, text.data(), text.size());
    }
    copy[text.size()] = '\0';
    return copy;
}
