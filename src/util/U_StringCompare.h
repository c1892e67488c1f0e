#pragma once

#include <cstdint>
#include <string_view>

#include "util/U_TextHash.h"

// The two orders of interned strings. Each is a less-than over byte texts
// (std::string converts implicitly) and also names, through equal and hash,
// the equivalence it induces, which is what the stores of
// U_SingletonString use to find a text.

// File-name order: a shorter text comes first; texts of one length compare
// byte by byte as unsigned bytes with A-Z folded to a-z. Two names are one
// name exactly when they have the same length and differ at most in the
// letter case of A-Z (bytes from 128 up are never folded).
struct FilenameStringCompare {
    bool operator()(std::string_view a, std::string_view b) const;
    static bool equal(std::string_view a, std::string_view b) { return U_equalNoCase(a, b); }
    static std::uint64_t hash(std::string_view text) { return U_hashTextNoCase(text); }
};

// Plain string order: unsigned bytes over the common length, then the
// shorter first. Two texts are one text only when their bytes are equal.
struct SimpleStringCompare {
    bool operator()(std::string_view a, std::string_view b) const { return a < b; }
    static bool equal(std::string_view a, std::string_view b) { return a == b; }
    static std::uint64_t hash(std::string_view text) { return U_hashText(text); }
};
