#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/Destination.h"

// Collects the bytes written in a block of its own that grows by doubling;
// the converters fill it through its window without a call. Code values are
// written as four bytes, lowest first; a string is written up to its NUL.
class MemoryDestination : public Destination {
public:
    MemoryDestination();
    ~MemoryDestination() override;

    // Makes room for at least size bytes in all, so that writing that many
    // allocates nothing more.
    void reserve(std::size_t size);

    // The bytes written so far; valid until the next write.
    std::string_view bytes() const;
    // The bytes written so far, as a string.
    std::string str() const { return std::string(bytes()); }

    // No effect: the bytes stay readable.
    void Close() override;
    void PutCode(std::uint32_t code) override;
    void PutChar(int c) override;
    void PutString(const U_SharedString& text) override;

private:
    void growTo(std::size_t capacity);

    std::unique_ptr<unsigned char[]> m_block;
    std::size_t m_capacity = 0;
};
