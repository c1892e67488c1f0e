#pragma once

#include <cstddef>

// A source of characters, read one byte at a time: Get gives the next byte
// (0-255) or -1 at the end, Unget steps back one byte.
//
// A source may also show the bytes it holds ready as a window
// [bufferedBegin(), bufferedEnd()). The converters read through next() and
// the window, which the compiler sees through; a source without a window
// (both null, the default) is read through Get alone. A subclass that fills
// the window keeps Get, Unget and the window as one state: Get takes from the
// window first, Unget steps the window back.
class Source {
public:
    Source() = default;
    virtual ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    // Ends reading. No effect here.
    virtual void Close();
    // The next character as 0-255, or -1 at the end.
    virtual int Get() = 0;
    // Steps back one character; c is the character read last (sources may
    // ignore it).
    virtual void Unget(int c) = 0;

    // The same as Get(), without a virtual call while the window holds a byte.
    int next() { return m_next != m_end ? *m_next++ : Get(); }

    // The bytes ready to be read without a call; they are the next bytes Get
    // would return. Valid until the next call on the source.
    const unsigned char* bufferedBegin() const { return m_next; }
    const unsigned char* bufferedEnd() const { return m_end; }
    // Marks count bytes of the window (at most its size) as read.
    void consumeBuffered(std::size_t count) { m_next += count; }

protected:
    const unsigned char* m_next = nullptr;
    const unsigned char* m_end = nullptr;
};
