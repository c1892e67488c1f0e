#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>

// One memo table of a derived-name query: (name handle, type handle) to the
// interned result handle. The keys are the handles (interned texts), so equal
// texts give equal keys; the type is part of the key although no computation
// reads it. The table's order is never observable.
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
    // compute(name) interned (internName) and stored. name and type are
    // interned texts. A hit allocates nothing. Throws std::bad_alloc.
    const char* lookup(const char* name, const char* type, Computation compute);

    // Number of (name, type) pairs stored.
    std::size_t size() const { return m_table.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const std::pair<const char*, const char*>& key) const {
            const auto a = reinterpret_cast<std::uintptr_t>(key.first);
            const auto b = reinterpret_cast<std::uintptr_t>(key.second);
            return static_cast<std::size_t>((a * 0x9E3779B97F4A7C15ull) ^ (b + (a >> 7)));
        }
    };

    std::unordered_map<std::pair<const char*, const char*>, const char*, KeyHash> m_table;
};
