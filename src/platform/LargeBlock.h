#pragma once

#include <cstddef>

// Large blocks of memory for the long-lived stores of a run (object pools,
// text arenas), taken from the system as whole pages. A run over a large
// code base keeps hundreds of megabytes and reaches them in no particular
// order; the system is asked to back these blocks with huge pages where it
// can, which saves most of the page faults and address-translation misses
// that small pages would cost. Where huge pages are not available the
// blocks are ordinary memory.

namespace platform {

// The size and alignment that lets a block be backed by huge pages.
inline constexpr std::size_t kLargeBlockSize = std::size_t(2) * 1024 * 1024;

// A block of size bytes (a multiple of kLargeBlockSize), aligned to
// kLargeBlockSize, zero-filled. Throws std::bad_alloc when the system has no
// memory for it.
void* allocateLargeBlock(std::size_t size);

// Gives a block of allocateLargeBlock back; size as it was asked for.
void releaseLargeBlock(void* block, std::size_t size) noexcept;

}  // namespace platform
