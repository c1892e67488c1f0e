/*
 * Tests PointerKeyMap, a map keyed by object addresses. insert keeps an existing value and reports
 * whether it added one, find gives a pointer to the value or null, and erase reports whether the
 * key was present. A long mixed run of inserts and erases is then checked key by key, and through
 * forEach, against std::map.
 */
#include "anlsrslt/PointerKeyMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace {

TEST(PointerKeyMapTest, InsertKeepsTheFirstValueAndFindAnswers) {
    // Only the addresses of these elements are used, as keys; the ints themselves are never read.
    int objects[3];
    PointerKeyMap<int> map;
    EXPECT_EQ(map.find(&objects[0]), nullptr) << "empty";
    EXPECT_TRUE(map.insert(&objects[0], 10).second);
    EXPECT_TRUE(map.insert(&objects[1], 11).second);
    // On a duplicate key insert returns false together with a pointer to the value already stored,
    // 10, not 99.
    auto [value, added] = map.insert(&objects[0], 99);
    EXPECT_FALSE(added);
    EXPECT_EQ(*value, 10);
    EXPECT_EQ(map.size(), 2u);
    ASSERT_NE(map.find(&objects[1]), nullptr);
    EXPECT_EQ(*map.find(&objects[1]), 11);
    EXPECT_EQ(map.find(&objects[2]), nullptr);
    EXPECT_FALSE(map.erase(&objects[2]));
    EXPECT_TRUE(map.erase(&objects[0]));
    EXPECT_EQ(map.find(&objects[0]), nullptr);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.find(&objects[1]), nullptr);
}

// Many keys, mixed inserts and erases, against std::map: erasing moves the
// rest of a probe run back, and growing rehashes; no key may get lost.
TEST(PointerKeyMapTest, AgreesWithAnOrderedMapOverManyInsertsAndErases) {
    // 5000 addresses against 60000 steps, so keys repeat often and both duplicate inserts and
    // erases of present and absent keys occur.
    std::vector<std::uint64_t> storage(5000);
    PointerKeyMap<std::size_t> map;
    std::map<const void*, std::size_t> reference;
    std::uint64_t state = 88172645463325252ull;
    for (int step = 0; step < 60000; ++step) {
        // xorshift steps from a fixed seed give the same sequence each run, so any failure
        // repeats.
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        const std::size_t index = state % storage.size();
        const void* key = &storage[index];
        // About one step in three erases and the rest insert, so the map keeps growing through
        // rehashes while losing entries in between.
        if (state % 3 == 0) {
            EXPECT_EQ(map.erase(key), reference.erase(key) == 1);
        } else {
            EXPECT_EQ(map.insert(key, index).second, reference.emplace(key, index).second);
        }
    }
    EXPECT_EQ(map.size(), reference.size());
    for (std::size_t index = 0; index < storage.size(); ++index) {
        auto expected = reference.find(&storage[index]);
        const std::size_t* found = map.find(&storage[index]);
        ASSERT_EQ(found != nullptr, expected != reference.end()) << index;
        if (found != nullptr) {
            EXPECT_EQ(*found, expected->second);
        }
    }
    std::size_t visited = 0;
    // forEach must visit every live entry once with its current value, which the count after the
    // walk confirms.
    map.forEach([&](const void* key, std::size_t value) {
        ++visited;
        EXPECT_EQ(reference.at(key), value);
    });
    EXPECT_EQ(visited, reference.size());
}

}  // namespace
