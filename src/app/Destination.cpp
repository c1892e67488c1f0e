/*
 * Copies a run of bytes into a destination's window. Whenever the window is full or absent, it
 * falls back to the subclass's PutChar one byte at a time.
 */
#include "app/Destination.h"

#include <cstring>

Destination::~Destination() = default;

void Destination::Close() {}

void Destination::putBytes(const unsigned char* bytes, std::size_t size) {
    while (size > 0) {
        std::size_t room = static_cast<std::size_t>(m_putEnd - m_putNext);
        if (room >= size) {
            std::memcpy(m_putNext, bytes, size);
            m_putNext += size;
            return;
        }
        // With room 3 for 5 bytes, 3 are copied, the fourth goes through PutChar, and the loop
        // copies the last one into whatever window PutChar left.
        if (room > 0) {
            std::memcpy(m_putNext, bytes, room);
            m_putNext += room;
            bytes += room;
            size -= room;
        }
        // The window is full (or absent): PutChar makes room or writes through.
        PutChar(*bytes++);
        --size;
    }
}
