#include "util/U_TextArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Texts of every size class: empty, shorter and longer than a header word,
// around the size that gets a block of its own, around the length that no
// longer fits the header (kept whole in a second word), and with NUL bytes.
// Stored back to back, each keeps its bytes, its length and its ordinal.
TEST(U_TextArena, KeepsTextsLengthsAndOrdinalsOfEverySize) {
    const std::size_t longLength = (std::size_t{1} << 24) - 1;
    struct Case {
        std::size_t length;
        std::uint64_t ordinal;
    };
    const std::vector<Case> cases = {
        {0, 1},
        {1, 2},
        {7, 3},
        {8, 4},
        {9, 5},
        {16384 - 10, 6},
        {16384 - 9, 7},
        {16384 - 8, 8},
        {65536, 9},
        {longLength - 1, 10},
        {longLength, 11},
        {longLength + 1, 12},
        {3, U_TextArena::kMaxOrdinal},
    };
    U_TextArena arena;
    std::vector<std::string> texts;
    std::vector<const char*> stored;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::string text(cases[i].length, static_cast<char>('a' + i));
        if (text.size() > 2) {
            text[1] = '\0';
            text.back() = 'z';
        }
        texts.push_back(text);
        stored.push_back(arena.store(text, cases[i].ordinal));
        // Short texts in between pack against the long ones.
        arena.store("x", 1000 + i);
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("length " + std::to_string(cases[i].length));
        EXPECT_EQ(U_TextArena::lengthOf(stored[i]), texts[i].size());
        EXPECT_EQ(U_TextArena::ordinalOf(stored[i]), cases[i].ordinal);
        EXPECT_TRUE(U_TextArena::viewOf(stored[i]) == texts[i]);
        EXPECT_EQ(stored[i][texts[i].size()], '\0');
    }
}

TEST(U_TextArena, RefusesAnOrdinalBeyondTheHeader) {
    U_TextArena arena;
    EXPECT_THROW(arena.store("name", U_TextArena::kMaxOrdinal + 1), std::length_error);
    const char* stored = arena.store("name", 7);
    EXPECT_EQ(U_TextArena::ordinalOf(stored), 7u);
    EXPECT_EQ(U_TextArena::viewOf(stored), "name");
}

}  // namespace
