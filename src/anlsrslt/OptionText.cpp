/*
 * Splits one option text at its first blank, '+', '-' or '=' byte. Each of the three parsers finds
 * that separator with firstSeparator and then interns the part before it, interns the part after
 * it, or reads the separator itself; no state is kept between calls.
 */
#include "anlsrslt/OptionText.h"

#include <cstddef>
#include <iostream>
#include <string_view>

#include "util/U_InternName.h"

namespace {

bool isSeparator(char c) {
    return c == ' ' || c == '+' || c == '-' || c == '=';
}

// The first separator of text, or null when it has none.
const char* firstSeparator(const char* text) {
    // A null text reports no separator, so every caller takes its no-separator path.
    if (text == nullptr) {
        return nullptr;
    }
    for (const char* position = text; *position != '\0'; ++position) {
        if (isSeparator(*position)) {
            return position;
        }
    }
    return nullptr;
}

}  // namespace

const char* P_getOptionName(const char* text) {
    const char* separator = firstSeparator(text);
    if (separator == nullptr) {
        return text;
    }
    // For "trel=on" the separator sits at offset 4, so the view, and the interned result, is
    // "trel".
    return internName(std::string_view(text, static_cast<std::size_t>(separator - text)));
}

const char* P_getOptionValue(const char* text) {
    const char* separator = firstSeparator(text);
    // A blank or '=' separator makes a value option: "a=b" and "a b" both give "b", while "a+" or
    // a bare "a" give the interned empty text.
    if (separator == nullptr || *separator == '+' || *separator == '-') {
        std::cerr << "Value options should be:  option[ |=].*\n";
        return internName("");
    }
    return internName(separator + 1);
}

bool P_isBooleanOptionOn(const char* text) {
    const char* separator = firstSeparator(text);
    if (separator == nullptr) {
        return true;
    }
    if (*separator == ' ' || *separator == '=') {
        std::cerr << "Boolean options should be:  option[+|-]+\n";
        return true;
    }
    return *separator == '+';
}
