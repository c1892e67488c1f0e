/*
 * Reads array type texts by the position of their characters. The shape check is only a leading
 * '[' and a minimum length, and the other readers rely on it, aborting through U_assertAbort when
 * it fails.
 */
#include "anlsrslt/TypeQueries.h"

#include <cstring>
#include <string_view>

#include "util/U_Assert.h"
#include "util/U_InternName.h"
#include "util/U_StringUtils.h"

namespace {

const char* const kUnit = "TypeQueries";
const char arrayChar = '[';

}  // namespace

bool P_isTypeArray(const char* type) {
    if (type == nullptr || type[0] != arrayChar) {
        return false;
    }
    // The length must be over four: "[1,a]" passes with five characters, while "[,a]" does not;
    // nothing after the '[' is checked here.
    return std::strlen(type) > 4;
}

bool P_isUndimArray(const char* type) {
    if (!P_isTypeArray(type)) {
        U_assertAbort(kUnit, 31,
                      "P_isTypeArray (type) && \"We should only ask array types if they are "
                      "undimensioned\"");
    }
    // Only the first character after the '[' is looked at, so "[0,int]" and "[05,int]" both count
    // as undimensioned.
    return type[1] == '0' || type[1] == '?';
}

const char* P_getArrayElementType(const char* type) {
    if (!P_isTypeArray(type)) {
        U_assertAbort(kUnit, 52,
                      "P_isTypeArray (type) && \"We should only ask array types for their element "
                      "types\"");
    }
    const std::string_view text(type);
    const std::size_t comma = text.find(',');
    const std::size_t closing = text.rfind(']');
    // Texts such as "[abcd", with no comma, or "[3]x," with no ']' after the comma, give the
    // interned empty text.
    if (comma == std::string_view::npos || closing == std::string_view::npos || closing < comma) {
        return internName(std::string_view());
    }
    // For "[3,[4,int]]", the comma is at 2 and the last ']' at 10, so seven characters from index
    // 3 give "[4,int]".
    return internName(text.substr(comma + 1, closing - comma - 1));
}

int P_getArrayDimension(const char* type) {
    if (!P_isTypeArray(type)) {
        U_assertAbort(kUnit, 64, "P_isTypeArray (type)");
    }
    if (P_isUndimArray(type)) {
        U_assertAbort(
            kUnit, 65,
            "! P_isUndimArray (type) && \"We should only ask dimensioned arrays for their "
            "dimensions\"");
    }
    // Parsing starts just after the '[', so "[10,char]" gives 10.
    return U_stringToInt(std::string_view(type + 1));
}
