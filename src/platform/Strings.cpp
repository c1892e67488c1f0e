/*
 * Locale-free versions of _strnicmp and atoi that only look at ASCII bytes.
 */
#include "platform/Strings.h"

#include <climits>
#include <cstdint>

namespace platform {

namespace {

int foldAscii(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') ? byte - 'A' + 'a' : byte;
}

bool isRuntimeSpace(char byte) {
    // Blank and the control bytes from tab through carriage return, the set isspace gives in the C
    // locale.
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

}  // namespace

int compareNoCaseAscii(const char* left, const char* right, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        int a = foldAscii(static_cast<unsigned char>(left[i]));
        int b = foldAscii(static_cast<unsigned char>(right[i]));
        if (a != b) {
            return a - b;
        }
        // Equal bytes that are both NUL end both texts, so nothing past them is read even when
        // count is larger.
        if (a == 0) {
            return 0;
        }
    }
    return 0;
}

int atoi(const char* text) {
    if (text == nullptr) {
        return 0;
    }
    while (isRuntimeSpace(*text)) {
        ++text;
    }
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') {
        ++text;
    }
    // Accumulated as a magnitude no larger than INT_MAX + 1, so nothing
    // overflows however many digits follow.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    std::int64_t magnitude = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        magnitude = magnitude * 10 + (*text - '0');
        // Clamping at every digit keeps magnitude*10+9 far inside int64. Example: "99999999999"
        // clamps at 2147483647, and "-2147483648" reaches the limit exactly and negates to
        // INT_MIN.
        if (magnitude > limit) {
            magnitude = limit;
        }
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace platform
