#include "util/U_InternTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/U_StringCompare.h"
#include "util/U_TaggedSlot.h"

namespace {

// Traits whose hash gives many texts one tag (and so one home): only the
// text comparison tells them apart.
template <std::uint64_t kBuckets>
struct CollidingTraits {
    static bool equal(std::string_view a, std::string_view b) { return a == b; }
    static std::uint64_t hash(std::string_view text) { return text.size() % kBuckets; }
};

std::string textOf(int i) {
    return "t" + std::to_string(i) + std::string(static_cast<std::size_t>(i % 13), '.');
}

// Colliding tags, through the growths of the index: every text keeps one
// copy, its address and its ordinal; absent texts with a present text's tag
// are not found.
template <class Traits>
void checkInterning(int count) {
    U_InternTable<Traits> table;
    std::vector<const char*> stored;
    for (int i = 0; i < count; ++i) {
        stored.push_back(table.intern(textOf(i)));
        // The text just stored, once more, right after a growth or not.
        ASSERT_EQ(table.intern(textOf(i)), stored.back()) << i;
    }
    ASSERT_EQ(table.size(), static_cast<std::size_t>(count));
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(table.find(textOf(i)), stored[i]) << i;
            ASSERT_EQ(table.intern(textOf(i)), stored[i]) << i;
            ASSERT_EQ(U_TextArena::ordinalOf(stored[i]), static_cast<std::uint64_t>(i + 1)) << i;
            ASSERT_EQ(std::string(stored[i]), textOf(i)) << i;
        }
    }
    EXPECT_EQ(table.find("t" + std::to_string(count)), nullptr);
    EXPECT_EQ(table.find("absent"), nullptr);
    EXPECT_EQ(table.size(), static_cast<std::size_t>(count));
}

TEST(U_InternTable, FindsEveryTextWhateverItsTagSharesWith) {
    // All texts of one length on one tag; all texts on two tags; real hashes.
    checkInterning<CollidingTraits<1000>>(3000);
    checkInterning<CollidingTraits<2>>(1500);
    checkInterning<SimpleStringCompare>(100000);
}

TEST(U_InternTable, KeepsTheFirstSpellingOfEqualTexts) {
    U_InternTable<FilenameStringCompare> table;
    const char* first = table.intern("Dir/File.h");
    EXPECT_EQ(table.intern("dir/file.h"), first);
    EXPECT_EQ(table.find("DIR/FILE.H"), first);
    EXPECT_STREQ(first, "Dir/File.h");
    EXPECT_EQ(table.size(), 1u);
}

TEST(U_TaggedSlot, TagsAreNeverZeroAndHomesLieWithinTheSlots) {
    for (std::uint64_t hash : {0ull, 1ull, 0xFFFFFFFFull, 0x1234567812345678ull, ~0ull}) {
        EXPECT_NE(U_TaggedSlot<const char>::tagOf(hash), 0u) << hash;
    }
    for (std::size_t count : {1u, 64u, 96u, 144u, 1000003u}) {
        for (std::uint32_t tag : {1u, 2u, 0x80000000u, 0xFFFFFFFFu}) {
            EXPECT_LT((U_TaggedSlot<const char>::homeOf(tag, count)), count)
                << tag << " of " << count;
        }
    }
    const char text[] = "x";
    const U_TaggedSlot<const char> slot(7, text);
    EXPECT_EQ(slot.target(), text);
    EXPECT_EQ(U_TaggedSlot<const char>().target(), nullptr);
}

}  // namespace
