#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "util/U_TextArena.h"

// The engine of the string stores: a set of texts that only grows, kept in a
// U_TextArena and found through an open-addressing hash index.
//
// Traits decides which texts are one text. It provides
//   static std::uint64_t hash(std::string_view);
//   static bool equal(std::string_view, std::string_view);
// where equal texts must hash alike.
//
// Each stored text gets the next ordinal, 1 for the first, so that the order
// of first interning can stand in for the address order of stored texts.
// Finding a text that is already stored allocates nothing.
template <class Traits>
class U_InternTable {
public:
    U_InternTable() = default;
    U_InternTable(const U_InternTable&) = delete;
    U_InternTable& operator=(const U_InternTable&) = delete;

    // The stored text equal to text under Traits, or null. Allocates nothing.
    const char* find(std::string_view text) const {
        if (m_tags.empty()) {
            return nullptr;
        }
        return m_texts[slotOf(text, tagOf(Traits::hash(text)))];
    }

    // The stored text equal to text under Traits; when there is none, a copy
    // of text is stored first with the next ordinal. The result stays valid,
    // at the same address, as long as the table. Throws std::bad_alloc.
    const char* intern(std::string_view text) {
        const std::uint32_t tag = tagOf(Traits::hash(text));
        if (!m_tags.empty()) {
            const char* stored = m_texts[slotOf(text, tag)];
            if (stored != nullptr) {
                return stored;
            }
        }
        if ((m_size + 1) * 10 > m_tags.size() * 7) {
            grow();
        }
        const std::size_t slot = slotOf(text, tag);
        m_texts[slot] = m_arena.store(text, m_size + 1);
        m_tags[slot] = tag;
        ++m_size;
        return m_texts[slot];
    }

    // Number of stored texts; also the ordinal of the last one.
    std::size_t size() const { return m_size; }

private:
    // A slot is a 32-bit tag, taken from the text's hash and never 0 (the
    // tag of an empty slot), and the stored text, kept in two arrays: 12
    // bytes a slot, and a probe reads tags only until one agrees. A slot's
    // home follows from its tag alone, so growing needs no text rehashed.
    static std::uint32_t tagOf(std::uint64_t hash) {
        const auto tag = static_cast<std::uint32_t>(hash ^ (hash >> 32));
        return tag != 0 ? tag : 1;
    }
    std::size_t homeOf(std::uint32_t tag) const {
        return static_cast<std::size_t>((tag * 0x9E3779B97F4A7C15ull) >> m_shift);
    }

    // The slot holding the text equal to text, or the empty slot where it
    // would go. There is always an empty slot: the load stays below 70 %.
    std::size_t slotOf(std::string_view text, std::uint32_t tag) const {
        const std::size_t mask = m_tags.size() - 1;
        for (std::size_t index = homeOf(tag);; index = (index + 1) & mask) {
            const std::uint32_t slotTag = m_tags[index];
            if (slotTag == 0 ||
                (slotTag == tag && Traits::equal(U_TextArena::viewOf(m_texts[index]), text))) {
                return index;
            }
        }
    }

    void grow() {
        const std::size_t capacity = m_tags.empty() ? 64 : m_tags.size() * 2;
        std::vector<std::uint32_t> oldTags(capacity);
        std::vector<const char*> oldTexts(capacity);
        oldTags.swap(m_tags);
        oldTexts.swap(m_texts);
        m_shift = 64;
        for (std::size_t c = capacity; c > 1; c >>= 1) {
            --m_shift;
        }
        const std::size_t mask = capacity - 1;
        for (std::size_t old = 0; old < oldTags.size(); ++old) {
            if (oldTags[old] != 0) {
                std::size_t index = homeOf(oldTags[old]);
                while (m_tags[index] != 0) {
                    index = (index + 1) & mask;
                }
                m_tags[index] = oldTags[old];
                m_texts[index] = oldTexts[old];
            }
        }
    }

    std::vector<std::uint32_t> m_tags;
    std::vector<const char*> m_texts;
    unsigned m_shift = 64;
    std::size_t m_size = 0;
    U_TextArena m_arena;
};
