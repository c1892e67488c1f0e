/*
 * Collects written bytes in one heap block that the window covers. put fills it directly, and
 * PutChar grows it by copying into a larger block when full. bytes() views the part written so
 * far.
 */
#include "app/MemoryDestination.h"

#include <cstring>

MemoryDestination::MemoryDestination() = default;

MemoryDestination::~MemoryDestination() = default;

void MemoryDestination::growTo(std::size_t capacity) {
    // With no block yet, both m_putNext and m_block are null, so used is 0.
    std::size_t used = static_cast<std::size_t>(m_putNext - m_block.get());
    std::unique_ptr<unsigned char[]> block(new unsigned char[capacity]);
    if (used > 0) {
        std::memcpy(block.get(), m_block.get(), used);
    }
    // The old block is freed here, so any view taken from bytes() before this point no longer
    // refers to live memory.
    m_block = std::move(block);
    m_capacity = capacity;
    m_putNext = m_block.get() + used;
    m_putEnd = m_block.get() + capacity;
}

void MemoryDestination::reserve(std::size_t size) {
    if (size > m_capacity) {
        growTo(size);
    }
}

std::string_view MemoryDestination::bytes() const {
    if (!m_block) {
        return {};
    }
    return std::string_view(reinterpret_cast<const char*>(m_block.get()),
                            static_cast<std::size_t>(m_putNext - m_block.get()));
}

void MemoryDestination::Close() {}

void MemoryDestination::PutCode(std::uint32_t code) {
    for (int shift = 0; shift < 32; shift += 8) {
        put(static_cast<unsigned char>(code >> shift));
    }
}

void MemoryDestination::PutChar(int c) {
    if (m_putNext == m_putEnd) {
        // Capacity goes 0, 256, 512, 1024: the first full window gets 256 bytes and each later one
        // doubles.
        growTo(m_capacity < 256 ? 256 : m_capacity * 2);
    }
    *m_putNext++ = static_cast<unsigned char>(c);
}

void MemoryDestination::PutString(const U_SharedString& text) {
    const char* bytes = text.c_str();
    putBytes(reinterpret_cast<const unsigned char*>(bytes), std::strlen(bytes));
}
