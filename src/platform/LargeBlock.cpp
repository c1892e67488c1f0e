#include "platform/LargeBlock.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace platform {

void* allocateLargeBlock(std::size_t size) {
    if (size == 0 || size % kLargeBlockSize != 0) {
        throw std::bad_alloc();
    }
    // Map one alignment more than asked and cut off the ends, so that the
    // block starts on a huge-page boundary.
    const std::size_t mapped = size + kLargeBlockSize;
    void* region =
        ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (region == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const auto start = reinterpret_cast<std::uintptr_t>(region);
    const std::uintptr_t aligned =
        (start + kLargeBlockSize - 1) & ~(std::uintptr_t(kLargeBlockSize) - 1);
    const std::size_t head = aligned - start;
    const std::size_t tail = mapped - head - size;
    if (head != 0) {
        ::munmap(region, head);
    }
    if (tail != 0) {
        ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    }
    void* block = reinterpret_cast<void*>(aligned);
#if defined(MADV_HUGEPAGE)
    // Only a request: where the system refuses, the block keeps small pages.
    ::madvise(block, size, MADV_HUGEPAGE);
#endif
    return block;
}

void releaseLargeBlock(void* block, std::size_t size) noexcept {
    if (block != nullptr) {
        ::munmap(block, size);
    }
}

}  // namespace platform
