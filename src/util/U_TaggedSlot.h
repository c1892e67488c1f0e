#pragma once

#include <cstddef>
#include <cstdint>

// A slot of the open-addressing tables that find texts by their hash
// (U_InternTable, the encoded-name cache): a 32-bit tag taken from the hash,
// never 0, and the address of what the slot holds, in 12 bytes. An empty
// slot has tag 0 and a null address. A probe compares tags and reads what a
// slot points to only where the tags agree.
template <class T>
struct U_TaggedSlot {
    U_TaggedSlot() = default;
    U_TaggedSlot(std::uint32_t slotTag, T* target)
        : tag(slotTag),
          low(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(target))),
          high(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(target) >> 32)) {}

    // The tag of a hash: never 0, the tag of an empty slot.
    static std::uint32_t tagOf(std::uint64_t hash) {
        const auto folded = static_cast<std::uint32_t>(hash ^ (hash >> 32));
        return folded != 0 ? folded : 1;
    }

    // The home slot of tag among slotCount slots (any count, not only powers
    // of two): the tag spread over 64 bits and scaled to the count. Follows
    // from the tag alone, so a growing table moves its slots without
    // rehashing what they hold.
    static std::size_t homeOf(std::uint32_t tag, std::size_t slotCount) {
        const std::uint64_t spread = tag * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>((static_cast<unsigned __int128>(spread) * slotCount) >> 64);
    }

    T* target() const { return reinterpret_cast<T*>((std::uintptr_t{high} << 32) | low); }

    // The address in two halves keeps the slot at 12 bytes.
    std::uint32_t tag = 0;
    std::uint32_t low = 0;
    std::uint32_t high = 0;
};
