/*
 * Implements the merge index as one open-addressed array with linear probing. add reserves room
 * first, hashes the key name, match name and line, and asks slotOf for either the matching entry
 * or the empty slot where it belongs; it fills the slot only when that slot is empty. find uses
 * the same hash and probe and returns the slot's relation, which is null for an empty slot. grow
 * rebuilds the array at twice the size and places each entry by its stored hash bits, without
 * reading the relations.
 */
#include "anlsrslt/RelationMergeIndex.h"

#include <utility>

P_Relation* RelationMergeIndex::find(const char* key, const char* match, std::uint32_t line) const {
    // With no entries the answer is null; this also covers an index whose array was never
    // allocated, where slotOf would index an empty vector.
    if (m_size == 0) {
        return nullptr;
    }
    return m_slots[slotOf(key, match, line, hashOf(key, match, line))].relation;
}

void RelationMergeIndex::add(P_Relation* relation, P_RelationNameField keyField) {
    // Growing before the probe keeps an empty slot for slotOf and keeps the slot index found below
    // valid, since a later grow would move it.
    reserveOneMore();
    const char* key = relation->*keyField;
    const char* match = relation->*m_matchField;
    const std::uint64_t hash = hashOf(key, match, relation->line);
    Slot& slot = m_slots[slotOf(key, match, relation->line, hash)];
    if (slot.relation == nullptr) {
        // homeOf never uses the lowest hash bit, so that bit records which field is the key;
        // slotOf reads it to take the right name back from the relation.
        const std::uint64_t keyBit = keyField == &P_Relation::subject ? kKeyIsSubject : 0;
        slot = Slot{relation, (hash & ~kKeyIsSubject) | keyBit};
        ++m_size;
    }
}

void RelationMergeIndex::reserveOneMore() {
    // Keeps the load at most three quarters. An empty array grows at once to 64 slots (4 > 0);
    // with 64 slots and 48 entries, the 49th grows it (196 > 192).
    if ((m_size + 1) * 4 > m_slots.size() * 3) {
        grow();
    }
}

std::uint64_t RelationMergeIndex::hashOf(const char* key, const char* match, std::uint32_t line) {
    // Mixes the two addresses and the line; the low bits of an address are
    // alignment, the multiplications spread them.
    std::uint64_t hash = reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15ull;
    hash ^= reinterpret_cast<std::uintptr_t>(match) * 0xC2B2AE3D27D4EB4Full;
    hash ^= (static_cast<std::uint64_t>(line) + 1) * 0x165667B19E3779F9ull;
    // Folds the high bits down so that the bits homeOf keeps depend on every input.
    hash ^= hash >> 29;
    hash *= 0xBF58476D1CE4E5B9ull;
    hash ^= hash >> 32;
    return hash;
}

std::size_t RelationMergeIndex::slotOf(const char* key, const char* match, std::uint32_t line,
                                       std::uint64_t hash) const {
    std::size_t slot = homeOf(hash);
    for (; m_slots[slot].relation != nullptr; slot = (slot + 1) & m_mask) {
        const Slot& entry = m_slots[slot];
        // The lowest bit is forced on both sides because the stored bits carry the key-is-subject
        // flag there and the query hash does not.
        if ((entry.bits | kKeyIsSubject) != (hash | kKeyIsSubject)) {
            continue;
        }
        const P_Relation* relation = entry.relation;
        const char* entryKey =
            (entry.bits & kKeyIsSubject) != 0 ? relation->subject : relation->object;
        // Equal hash bits are not proof; all three fields must agree before the run stops.
        if (entryKey == key && relation->*m_matchField == match && relation->line == line) {
            break;
        }
    }
    return slot;
}

void RelationMergeIndex::grow() {
    // Capacities stay powers of two (64, 128, ...), so capacity - 1 is a valid mask.
    const std::size_t capacity = m_slots.empty() ? 64 : m_slots.size() * 2;
    // The new array is allocated before the swap, so a std::bad_alloc leaves the old array and
    // mask untouched.
    std::vector<Slot> old(capacity);
    std::swap(old, m_slots);
    m_mask = capacity - 1;
    // The entries are distinct: each goes to the first empty slot of its run.
    for (const Slot& entry : old) {
        if (entry.relation == nullptr) {
            continue;
        }
        std::size_t slot = homeOf(entry.bits);
        while (m_slots[slot].relation != nullptr) {
            slot = (slot + 1) & m_mask;
        }
        m_slots[slot] = entry;
    }
}
