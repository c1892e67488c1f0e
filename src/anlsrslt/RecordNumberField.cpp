#include "anlsrslt/RecordNumberField.h"

#include <cstddef>

#include "util/U_Characters.h"

RecordNumberField readSignedNumberField(std::string_view text) {
    const RecordNumberField none{false, 0, std::string_view()};
    std::size_t position = 0;
    while (position < text.size() && U_isSpaceByte(text[position])) {
        ++position;
    }
    bool negative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        negative = text[position] == '-';
        ++position;
    }
    // The magnitude is gathered in 64 bits and checked against the limit of
    // its sign after every digit, so no long run of digits can overflow it.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    std::uint64_t magnitude = 0;
    const std::size_t firstDigit = position;
    while (position < text.size() && U_isDigitByte(text[position])) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[position] - '0');
        if (magnitude > limit) {
            return none;
        }
        ++position;
    }
    if (position == firstDigit) {
        return none;
    }
    const std::uint32_t value =
        negative ? static_cast<std::uint32_t>(0u - static_cast<std::uint32_t>(magnitude))
                 : static_cast<std::uint32_t>(magnitude);
    return RecordNumberField{true, value, text.substr(position)};
}
