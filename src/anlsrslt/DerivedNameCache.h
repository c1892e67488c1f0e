#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// One memo table of a derived-name query: (name handle, type handle) to the
// interned result handle. The keys are the handles (interned texts), so equal
// texts give equal keys; the type is part of the key although no computation
// reads it. The table's order is never observable.
//
// The pairs sit in one flat array of 24-byte slots (open addressing, linear
// probing): a hit reads the slots from the pair's home on, usually within
// one cache line. The array is kept between 58 % and 7/8 full (it grows by
// half), about 34 bytes an entry on average.
//
// Each query keeps one table as a function-local static: created on first
// use, destroyed at exit, never emptied. Not locked: one thread only.
class DerivedNameCache {
public:
    // A computation reads the encoded name only and returns a part of it.
    using Computation = std::string_view (*)(std::string_view name);

    DerivedNameCache() = default;
    DerivedNameCache(const DerivedNameCache&) = delete;
    DerivedNameCache& operator=(const DerivedNameCache&) = delete;

    // The handle stored for (name, type); on the first request for the pair,
    // compute(name) interned (internName) and stored. name (never null) and
    // type are interned texts. A hit allocates nothing. Throws
    // std::bad_alloc; then nothing is stored.
    const char* lookup(const char* name, const char* type, Computation compute);

    // Number of (name, type) pairs stored.
    std::size_t size() const { return m_size; }

private:
    // An empty slot has a null name.
    struct Slot {
        const char* name = nullptr;
        const char* type = nullptr;
        const char* result = nullptr;
    };

    // The slot holding (name, type), or the empty slot where it would go.
    // There is always an empty slot: the load stays at most 7/8.
    std::size_t slotOf(const char* name, const char* type) const;
    void grow();

    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
};
