#pragma once

#include <cstddef>
#include <cstdint>

#include "app/U_SharedString.h"

// A destination of characters: single bytes, whole strings and code values.
//
// A destination may offer a window [m_putNext, m_putEnd) of room for bytes.
// The converters write through put() and putBytes(), which fill the window
// without a virtual call and fall back to PutChar when it is full or absent
// (both null, the default). A subclass that offers a window makes PutChar,
// PutString and PutCode write behind the bytes already in it, and Close
// hands the window's bytes on.
class Destination {
public:
    Destination() = default;
    virtual ~Destination();
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;

    // Ends writing. No effect here.
    virtual void Close();
    // Writes one code value (a UTF-16 value from the converters).
    virtual void PutCode(std::uint32_t code) = 0;
    // Writes one byte, the low byte of c.
    virtual void PutChar(int c) = 0;
    // Writes a whole string.
    virtual void PutString(const U_SharedString& text) = 0;

    // The same as PutChar(c), without a virtual call while the window has room.
    void put(unsigned char c) {
        if (m_putNext != m_putEnd) {
            *m_putNext++ = c;
        } else {
            PutChar(c);
        }
    }
    // The same as put() for every byte of [bytes, bytes + size).
    void putBytes(const unsigned char* bytes, std::size_t size);

protected:
    unsigned char* m_putNext = nullptr;
    unsigned char* m_putEnd = nullptr;
};
