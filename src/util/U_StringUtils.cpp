/*
 * Implements the shared text helpers. Each works in one pass and keeps no state, and only the
 * case-folding compare is handed to the platform layer.
 */
#include "util/U_StringUtils.h"

#include <charconv>
#include <cstdint>

#include "platform/Strings.h"
#include "util/U_Characters.h"

int U_stringToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && U_isSpaceByte(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Digits stop adding once the sum is past 2^31, so the 64-bit sum cannot overflow:
    // "99999999999" stops growing after ten digits and gives 0.
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    bool anyDigit = false;
    for (; i < text.size() && U_isDigitByte(text[i]); ++i) {
        anyDigit = true;
        if (magnitude <= limit) {
            magnitude = magnitude * 10 + (text[i] - '0');
        }
    }
    if (!anyDigit) {
        return 0;
    }
    // Equality with 2^31 is allowed only on the negative side, so "-2147483648" gives the smallest
    // int while "2147483648" gives 0.
    if (negative) {
        return magnitude <= limit ? static_cast<int>(-magnitude) : 0;
    }
    return magnitude < limit ? static_cast<int>(magnitude) : 0;
}

std::string U_intToString(int value) {
    char buffer[16];
    // to_chars writes no NUL, so the string is built from the range that ends at result.ptr.
    std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

int U_compareNoCase(const std::string& a, const std::string& b, std::size_t count) {
    return platform::compareNoCaseAscii(a.c_str(), b.c_str(), count);
}

std::string U_expandEscapes(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char current = text[i];
        // Pairs are taken left to right, so backslash, backslash, n gives one backslash followed
        // by a plain n, not a line feed.
        if (current != '\\' || i + 1 == text.size()) {
            result += current;
            ++i;
            continue;
        }
        switch (text[i + 1]) {
            case 'n':
                result += '\n';
                i += 2;
                break;
            case 't':
                result += '\t';
                i += 2;
                break;
            case '\\':
                result += '\\';
                i += 2;
                break;
            default:
                // The backslash stays; the byte after it is scanned as usual.
                result += '\\';
                ++i;
                break;
        }
    }
    return result;
}
