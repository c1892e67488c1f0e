#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "util/FixedSizePool.h"

// Non-intrusive counted pointer for plain records that do not derive from
// U_Ref. The object pointer and its count live in a separately allocated
// block that the first holder allocates; the last release deletes the record
// (through its virtual destructor when it has one) and frees the block.
//
// A holder made from a null pointer still owns a block with count 1: it is not
// set, its copies count, and its last release frees the block alone.
//
// make() builds the record inside its block instead: one allocation in place
// of two, for records made by the many (the relations of a run), taken from
// the FixedSizePool of the block's size. Holders made either way behave
// alike.
template <class T>
class U_CountedPtr {
public:
    U_CountedPtr() : m_block(nullptr), m_count(nullptr) {}
    explicit U_CountedPtr(T* object)
        : m_block(new Block{object, 1, false}), m_count(&m_block->count) {}

    // A holder of a new record constructed from arguments, in one block with
    // its count. Throws std::bad_alloc and what T's constructor throws
    // (nothing is then allocated).
    template <class... Arguments>
    static U_CountedPtr make(Arguments&&... arguments) {
        auto* block = new BlockWithObject(std::forward<Arguments>(arguments)...);
        return U_CountedPtr(InBlock{}, block);
    }

    U_CountedPtr(const U_CountedPtr& other) : m_block(other.m_block), m_count(other.m_count) {
        if (m_block != nullptr && m_count != nullptr) {
            ++*m_count;
        }
    }
    ~U_CountedPtr() {
        if (m_count != nullptr && m_block != nullptr) {
            --*m_count;
        }
        dispose();
    }

    U_CountedPtr& operator=(const U_CountedPtr& other) {
        if (m_block == other.m_block) {
            return *this;
        }
        if (m_count != nullptr) {
            --*m_count;
        }
        dispose();
        m_block = other.m_block;
        m_count = other.m_count;
        if (m_block != nullptr && m_count != nullptr) {
            ++*m_count;
        }
        return *this;
    }

    bool isSet() const { return m_block != nullptr && m_block->object != nullptr; }
    T* pointer() const { return m_block == nullptr ? nullptr : m_block->object; }
    T* operator->() const { return m_block->object; }
    T& operator*() const { return *m_block->object; }
    // Number of holders of the block; 0 for a holder without a block.
    std::uint32_t count() const { return m_count == nullptr ? 0 : *m_count; }

    // Same block, same shared record.
    friend bool operator==(const U_CountedPtr& a, const U_CountedPtr& b) {
        return a.m_block == b.m_block;
    }
    friend bool operator!=(const U_CountedPtr& a, const U_CountedPtr& b) { return !(a == b); }

private:
    struct Block {
        T* object;
        std::uint32_t count;
        // Whether the record lives in this block (a BlockWithObject).
        bool holdsObject;
    };
    struct BlockWithObject : Block {
        template <class... Arguments>
        explicit BlockWithObject(Arguments&&... arguments)
            : Block{nullptr, 1, true}, object(std::forward<Arguments>(arguments)...) {
            this->Block::object = &object;
        }
        static void* operator new(std::size_t size) {
            return FixedSizePoolFor<BlockWithObject>::allocate(size);
        }
        static void operator delete(void* memory, std::size_t size) noexcept {
            FixedSizePoolFor<BlockWithObject>::deallocate(memory, size);
        }
        T object;
    };

    struct InBlock {};
    U_CountedPtr(InBlock, BlockWithObject* block) : m_block(block), m_count(&block->count) {}

    // Frees the record and its block once nothing holds them any more. The
    // block pointer stays: the holder is being destroyed or overwritten. Kept
    // out of line: inlined into every holder's destructor it makes the
    // compiler's use-after-free analysis see one holder's free as another's.
    [[gnu::noinline]] void dispose() {
        if (m_block == nullptr || m_count == nullptr || m_count != &m_block->count ||
            *m_count != 0) {
            return;
        }
        if (m_block->holdsObject) {
            delete static_cast<BlockWithObject*>(m_block);
        } else {
            delete m_block->object;
            delete m_block;
        }
        m_count = nullptr;
    }

    Block* m_block;
    std::uint32_t* m_count;
};
