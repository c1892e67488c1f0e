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
        if (m_slots.empty()) {
            return nullptr;
        }
        return m_slots[slotOf(text, Traits::hash(text))].text;
    }

    // The stored text equal to text under Traits; when there is none, a copy
    // of text is stored first with the next ordinal. The result stays valid,
    // at the same address, as long as the table. Throws std::bad_alloc.
    const char* intern(std::string_view text) {
        std::uint64_t hash = Traits::hash(text);
        if (!m_slots.empty()) {
            const Slot& slot = m_slots[slotOf(text, hash)];
            if (slot.text != nullptr) {
                return slot.text;
            }
        }
        if ((m_size + 1) * 10 > m_slots.size() * 7) {
            grow();
        }
        Slot& slot = m_slots[slotOf(text, hash)];
        slot.text = m_arena.store(text, m_size + 1);
        slot.hash = hash;
        ++m_size;
        return slot.text;
    }

    // Number of stored texts; also the ordinal of the last one.
    std::size_t size() const { return m_size; }

private:
    struct Slot {
        const char* text = nullptr;
        std::uint64_t hash = 0;
    };

    // The slot holding the text equal to text, or the empty slot where it
    // would go. There is always an empty slot: the load stays below 70 %.
    std::size_t slotOf(std::string_view text, std::uint64_t hash) const {
        std::size_t mask = m_slots.size() - 1;
        for (std::size_t index = hash & mask;; index = (index + 1) & mask) {
            const Slot& slot = m_slots[index];
            if (slot.text == nullptr ||
                (slot.hash == hash && Traits::equal(U_TextArena::viewOf(slot.text), text))) {
                return index;
            }
        }
    }

    void grow() {
        std::vector<Slot> old(m_slots.empty() ? 64 : m_slots.size() * 2);
        old.swap(m_slots);
        std::size_t mask = m_slots.size() - 1;
        for (const Slot& slot : old) {
            if (slot.text != nullptr) {
                std::size_t index = slot.hash & mask;
                while (m_slots[index].text != nullptr) {
                    index = (index + 1) & mask;
                }
                m_slots[index] = slot;
            }
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
    U_TextArena m_arena;
};
