/*
 * Turns option text such as "1,3-5 9" into a list of ints by walking a string_view over it one
 * item at a time. Each pass reads a single number or a range, appends it, then drops the item and
 * the one separator byte after it. The stream extractor reads one blank-delimited word and hands
 * it to the same parser.
 */
#include "util/U_NumberRanges.h"

#include <cstdint>
#include <iostream>
#include <string_view>
#include <utility>

#include "util/U_StringUtils.h"

namespace {

// A range whose high minus low exceeds this is cut to exactly this many numbers: "10-30010"
// (difference 30000) becomes 10 through 20009.
constexpr std::int64_t kLargestSpan = 20000;
constexpr const char* kDigits = "0123456789";

void warnTruncated(std::int64_t low, std::int64_t high) {
    std::string message = "\n\nWARNING: configured number range ";
    message += std::to_string(low);
    message += '-';
    message += std::to_string(high);
    message += " is too large.\nWARNING: Will truncate range to ";
    message += std::to_string(low);
    message += '-';
    message += std::to_string(low + kLargestSpan - 1);
    message += ".\n\n";
    std::cerr << message << std::endl;
}

}  // namespace

void U_parseNumberRanges(const std::string& text, std::vector<int>& output) {
    std::string_view rest(text);
    while (!rest.empty()) {
        std::string_view::size_type nonDigit = rest.find_first_not_of(kDigits);
        // A range is recognised only when the first non-digit is '-'. Any other stop byte ends a
        // single number. With no stop byte at all, the whole rest is one number and the loop ends
        // after it.
        if (nonDigit != std::string_view::npos && rest[nonDigit] == '-') {
            // The bounds are computed in 64 bits: no span between two ints,
            // and no step past the largest int, can overflow.
            std::int64_t low = U_stringToInt(rest.substr(0, nonDigit));
            std::string_view::size_type afterHigh = rest.find_first_not_of(kDigits, nonDigit + 1);
            std::int64_t high = U_stringToInt(rest.substr(nonDigit + 1));
            if (low > high) {
                std::swap(low, high);
            }
            if (high - low > kLargestSpan) {
                warnTruncated(low, high);
                high = low + kLargestSpan - 1;
            }
            for (std::int64_t value = low; value <= high; ++value) {
                output.push_back(static_cast<int>(value));
            }
            // The upper bound's extent is measured from the byte after '-' up to the next
            // non-digit. The separator after it is dropped by the check below.
            rest.remove_prefix(afterHigh == std::string_view::npos ? rest.size() : afterHigh);
        } else {
            output.push_back(U_stringToInt(rest.substr(0, nonDigit)));
            rest.remove_prefix(nonDigit == std::string_view::npos ? rest.size() : nonDigit);
        }
        if (!rest.empty()) {
            rest.remove_prefix(1);
        }
    }
}

std::istream& operator>>(std::istream& stream, U_NumberRangesToken token) {
    std::string word;
    if (stream >> word && !word.empty()) {
        U_parseNumberRanges(word, token.m_target);
    }
    return stream;
}
