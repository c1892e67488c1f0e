#pragma once

#include <cstddef>
#include <string_view>

// Stand-ins for the C runtime's case-insensitive compare, and the one
// case-folding equality of the platform layer.

namespace platform {

// Compares at most count bytes of two NUL-terminated texts with the letters
// A-Z folded to a-z (no locale: every other byte compares as itself).
// Stops after a NUL that both share. Negative, 0 or positive like _strnicmp.
int compareNoCaseAscii(const char* left, const char* right, std::size_t count);

// True when a and b have the same length and are equal with the letters A-Z
// folded to a-z (no locale: every other byte compares as itself).
bool equalNoCaseAscii(std::string_view a, std::string_view b);

}  // namespace platform
