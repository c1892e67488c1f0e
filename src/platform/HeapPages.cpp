#include "platform/HeapPages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "platform/AddressSanitizer.h"

namespace platform {

#if !defined(TRELIMP_ADDRESS_SANITIZER) && defined(MADV_HUGEPAGE)

namespace {

// How much the allocator adds beyond each request when it grows the heap:
// large enough that a few calls cover a whole run, small against the memory
// of a large run. Untouched pages of the step cost no memory.
constexpr int kHeapGrowthStep = 64 * 1024 * 1024;

std::uintptr_t pageSize() {
    static const std::uintptr_t size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

}  // namespace

void adviseHugePagesForHeap() {
    // The end of the heap up to which the system has been asked already.
    static std::uintptr_t advisedEnd = 0;
    if (advisedEnd == 0) {
        ::mallopt(M_TOP_PAD, kHeapGrowthStep);
    }
    void* currentBreak = ::sbrk(0);
    if (currentBreak == reinterpret_cast<void*>(-1)) {
        return;
    }
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(currentBreak) & ~(pageSize() - 1);
    if (advisedEnd == 0) {
        // The heap so far is small; from here on it is asked for.
        advisedEnd = end;
        return;
    }
    if (end <= advisedEnd) {
        return;
    }
    ::madvise(reinterpret_cast<void*>(advisedEnd), end - advisedEnd, MADV_HUGEPAGE);
    advisedEnd = end;
}

#else

// AddressSanitizer's allocator does not grow the heap, and a system without
// MADV_HUGEPAGE has nothing to be asked.
void adviseHugePagesForHeap() {}

#endif

}  // namespace platform
