/*
 * Checks platform::allocateLargeBlock and releaseLargeBlock. One or three kLargeBlockSize units
 * give memory aligned to kLargeBlockSize, zero-filled and writable to the last byte. A size of 0
 * or one that is not a multiple throws std::bad_alloc, and releasing null does nothing.
 */
#include "platform/LargeBlock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>

namespace {

TEST(LargeBlock, IsAlignedZeroFilledAndWritableToItsLastByte) {
    for (std::size_t blocks : {1u, 3u}) {
        const std::size_t size = blocks * platform::kLargeBlockSize;
        auto* block = static_cast<unsigned char*>(platform::allocateLargeBlock(size));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % platform::kLargeBlockSize, 0u);
        EXPECT_EQ(block[0], 0);
        EXPECT_EQ(block[size / 2], 0);
        EXPECT_EQ(block[size - 1], 0);
        std::memset(block, 0xA5, size);
        EXPECT_EQ(block[size - 1], 0xA5);
        platform::releaseLargeBlock(block, size);
    }
}

TEST(LargeBlock, RefusesSizesThatAreNoMultipleOfTheBlockSize) {
    EXPECT_THROW(platform::allocateLargeBlock(0), std::bad_alloc);
    EXPECT_THROW(platform::allocateLargeBlock(platform::kLargeBlockSize + 1), std::bad_alloc);
    platform::releaseLargeBlock(nullptr, platform::kLargeBlockSize);  // no effect
}

}  // namespace
