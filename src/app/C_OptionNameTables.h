#pragma once

#include <array>

class C_OptionBase;
class C_Options;

// One accepted option name of a product: the word as the user writes it
// (lower case; some names hold '+' or digits) and the accessor that yields the
// named option of a given C_Options. Every name of one option leads to the
// same accessor.
struct C_OptionNameEntry {
    const char* name;
    C_OptionBase& (*accessor)(C_Options&);
};

// The option-name tables of the four products, constant data complete before
// the first argument is parsed. Built from C_OptionList.h:
// - <product>ParseNames: every name the product accepts (full and further
//   names of its accepted options), in ascending byte order of the names (the
//   order of strcmp), each name once; findOption narrows them by first
//   character with binary searches;
// - <product>ListNames: the options of the product's settings listing, each
//   once under its full name, in declaration order.
inline constexpr int zecppParseNameCount = 223;
inline constexpr int zecppListNameCount = 81;
inline constexpr int zecParseNameCount = 169;
inline constexpr int zecListNameCount = 77;
inline constexpr int zeyParseNameCount = 107;
inline constexpr int zeyListNameCount = 43;
inline constexpr int zejParseNameCount = 111;
inline constexpr int zejListNameCount = 46;

extern const std::array<C_OptionNameEntry, zecppParseNameCount> zecppParseNames;
extern const std::array<C_OptionNameEntry, zecppListNameCount> zecppListNames;
extern const std::array<C_OptionNameEntry, zecParseNameCount> zecParseNames;
extern const std::array<C_OptionNameEntry, zecListNameCount> zecListNames;
extern const std::array<C_OptionNameEntry, zeyParseNameCount> zeyParseNames;
extern const std::array<C_OptionNameEntry, zeyListNameCount> zeyListNames;
extern const std::array<C_OptionNameEntry, zejParseNameCount> zejParseNames;
extern const std::array<C_OptionNameEntry, zejListNameCount> zejListNames;
