#include "util/U_TextArena.h"

const char* U_TextArena::store(std::string_view text, std::uint64_t ordinal) {
    std::size_t words =
        (kHeaderSize + text.size() + 1 + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t);
    std::uint64_t* entry;
    if (words > kBlockWords / 4) {
        // A long text gets a block of its own; the current block stays in use.
        m_blocks.push_back(std::make_unique_for_overwrite<std::uint64_t[]>(words));
        entry = m_blocks.back().get();
    } else {
        if (static_cast<std::size_t>(m_end - m_next) < words) {
            m_blocks.push_back(std::make_unique_for_overwrite<std::uint64_t[]>(kBlockWords));
            m_next = m_blocks.back().get();
            m_end = m_next + kBlockWords;
        }
        entry = m_next;
        m_next += words;
    }
    std::uint64_t length = text.size();
    char* bytes = reinterpret_cast<char*>(entry);
    std::memcpy(bytes, &ordinal, sizeof ordinal);
    std::memcpy(bytes + sizeof ordinal, &length, sizeof length);
    char* copy = bytes + kHeaderSize;
    if (!text.empty()) {
        std::memcpy(copy, text.data(), text.size());
    }
    copy[text.size()] = '\0';
    return copy;
}
