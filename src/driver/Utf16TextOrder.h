#pragma once

#include <string_view>

// The order of texts held as UTF-8 bytes that QString's order gives them once
// read as UTF-16: code unit by code unit, not code point by code point.
//
// For valid UTF-8 the byte order is the code point order, which differs from
// the UTF-16 order in one place only: a character above U+FFFF (a surrogate
// pair, 0xD800 ...) sorts before the characters U+E000 to U+FFFF in UTF-16,
// after them in UTF-8. So the bytes are compared as unsigned values, except
// that at the first byte where the texts differ a lead byte 0xEE or 0xEF
// (U+E000 to U+FFFF) counts as greater than every byte from 0xF0 on (the lead
// bytes of U+10000 and beyond). A prefix sorts first.
//
// For text that is not valid UTF-8 the result is still a strict total order
// (the byte order with 0xEE and 0xEF moved last), but no longer QString's.

// Whether a sorts before b.
bool utf16TextLess(std::string_view a, std::string_view b);

// utf16TextLess as a comparison object for sorted containers.
struct Utf16TextLess {
    bool operator()(std::string_view a, std::string_view b) const { return utf16TextLess(a, b); }
};
