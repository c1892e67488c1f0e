#pragma once

#include <cstddef>

// Stand-ins for the C runtime's string functions.

namespace platform {

// Compares at most count bytes of two NUL-terminated texts with the letters
// A-Z folded to a-z (no locale: every other byte compares as itself).
// Stops after a NUL that both share. Negative, 0 or positive like _strnicmp.
int compareNoCaseAscii(const char* left, const char* right, std::size_t count);

// The runtime's atoi: skips leading white space (blank, tab, line feed,
// vertical tab, form feed, carriage return), reads an optional '+' or '-' and
// then decimal digits up to the first other byte. No digits give 0. A value
// beyond the int range is clamped to INT_MAX or INT_MIN, as the platform's
// runtime does. A null text gives 0. Never fails.
int atoi(const char* text);

}  // namespace platform
