#pragma once

// Replaces the global operator new and delete of the test program whose one
// source file includes this header (include it in exactly one file of a
// program) with ones that count what they allocate, so that a test can show
// that a path allocates nothing, or nothing large. Memory comes from malloc,
// as it does by default; the sanitizers still see every block. The counters
// are plain (tests run single-threaded) and only ever grow: a test takes
// their value before and after what it measures.

#include <cstddef>
#include <cstdlib>
#include <new>

// An allocation at least this large is counted as large: far above what a
// test allocates in one piece, far below a size near 2^31.
inline constexpr std::size_t kLargeAllocationBytes = std::size_t(64) << 20;

// Every allocation of the program so far.
inline std::size_t& countedAllocations() {
    static std::size_t count = 0;
    return count;
}

// The allocations of at least kLargeAllocationBytes so far.
inline std::size_t& countedLargeAllocations() {
    static std::size_t count = 0;
    return count;
}

inline void* countedAllocation(std::size_t size) {
    ++countedAllocations();
    if (size >= kLargeAllocationBytes) {
        ++countedLargeAllocations();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new(std::size_t size) {
    return countedAllocation(size);
}
void* operator new[](std::size_t size) {
    return countedAllocation(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
