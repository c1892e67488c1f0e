/*
 * Fills the parameter places of a message text in one left-to-right scan. Runs of plain text are
 * copied in single appends. A "%" with digits is either replaced by a parameter's text or written
 * back without its leading zeros. A backslash escape becomes one character. substituteParameters
 * reserves the input's size and hands the work to the append form.
 */
#include "messages/FM_SubstituteParameters.h"

#include <cstdint>
#include <typeinfo>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits of a place without their leading zeros; "" for 0 or no digits.
std::string_view significantDigits(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

// The 0-based parameter index of a place, when it fits below limit; -1 when
// it is limit or more.
std::int64_t parameterIndex(std::string_view significant, std::int64_t limit) {
    if (significant.empty()) {
        // Digits that were all zeros or absent name the first parameter, index 0, which exists
        // only when the diagnostic has at least one parameter.
        return 0 < limit ? 0 : -1;
    }
    // More than 10 digits are more than any parameter count.
    if (significant.size() > 10) {
        return -1;
    }
    std::int64_t number = 0;
    for (char digit : significant) {
        number = number * 10 + (digit - '0');
    }
    // For "%3s" with two parameters the number is 3 and 2 < 2 fails, so -1 comes back and the
    // caller writes the not-available text.
    return number - 1 < limit ? number - 1 : -1;
}

// The parameter's text; a plain text is appended without a copy of its own.
void appendParameterText(std::string& out, const M_ParamType& parameter) {
    // The exact type is compared, so only a plain text parameter skips toString; a class derived
    // from M_ParamStringType still goes through its rendering.
    if (typeid(parameter) == typeid(M_ParamStringType)) {
        out += static_cast<const M_ParamStringType&>(parameter).value();
    } else {
        out += parameter.toString();
    }
}

}  // namespace

void appendSubstitutedParameters(std::string& out, std::string_view text,
                                 const M_Diagnostic& diagnostic) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const char c = text[i];
        if (c == '%') {
            std::size_t j = i + 1;
            while (j < size && isDigit(text[j])) {
                ++j;
            }
            // The digits reach the end of the text, so a trailing "%" or "%12" is dropped and the
            // scan ends.
            if (j == size) {
                return;
            }
            // Leading zeros are stripped here, so "%007s" names parameter 7 and "%05d" is written
            // back as "%5d".
            const std::string_view significant = significantDigits(text.substr(i + 1, j - i - 1));
            if (text[j] == 's') {
                const std::int64_t index = parameterIndex(significant, diagnostic.paramCount());
                if (index >= 0) {
                    appendParameterText(out, *diagnostic.param(static_cast<int>(index)));
                } else {
                    out += "{parameter ";
                    if (significant.empty()) {
                        out += '1';
                    } else {
                        out += significant;
                    }
                    out += " not available}";
                }
            } else {
                out += '%';
                out += significant;
                out += text[j];
            }
            i = j + 1;
        } else if (c == '\\') {
            if (i + 1 == size) {
                return;
            }
            const char next = text[i + 1];
            out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
            i += 2;
        } else {
            std::size_t end = i + 1;
            while (end < size && text[end] != '%' && text[end] != '\\') {
                ++end;
            }
            out.append(text.data() + i, end - i);
            i = end;
        }
    }
}

std::string substituteParameters(const std::string& text,
                                 const U_RefPtr<M_Diagnostic>& diagnostic) {
    std::string out;
    out.reserve(text.size());
    appendSubstitutedParameters(out, text, *diagnostic);
    return out;
}
