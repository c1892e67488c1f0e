// Drives the readers of option values and literal tokens with arbitrary
// bytes: U_parseNumberRanges and its word extraction, U_LiteralToken
// extraction, U_stringToInt (checked against a classic-locale stream) and
// U_expandEscapes. None may crash or trip a sanitizer.

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <locale>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "util/U_LiteralToken.h"
#include "util/U_NumberRanges.h"
#include "util/U_StringUtils.h"

namespace {

// Swallows the range warnings, which would otherwise flood the fuzzer's log.
class DiscardingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Every item can append up to 20000 numbers; a short input keeps that small.
constexpr std::size_t kMaximumInput = 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static DiscardingBuffer discard;
    static bool silenced = (std::cerr.rdbuf(&discard), true);
    (void)silenced;
    if (size > kMaximumInput) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::vector<int> values;
    U_parseNumberRanges(text, values);

    std::istringstream words(text);
    std::vector<int> fromWords;
    while (words >> U_NumberRangesToken(fromWords)) {
        fromWords.clear();
    }

    std::istringstream literals(text);
    std::string token;
    while (literals >> U_LiteralToken(token)) {
        if (token.empty()) {
            __builtin_trap();  // a successful extraction reads a byte
        }
    }

    std::istringstream number(text);
    number.imbue(std::locale::classic());
    int expected = 0;
    if (!(number >> expected)) {
        expected = 0;
    }
    if (U_stringToInt(text) != expected) {
        __builtin_trap();
    }

    if (U_expandEscapes(text).size() > text.size()) {
        __builtin_trap();
    }
    return 0;
}
