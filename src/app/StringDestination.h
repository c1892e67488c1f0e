#pragma once

#include "app/Destination.h"
#include "app/U_SharedString.h"

// Collects the bytes written into a shared string (empty at construction).
// Code values are not kept: PutCode does nothing.
class StringDestination : public Destination {
public:
    StringDestination();
    ~StringDestination() override;

    // The text written so far (a shared copy).
    const U_SharedString& text() const { return m_text; }
    // Replaces the text written so far; later writes append to it.
    void setText(const U_SharedString& text);

    // No effect.
    void Close() override;
    // No effect.
    void PutCode(std::uint32_t code) override;
    // Appends the byte.
    void PutChar(int c) override;
    // Appends the string.
    void PutString(const U_SharedString& text) override;

private:
    U_SharedString m_text;
};
