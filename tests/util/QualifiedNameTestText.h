#pragma once

#include <string>
#include <string_view>

// Test notation for encoded names: "#<", "#>", "#(", "#)" and "#," stand for
// the marker bytes 0x8C, 0x8D, 0x8E, 0x8F and 0x90; every other byte stands
// for itself. Shown the other way round in failure messages.
inline std::string markers(std::string_view notation) {
    static constexpr std::string_view kPlain = "<>(),";
    std::string bytes;
    for (std::size_t i = 0; i < notation.size(); ++i) {
        std::size_t which = i + 1 < notation.size() && notation[i] == '#'
                                ? kPlain.find(notation[i + 1])
                                : std::string_view::npos;
        if (which != std::string_view::npos) {
            bytes.push_back(static_cast<char>(0x8C + which));
            ++i;
        } else {
            bytes.push_back(notation[i]);
        }
    }
    return bytes;
}

inline std::string notationOf(std::string_view bytes) {
    static constexpr std::string_view kPlain = "<>(),";
    std::string notation;
    for (char byte : bytes) {
        unsigned value = static_cast<unsigned char>(byte);
        if (value >= 0x8C && value <= 0x90) {
            notation.push_back('#');
            notation.push_back(kPlain[value - 0x8C]);
        } else {
            notation.push_back(byte);
        }
    }
    return notation;
}
