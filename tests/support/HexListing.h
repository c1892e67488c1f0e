#pragma once

// Hex listings of bytes, for tests that check binary files byte for byte.

#include <string>

// The bytes of a hex listing ("00 82 0A ..."); blanks and line ends are
// ignored.
inline std::string bytesOfHex(const std::string& listing) {
    std::string bytes;
    int high = -1;
    for (char c : listing) {
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit < 0) {
            continue;
        }
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<char>(high * 16 + digit));
            high = -1;
        }
    }
    return bytes;
}

// The bytes as an upper-case hex listing, one blank between two bytes.
inline std::string hexOfBytes(const std::string& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string listing;
    for (unsigned char c : bytes) {
        if (!listing.empty()) {
            listing += ' ';
        }
        listing += kDigits[c >> 4];
        listing += kDigits[c & 0xF];
    }
    return listing;
}
