#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A hash map from non-null pointers to small values, for the hot stores of
// the symbol table whose keys are identities (interned texts, model
// objects): open addressing with linear probing in one array of slots, so a
// lookup costs one cache miss where a node-based map costs two, and adding
// allocates only when the array grows.
//
// The pointers are compared, never dereferenced. Iteration order is
// unspecified; nothing may depend on it. Value must be default-constructible
// and copyable; a null key is not allowed (it marks an empty slot). Pointers
// and references to values stay valid until the next insert or erase.
// Single-threaded.
template <class Value>
class PointerKeyMap {
public:
    PointerKeyMap() = default;

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    // The value stored for key, or null.
    Value* find(const void* key) {
        if (m_size == 0) {
            return nullptr;
        }
        for (std::size_t slot = home(key);; slot = (slot + 1) & m_mask) {
            if (m_slots[slot].key == key) {
                return &m_slots[slot].value;
            }
            if (m_slots[slot].key == nullptr) {
                return nullptr;
            }
        }
    }
    const Value* find(const void* key) const { return const_cast<PointerKeyMap*>(this)->find(key); }

    // Stores value under key unless key is there already (the stored value
    // is kept). Returns the stored value and whether it was added. Throws
    // std::bad_alloc when the array has to grow.
    std::pair<Value*, bool> insert(const void* key, const Value& value) {
        if ((m_size + 1) * 4 > m_slots.size() * 3) {
            grow();
        }
        std::size_t slot = home(key);
        for (; m_slots[slot].key != nullptr; slot = (slot + 1) & m_mask) {
            if (m_slots[slot].key == key) {
                return {&m_slots[slot].value, false};
            }
        }
        m_slots[slot] = Slot{key, value};
        ++m_size;
        return {&m_slots[slot].value, true};
    }

    // Removes key; returns whether it was there. Later slots of the probe
    // run are moved back, so no marker of removed entries is left.
    bool erase(const void* key) {
        if (m_size == 0) {
            return false;
        }
        std::size_t slot = home(key);
        while (m_slots[slot].key != key) {
            if (m_slots[slot].key == nullptr) {
                return false;
            }
            slot = (slot + 1) & m_mask;
        }
        std::size_t hole = slot;
        for (std::size_t next = (hole + 1) & m_mask; m_slots[next].key != nullptr;
             next = (next + 1) & m_mask) {
            // An entry may fill the hole when its home does not lie in the
            // cyclic range (hole, next].
            const std::size_t wanted = home(m_slots[next].key);
            const bool homeAfterHole = ((next - wanted) & m_mask) < ((next - hole) & m_mask);
            if (!homeAfterHole) {
                m_slots[hole] = m_slots[next];
                hole = next;
            }
        }
        m_slots[hole] = Slot{};
        --m_size;
        return true;
    }

    // Removes every entry; the array keeps its size.
    void clear() {
        if (m_size != 0) {
            for (Slot& slot : m_slots) {
                slot = Slot{};
            }
            m_size = 0;
        }
    }

    // Calls function(key, value) for every entry, in no particular order.
    template <class Function>
    void forEach(Function function) const {
        for (const Slot& slot : m_slots) {
            if (slot.key != nullptr) {
                function(slot.key, slot.value);
            }
        }
    }

private:
    struct Slot {
        const void* key = nullptr;
        Value value{};
    };

    std::size_t home(const void* key) const {
        // Fibonacci hashing of the address; the low bits are alignment.
        const std::uint64_t bits = reinterpret_cast<std::uintptr_t>(key) >> 3;
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> m_shift) & m_mask;
    }

    void grow() {
        std::vector<Slot> old = std::move(m_slots);
        const std::size_t capacity = old.empty() ? 16 : old.size() * 2;
        m_slots.assign(capacity, Slot{});
        m_mask = capacity - 1;
        m_shift = 64;
        for (std::size_t c = capacity; c > 1; c >>= 1) {
            --m_shift;
        }
        m_size = 0;
        for (const Slot& slot : old) {
            if (slot.key != nullptr) {
                insert(slot.key, slot.value);
            }
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
    std::size_t m_mask = 0;
    unsigned m_shift = 64;
};
