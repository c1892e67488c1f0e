#pragma once

#include <cstddef>

#include "app/Source.h"

// Reads a block of bytes that the caller keeps alive and unchanged while the
// source is read. Every byte, NUL included, is a character; -1 comes after
// the last. The converters read it through its window without a call.
class MemorySource : public Source {
public:
    // A source over [bytes, bytes + size); the source does not copy them.
    MemorySource(const void* bytes, std::size_t size);
    ~MemorySource() override;

    // Nothing more is read.
    void Close() override;
    int Get() override;
    // Moves back by one when not at the beginning; c is not used.
    void Unget(int c) override;

private:
    const unsigned char* m_begin;
};
