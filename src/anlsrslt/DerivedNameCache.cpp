/*
 * Memoizes derived names in one flat open-addressed array keyed by the pair of handle pointers.
 * lookup probes for the pair and returns the stored result on a hit. On a miss it computes and
 * interns the result, grows the array when one more entry would pass 7/8 load, and then stores the
 * entry. grow moves the entries into a larger array, so any slot index found before growing is
 * stale afterwards.
 */
#include "anlsrslt/DerivedNameCache.h"

#include "util/U_InternName.h"

namespace {

// Both handles mixed into the upper bits, which pick the home slot.
std::uint64_t hashOf(const char* name, const char* type) {
    const auto a = reinterpret_cast<std::uintptr_t>(name);
    const auto b = reinterpret_cast<std::uintptr_t>(type);
    std::uint64_t hash = (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full);
    hash ^= hash >> 29;
    return hash * 0xBF58476D1CE4E5B9ull;
}

}  // namespace

const char* DerivedNameCache::lookup(const char* name, const char* type, Computation compute) {
    std::size_t index = 0;
    if (!m_slots.empty()) {
        index = slotOf(name, type);
        if (m_slots[index].name != nullptr) {
            return m_slots[index].result;
        }
    }
    const char* result = internName(compute(std::string_view(name)));
    // Checked before storing, so the array never fills. For example, 64 slots take 56 entries; the
    // 57th gives 57*8=456 > 448 and grows the array to 96. An empty array gives 8 > 0, so the
    // first store always grows it to 64.
    if ((m_size + 1) * 8 > m_slots.size() * 7) {
        grow();
        // The slot found before growing refers to the old array, so it is probed again.
        index = slotOf(name, type);
    }
    m_slots[index] = Slot{name, type, result};
    ++m_size;
    return result;
}

std::size_t DerivedNameCache::slotOf(const char* name, const char* type) const {
    // The home is the hash scaled to the array size (any size, not only
    // powers of two).
    const std::size_t capacity = m_slots.size();
    // Multiply-shift maps the 64-bit hash into [0, capacity) without a modulo. For example, hash
    // 2^63 with capacity 96 gives 48.
    std::size_t index = static_cast<std::size_t>(
        (static_cast<unsigned __int128>(hashOf(name, type)) * capacity) >> 64);
    for (;;) {
        const Slot& slot = m_slots[index];
        if (slot.name == nullptr || (slot.name == name && slot.type == type)) {
            return index;
        }
        if (++index == capacity) {
            index = 0;
        }
    }
}

void DerivedNameCache::grow() {
    // The new, all-empty array is built first and then swapped in. After the swap, old holds the
    // previous entries for reinsertion.
    std::vector<Slot> old(m_slots.empty() ? 64 : m_slots.size() + m_slots.size() / 2);
    old.swap(m_slots);
    for (const Slot& slot : old) {
        if (slot.name != nullptr) {
            m_slots[slotOf(slot.name, slot.type)] = slot;
        }
    }
}
