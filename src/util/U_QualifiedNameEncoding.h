#pragma once

#include <string>
#include <string_view>

#include "util/U_QualifiedNameStateStack.h"

// The marker-byte encoding of qualified names.
//
// The analyser writes C and C++ entity names as qualified names: scopes
// joined by "::", template argument lists in angle brackets, parameter lists
// in parentheses, scope tags in braces ("{c:...}", "{s:...}", "{u:...}",
// "{e:...}") and special names introduced by '@'. So that a name can be taken
// apart by plain byte searches, the punctuation that belongs to the name
// itself is rewritten into five marker bytes, each replacing one byte in
// place:
//   - the brackets of the outermost template argument list become
//     kTemplateOpen and kTemplateClose;
//   - the parentheses of the outermost parameter list become kParametersOpen
//     and kParametersClose;
//   - a comma directly inside that parameter list becomes kParameterSeparator.
// Punctuation nested inside another bracket, inside braces or inside a
// template argument list keeps its character.
//
// 0x8E and 0x8F are also the EUC-JP single-shift bytes that introduce a
// half-width katakana (0x8E) or a JIS X 0212 character (0x8F). Encoding never
// writes over them, but everything that reads an encoded name takes them for
// markers: decoding turns them into '(' and ')', and the scans that cut a name
// into scope and last component count them as parameter-list brackets. A name
// holding such characters therefore prints with parentheses in their place
// and may be cut at the wrong colon; the analyser's names are kept that way.

namespace U_QualifiedNameMarker {
inline constexpr char kTemplateOpen = static_cast<char>(0x8C);        // '<'
inline constexpr char kTemplateClose = static_cast<char>(0x8D);       // '>'
inline constexpr char kParametersOpen = static_cast<char>(0x8E);      // '('
inline constexpr char kParametersClose = static_cast<char>(0x8F);     // ')'
inline constexpr char kParameterSeparator = static_cast<char>(0x90);  // ','

// True for the five marker bytes 0x8C to 0x90.
inline bool isMarker(char byte) {
    return static_cast<unsigned char>(static_cast<unsigned char>(byte) - 0x8C) < 5u;
}

// The punctuation that marker stands for: '<', '>', '(', ')' or ',' for
// 0x8C, 0x8D, 0x8E, 0x8F or 0x90. marker must be one of the five marker
// bytes (isMarker).
inline char punctuationOf(char marker) {
    static constexpr char kPunctuation[] = {'<', '>', '(', ')', ','};
    return kPunctuation[static_cast<unsigned char>(marker) - 0x8Cu];
}
}  // namespace U_QualifiedNameMarker

// The byte classes of a name component after "::", shared by every scanner
// that marks qualified names.
namespace U_QualifiedNameBytes {
namespace detail {
// 1 for a byte that may start an identifier (A-Z, a-z, '_'), 2 for a digit,
// which may only continue one, 0 for every other byte.
struct IdentifierTable {
    unsigned char kind[256] = {};

    constexpr IdentifierTable() {
        for (int letter = 0; letter < 26; ++letter) {
            kind['a' + letter] = 1;
            kind['A' + letter] = 1;
        }
        kind[static_cast<unsigned char>('_')] = 1;
        for (int digit = '0'; digit <= '9'; ++digit) {
            kind[digit] = 2;
        }
    }
};

inline constexpr IdentifierTable kIdentifierTable;
}  // namespace detail

// True for a byte that starts an identifier: an ASCII letter or '_'.
inline bool isIdentifierStart(char byte) {
    return detail::kIdentifierTable.kind[static_cast<unsigned char>(byte)] == 1;
}

// True for a byte that continues an identifier: an ASCII letter, an ASCII
// digit or '_'.
inline bool isIdentifierByte(char byte) {
    return detail::kIdentifierTable.kind[static_cast<unsigned char>(byte)] != 0;
}

// True when first and second are one of the nine two-letter codes that, after
// a '@' at the start of a component, begin a name ("@constructor",
// "@ClassTempParam", ...): co, de, UN, BL, pr, Fu, Cl, dp, un, exactly in
// these cases. Any other '@' there quotes the text up to the next '@'.
inline bool isSpecialNameCode(char first, char second) {
    static constexpr char kCodes[][2] = {{'c', 'o'}, {'d', 'e'}, {'U', 'N'}, {'B', 'L'}, {'p', 'r'},
                                         {'F', 'u'}, {'C', 'l'}, {'d', 'p'}, {'u', 'n'}};
    for (const auto& code : kCodes) {
        if (code[0] == first && code[1] == second) {
            return true;
        }
    }
    return false;
}
}  // namespace U_QualifiedNameBytes

// Encodes text in place. Pushes the top-level state onto states first and
// scans the text once; what is left on states afterwards is of no further
// use (callers give every name a fresh stack). The only change of length is
// that the closing '@' of a quoted component ("::@...@") is removed; a name
// without "::", '(' or '<' comes back unchanged. Linear in the length of the
// text. Throws std::bad_alloc only when a very deep nesting spills states.
void encodeQualifiedName(std::string& text, U_QualifiedNameStateStack& states);

// The same with a fresh state stack of its own.
void encodeQualifiedName(std::string& text);

// A copy of encoded in which the marker bytes 0x8C, 0x8D, 0x8E, 0x8F and 0x90
// are turned back into '<', '>', '(', ')' and ','; every other byte is copied
// unchanged. decodeQualifiedName(encode(x)) gives x back for every name that
// holds no marker byte and no quoted "@...@" component.
std::string decodeQualifiedName(std::string_view encoded);

// internName of the encoding of a copy of name (the whole text, encoded with
// a fresh state stack). Never null. Throws std::bad_alloc.
const char* internEncodedName(std::string_view name);
