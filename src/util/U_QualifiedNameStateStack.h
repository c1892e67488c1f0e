#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// The pushdown stack of the qualified-name scanner (encodeQualifiedName): the
// state on top decides how the scanner treats the current byte. The first
// few dozen states live inside the object, so that encoding a name of usual
// nesting depth allocates nothing; deeper nesting moves the states to the
// heap, doubling the room each time.
//
// Not copyable: one stack belongs to one scan.
class U_QualifiedNameStateStack {
public:
    U_QualifiedNameStateStack() = default;
    U_QualifiedNameStateStack(const U_QualifiedNameStateStack&) = delete;
    U_QualifiedNameStateStack& operator=(const U_QualifiedNameStateStack&) = delete;

    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }

    // The state on top. Requires a stack that is not empty.
    std::uint32_t top() const { return m_states[m_size - 1]; }

    // Throws std::bad_alloc when the room cannot grow.
    void push(std::uint32_t state) {
        if (m_size == m_capacity) {
            grow();
        }
        m_states[m_size++] = state;
    }

    // Removes the top state; on an empty stack it does nothing.
    void pop() {
        if (m_size != 0) {
            --m_size;
        }
    }

private:
    static constexpr std::size_t kInlineDepth = 48;

    [[gnu::noinline]] void grow() {
        std::size_t capacity = 2 * m_capacity;
        std::unique_ptr<std::uint32_t[]> states(new std::uint32_t[capacity]);
        for (std::size_t i = 0; i < m_size; ++i) {
            states[i] = m_states[i];
        }
        m_heap = std::move(states);
        m_states = m_heap.get();
        m_capacity = capacity;
    }

    std::uint32_t m_inline[kInlineDepth];
    std::uint32_t* m_states = m_inline;
    std::size_t m_size = 0;
    std::size_t m_capacity = kInlineDepth;
    std::unique_ptr<std::uint32_t[]> m_heap;
};
