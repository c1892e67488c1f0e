#pragma once

#include <cstdint>

// The corpus generator's random numbers: splitmix64, written out here so that
// one seed gives the same corpus with every compiler and standard library
// (the distributions of <random> differ between library versions). For the
// same reason a statement draws from a stream at most once: the language
// leaves open in which order a call's arguments or the operands of + are
// evaluated, and compilers differ in it. The order of the draws is part of
// the corpus that a seed gives: where a call takes several drawn values, the
// generator draws them in statements of their own (in places the later
// argument first), and that order must stay.
// Copyable; each copy continues the sequence independently.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : m_origin(seed), m_state(seed) {}

    // The next 64 random bits.
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number in [0, bound); 0 when bound is 0. The slight bias of the
    // modulo is irrelevant for the bounds used here (all far below 2^32).
    std::uint32_t below(std::uint32_t bound) {
        return bound == 0 ? 0 : static_cast<std::uint32_t>(next() % bound);
    }

    // A number in [low, high]; low when high < low.
    int between(int low, int high) {
        return high <= low
                   ? low
                   : low + static_cast<int>(below(static_cast<std::uint32_t>(high - low + 1)));
    }

    // True with the given chance in percent.
    bool percent(int chance) { return static_cast<int>(below(100)) < chance; }

    // A stream of its own for the item number: it depends on this stream's
    // seed and the number only, not on how many numbers were drawn here.
    SplitMix64 fork(std::uint64_t item) const {
        SplitMix64 mixer(m_origin ^ (item * 0xD1B54A32D192ED03ull));
        return SplitMix64(mixer.next());
    }

private:
    std::uint64_t m_origin;
    std::uint64_t m_state;
};
