#pragma once

#include "app/Source.h"
#include "app/U_SharedString.h"

// Reads the bytes of a shared string up to its first NUL. The source holds
// its own reference to the text, so the caller's string may change freely.
class StringSource : public Source {
public:
    // A source over the empty text.
    StringSource();
    // A source over text, from its beginning.
    explicit StringSource(const U_SharedString& text);
    ~StringSource() override;

    // Replaces the text and starts again at its beginning.
    void setText(const U_SharedString& text);

    // Empties the text.
    void Close() override;
    // The byte at the position, which then advances; -1 without advancing at
    // the first NUL.
    int Get() override;
    // Moves the position back by one when it is above 0; c is not used.
    void Unget(int c) override;

private:
    U_SharedString m_text;
    const unsigned char* m_begin = nullptr;
};
