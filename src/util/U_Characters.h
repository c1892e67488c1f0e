#pragma once

#include <cstddef>
#include <string>

// Character operations on bytes, independent of any locale. Letter case means
// the ASCII letters A-Z and a-z only: every byte from 128 up, and every other
// byte, is its own lower case.

// The byte with A-Z turned into a-z; every other byte unchanged.
inline char U_lowerCaseByte(char byte) {
    unsigned char value = static_cast<unsigned char>(byte);
    return static_cast<char>(static_cast<unsigned>(value - 'A') < 26u ? value + ('a' - 'A')
                                                                      : value);
}

// True when the two bytes are equal after U_lowerCaseByte.
inline bool U_equalNoCaseByte(char a, char b) {
    return U_lowerCaseByte(a) == U_lowerCaseByte(b);
}

// True when the byte is one of the decimal digits 0-9.
inline bool U_isDigitByte(char byte) {
    return static_cast<unsigned>(static_cast<unsigned char>(byte) - '0') < 10u;
}

// True for the bytes a standard input stream skips as white space in the
// classic locale: blank, tab, line feed, vertical tab, form feed, carriage
// return.
inline bool U_isSpaceByte(char byte) {
    return byte == ' ' || static_cast<unsigned>(static_cast<unsigned char>(byte) - '\t') < 5u;
}

// Appends the count bytes at first to target, each lower-cased with
// U_lowerCaseByte.
void U_appendLowerCase(std::string& target, const char* first, std::size_t count);

// Appends the count bytes at first to target, every occurrence of from
// replaced by to.
void U_appendReplacing(std::string& target, const char* first, std::size_t count, char from,
                       char to);
