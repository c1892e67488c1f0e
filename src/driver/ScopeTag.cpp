/*
 * Extracts the first scope tag of a text: it checks the kind letter and ':' after the first '{',
 * then copies bytes according to brace depth.
 */
#include "driver/ScopeTag.h"

#include <cstddef>

std::string scopeTag(std::string_view text) {
    if (text.find("::") == std::string_view::npos) {
        return {};
    }
    const std::size_t brace = text.find('{');
    // Both brace + 1 and brace + 2 must be valid indexes before the kind letter and the ':' are
    // read.
    if (brace == std::string_view::npos || brace + 2 >= text.size()) {
        return {};
    }
    const char kind = text[brace + 1];
    if ((kind != 'c' && kind != 's' && kind != 'u' && kind != 'e') || text[brace + 2] != ':') {
        return {};
    }
    std::string tag;
    std::ptrdiff_t depth = 1;
    for (std::size_t position = brace + 2; position < text.size(); ++position) {
        const char byte = text[position];
        if (byte == '{') {
            ++depth;
        } else if (byte == '}') {
            --depth;
        }
        if (depth != 0) {
            tag.push_back(byte);
        }
    }
    return tag;
}
