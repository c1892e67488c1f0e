#include "driver/Utf16TextOrder.h"

#include <algorithm>

namespace {

// The rank of a byte where two texts first differ: its unsigned value, with
// the lead bytes of U+E000 to U+FFFF moved behind every other byte.
unsigned rankOfByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value == 0xEE || value == 0xEF ? value + 0x100u : value;
}

}  // namespace

bool utf16TextLess(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    const auto [atA, atB] = std::mismatch(a.begin(), a.begin() + common, b.begin());
    if (atA == a.begin() + common) {
        return a.size() < b.size();
    }
    return rankOfByte(*atA) < rankOfByte(*atB);
}
