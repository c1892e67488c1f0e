#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include "platform/AddressSanitizer.h"
#include "platform/LargeBlock.h"

// Memory for the many small objects of one size that reading the record
// files makes (a define per DEFINE line, the nodes of the define sets, the
// symbols, the relations and the nodes of their store): taken from blocks one after the other, and
// given back to a free list of the size, so that making one costs a few instructions instead of a
// general-purpose allocation. The first block holds 64 KiB, each next one
// twice its predecessor up to the large-block size of the platform; from
// there on every block is a large block (platform/LargeBlock.h), so a small
// run keeps small blocks and a large one huge pages.
//
// One pool per (Size, Align): process-wide, created on first use and never
// destroyed, so that objects released during process exit, after the static
// stores are gone, still have their pool. Blocks are never returned to the
// system (the stores keep their objects until exit anyway); they stay
// reachable from the pool. Not locked: one thread only.
//
// Under AddressSanitizer the pool hands every request to the global
// operator new, so that the sanitizer keeps seeing each object.
template <std::size_t Size, std::size_t Align>
class FixedSizePool {
public:
    // Memory for one object of Size bytes aligned to Align. Throws
    // std::bad_alloc.
    static void* allocate() {
        if constexpr (kPassThrough && Align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
            return ::operator new(Size);
        } else if constexpr (kPassThrough) {
            return ::operator new(Size, std::align_val_t(Align));
        } else {
            State& pool = state();
            if (pool.freeList != nullptr) {
                FreeSlot* slot = pool.freeList;
                pool.freeList = slot->next;
                return slot;
            }
            if (pool.next == pool.end) {
                addBlock(pool);
            }
            void* memory = pool.next;
            pool.next += kSlotSize;
            return memory;
        }
    }

    // Gives memory that allocate returned back to the pool.
    static void deallocate(void* memory) noexcept {
        if constexpr (kPassThrough && Align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
            ::operator delete(memory);
        } else if constexpr (kPassThrough) {
            ::operator delete(memory, std::align_val_t(Align));
        } else {
            State& pool = state();
            FreeSlot* slot = static_cast<FreeSlot*>(memory);
            slot->next = pool.freeList;
            pool.freeList = slot;
        }
    }

private:
    static constexpr bool kPassThrough = platform::kAddressSanitizer;

    struct FreeSlot {
        FreeSlot* next;
    };

    static constexpr std::size_t kAlign = Align > alignof(FreeSlot) ? Align : alignof(FreeSlot);
    static constexpr std::size_t kSlotSize =
        ((Size > sizeof(FreeSlot) ? Size : sizeof(FreeSlot)) + kAlign - 1) / kAlign * kAlign;
    static constexpr std::size_t kFirstBlockSize = 64 * 1024;
    static constexpr std::size_t kLastBlockSize = platform::kLargeBlockSize;
    static_assert(kSlotSize * 4 <= kFirstBlockSize, "objects this large need no pool");
    static_assert(kAlign <= kLastBlockSize);

    // A block begins with the link to the block made before it, so that all
    // blocks stay reachable from the pool.
    struct BlockHeader {
        BlockHeader* previous;
    };
    static constexpr std::size_t kFirstSlot = (sizeof(BlockHeader) + kAlign - 1) / kAlign * kAlign;

    struct State {
        FreeSlot* freeList = nullptr;
        char* next = nullptr;
        char* end = nullptr;
        BlockHeader* lastBlock = nullptr;
        std::size_t nextBlockSize = kFirstBlockSize;
    };

    static State& state() {
        // Never destroyed: see the class comment.
        static State* pool = new State;
        return *pool;
    }

    static void addBlock(State& pool) {
        const std::size_t size = pool.nextBlockSize;
        char* block = size == kLastBlockSize
                          ? static_cast<char*>(platform::allocateLargeBlock(size))
                          : static_cast<char*>(::operator new(size, std::align_val_t(kAlign)));
        reinterpret_cast<BlockHeader*>(block)->previous = pool.lastBlock;
        pool.lastBlock = reinterpret_cast<BlockHeader*>(block);
        pool.next = block + kFirstSlot;
        pool.end = pool.next + (size - kFirstSlot) / kSlotSize * kSlotSize;
        if (size < kLastBlockSize) {
            pool.nextBlockSize = size * 2;
        }
    }
};

// The class-specific operator new and delete of a class T whose objects come
// from the FixedSizePool of T's size: a request of exactly sizeof(T) goes to
// the pool, any other (an object of a larger derived class) to the global
// operator new. T's operator delete must be the sized one, so that the size
// tells the two apart.
template <class T>
struct FixedSizePoolFor {
    using Pool = FixedSizePool<sizeof(T), alignof(T)>;

    static void* allocate(std::size_t size) {
        return size == sizeof(T) ? Pool::allocate() : ::operator new(size);
    }
    static void deallocate(void* memory, std::size_t size) noexcept {
        if (size == sizeof(T)) {
            Pool::deallocate(memory);
        } else {
            ::operator delete(memory);
        }
    }
};

// A standard allocator that takes single objects of T from the FixedSizePool
// of T's size (the nodes of node-based containers) and anything else from
// the global operator new. All instances are interchangeable.
template <class T>
class FixedSizePoolAllocator {
public:
    using value_type = T;

    FixedSizePoolAllocator() = default;
    template <class U>
    FixedSizePoolAllocator(const FixedSizePoolAllocator<U>&) {}  // NOLINT: rebinding

    T* allocate(std::size_t count) {
        if (count == 1) {
            return static_cast<T*>(Pool::allocate());
        }
        return std::allocator<T>().allocate(count);
    }
    void deallocate(T* memory, std::size_t count) noexcept {
        if (count == 1) {
            Pool::deallocate(memory);
        } else {
            std::allocator<T>().deallocate(memory, count);
        }
    }

    friend bool operator==(const FixedSizePoolAllocator&, const FixedSizePoolAllocator&) {
        return true;
    }

private:
    using Pool = FixedSizePool<sizeof(T), alignof(T)>;
};
