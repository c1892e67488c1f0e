/*
 * Spells tokens back in format notation: fixed names come from a table indexed by the token type,
 * while literals and counts render their own contents.
 */
#include "messages/FM_TokenText.h"

#include <array>
#include <cstddef>

#include "util/U_StringUtils.h"

namespace {

// Indexed by token type; the last three types have no name of their own.
constexpr std::array<const char*, 38> kTokenNames = {
    "%?", "%:", "%(", "%)", "%g", "%n", "%N", "%f", "%F", "%B", "F",  "%l", "L",
    "%c", "%C", "C",  "%^", "%t", "v",  "%v", "%h", "u",  "%w", "%W", "%s", "%i",
    "%q", "%Q", "%R", "<=", "<",  ">=", ">",  "==", "!=", "",   "",   ""};

}  // namespace

std::string tokenText(const FM_LexToken& token) {
    switch (token.type()) {
        case FM_TokenType::Literal: {
            const std::string& text = static_cast<const FM_LexAlphaToken&>(token).text();
            // Only a literal that is exactly "%" is doubled; a longer literal containing "%" is
            // returned unchanged.
            return text == "%" ? std::string("%%") : text;
        }
        case FM_TokenType::Count:
            return U_intToString(static_cast<const FM_LexNumToken&>(token).number());
        default:
            return kTokenNames[static_cast<std::size_t>(token.type())];
    }
}

std::string tokensText(FM_TokenList::const_iterator first, FM_TokenList::const_iterator last) {
    std::string text;
    for (auto it = first; it != last; ++it) {
        // The blank goes before every token but the first, so an empty range gives an empty text.
        if (it != first) {
            text += ' ';
        }
        text += tokenText(**it);
    }
    return text;
}
