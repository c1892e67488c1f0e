#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "util/U_TaggedSlot.h"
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
// Finding a text that is already stored allocates nothing. The index is one
// array of 12-byte slots (U_TaggedSlot), a hit costs the slot's cache line
// and the stored text's; it is kept between 53 % and 80 % full (it grows by
// half), about 19 bytes a text.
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
        return m_slots[slotOf(text, tagOf(Traits::hash(text)))].target();
    }

    // The stored text equal to text under Traits; when there is none, a copy
    // of text is stored first with the next ordinal. The result stays valid,
    // at the same address, as long as the table. Throws std::bad_alloc.
    const char* intern(std::string_view text) {
        const std::uint32_t tag = tagOf(Traits::hash(text));
        std::size_t index = 0;
        if (!m_slots.empty()) {
            index = slotOf(text, tag);
            if (m_slots[index].tag != 0) {
                return m_slots[index].target();
            }
        }
        if ((m_size + 1) * 5 > m_slots.size() * 4) {
            grow();
            index = emptySlotOf(tag);
        }
        const char* stored = m_arena.store(text, m_size + 1);
        m_slots[index] = Slot(tag, stored);
        ++m_size;
        return stored;
    }

    // Number of stored texts; also the ordinal of the last one.
    std::size_t size() const { return m_size; }

private:
    using Slot = U_TaggedSlot<const char>;

    static std::uint32_t tagOf(std::uint64_t hash) { return Slot::tagOf(hash); }
    std::size_t homeOf(std::uint32_t tag) const { return Slot::homeOf(tag, m_slots.size()); }
    std::size_t nextOf(std::size_t index) const {
        return index + 1 != m_slots.size() ? index + 1 : 0;
    }

    // The slot holding the text equal to text, or the empty slot where it
    // would go. There is always an empty slot: the load stays at most 80 %.
    // A text is read only where the tags agree.
    std::size_t slotOf(std::string_view text, std::uint32_t tag) const {
        for (std::size_t index = homeOf(tag);; index = nextOf(index)) {
            const Slot& slot = m_slots[index];
            if (slot.tag == 0 ||
                (slot.tag == tag && Traits::equal(U_TextArena::viewOf(slot.target()), text))) {
                return index;
            }
        }
    }

    // The first empty slot from the home of tag on.
    std::size_t emptySlotOf(std::uint32_t tag) const {
        std::size_t index = homeOf(tag);
        while (m_slots[index].tag != 0) {
            index = nextOf(index);
        }
        return index;
    }

    void grow() {
        std::vector<Slot> old(m_slots.empty() ? 64 : m_slots.size() + m_slots.size() / 2);
        old.swap(m_slots);
        for (const Slot& slot : old) {
            if (slot.tag != 0) {
                m_slots[emptySlotOf(slot.tag)] = slot;
            }
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
    U_TextArena m_arena;
};
