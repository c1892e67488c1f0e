/*
 * Reads a caller's byte block through the window [m_next, m_end). Unget steps back over the last
 * byte read, and Close empties the window so that Get returns -1.
 */
#include "app/MemorySource.h"

MemorySource::MemorySource(const void* bytes, std::size_t size)
    : m_begin(static_cast<const unsigned char*>(bytes)) {
    m_next = m_begin;
    m_end = size > 0 ? m_begin + size : m_begin;
}

MemorySource::~MemorySource() = default;

void MemorySource::Close() {
    m_begin = m_end;
    m_next = m_end;
}

int MemorySource::Get() {
    return m_next != m_end ? *m_next++ : -1;
}

void MemorySource::Unget(int) {
    if (m_next != m_begin) {
        --m_next;
    }
}
