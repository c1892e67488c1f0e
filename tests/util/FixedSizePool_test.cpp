/*
 * Tests FixedSizePool and FixedSizePoolAllocator. Many slots are taken from the pool and must be
 * distinct, aligned and non-overlapping. A std::set's nodes are inserted, erased and cleared over
 * several rounds through the allocator.
 */
#include "util/FixedSizePool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

// Alignment 32 rounds the 40 bytes up to a size of 64, the slot size the test comment counts.
struct alignas(32) Wide {
    char bytes[40];
};

TEST(FixedSizePool, GivesDistinctAlignedMemoryAcrossBlocks) {
    using Pool = FixedSizePool<sizeof(Wide), alignof(Wide)>;
    // More objects than the growing small blocks and two large blocks hold
    // (64 bytes a slot: 9.6 MB).
    constexpr int kObjects = 150000;
    std::vector<Wide*> objects;
    for (int i = 0; i < kObjects; ++i) {
        auto* object = static_cast<Wide*>(Pool::allocate());
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(object) % alignof(Wide), 0u);
        // Marking the first and last byte of each object, and checking them later, shows that no
        // two slots overlap.
        object->bytes[0] = static_cast<char>(i);
        object->bytes[39] = static_cast<char>(i);
        objects.push_back(object);
    }
    std::set<Wide*> distinct(objects.begin(), objects.end());
    EXPECT_EQ(distinct.size(), objects.size());
    for (int i = 0; i < kObjects; ++i) {
        // Nobody else wrote into an object's bytes.
        EXPECT_EQ(objects[i]->bytes[0], static_cast<char>(i));
        EXPECT_EQ(objects[i]->bytes[39], static_cast<char>(i));
    }
    for (Wide* object : objects) {
        Pool::deallocate(object);
    }
}

TEST(FixedSizePool, NodesOfAContainerComeAndGoThroughTheAllocator) {
    std::set<int, std::less<int>, FixedSizePoolAllocator<int>> numbers;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3000; ++i) {
            // 7 does not divide 3001, so i * 7 % 3001 is distinct for each i below 3001, giving
            // 3000 values; i = 0 gives 0, the smallest.
            numbers.insert(i * 7 % 3001);
        }
        EXPECT_EQ(numbers.size(), 3000u);
        EXPECT_EQ(*numbers.begin(), 0);
        for (int i = 0; i < 3000; i += 2) {
            // Erasing the values of the even i removes 1500 nodes, which go back through the
            // allocator.
            numbers.erase(i * 7 % 3001);
        }
        EXPECT_EQ(numbers.size(), 1500u);
        // Clearing frees every node, so the next round allocates again, possibly reusing freed
        // slots.
        numbers.clear();
    }
    // Allocations of several objects at once bypass the pool.
    std::vector<int, FixedSizePoolAllocator<int>> many(100, 5);
    EXPECT_EQ(many[99], 5);
}

}  // namespace
