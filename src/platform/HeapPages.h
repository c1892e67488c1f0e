#pragma once

// Huge pages for the process heap. Reading a large code base fills the heap
// with hundreds of megabytes of small objects that are then reached in no
// particular order; backed by small pages, a good part of the run goes into
// page faults and address-translation misses. Where the system backs memory
// with huge pages on request only, the heap has to ask for them.

namespace platform {

// Asks the system to back the heap, as far as it reaches now, with huge
// pages, and the allocator to grow the heap in large steps, so that most of
// what is allocated until the next call lands in memory already asked for.
// Cheap enough to call after every input file: a call that finds the heap
// not grown does nothing. Where the system refuses, nothing changes but the
// allocator's growth step. Does nothing in builds with AddressSanitizer,
// whose allocator does not use the heap.
void adviseHugePagesForHeap();

}  // namespace platform
