#pragma once

#include <cstddef>

// Stand-in for the C runtime's case-insensitive compare.

namespace platform {

// Compares at most count bytes of two NUL-terminated texts with the letters
// A-Z folded to a-z (no locale: every other byte compares as itself).
// Stops after a NUL that both share. Negative, 0 or positive like _strnicmp.
int compareNoCaseAscii(const char* left, const char* right, std::size_t count);

}  // namespace platform
