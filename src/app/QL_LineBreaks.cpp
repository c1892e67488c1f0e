/*
 * Finds the byte positions at which text in a given encoding may be broken into lines. For each
 * character it works out the length and, for double-byte characters, the JIS code, following the
 * rules of the encoding. JIS escapes are skipped but remembered, so that a break lands before
 * them. A break is allowed before a double-byte character unless noBreakBefore holds it or the
 * previous character is in noBreakAfter. Before a single-byte character it is allowed only after a
 * blank. The size of the text always ends the result.
 */
#include "app/QL_LineBreaks.h"

#include <algorithm>
#include <iostream>

#include "app/QL_ConverterSupport.h"
#include "app/QL_JisArithmetic.h"

using converter_support::isEucByte;
using converter_support::isLineEnd;
using converter_support::kEscape;
using converter_support::kSingleShift2;
using converter_support::kSingleShift3;

namespace {

// The tables hold JIS codes (first byte << 8 | second byte); a character of
// any encoding is compared by its JIS code, which stands for its bytes in
// that encoding. Both are sorted.
constexpr int noBreakBefore[56] = {
    0x2122, 0x2123, 0x2124, 0x2125, 0x2126, 0x2127, 0x2128, 0x2129,  // 、。，．・：；？
    0x212A, 0x212B, 0x212C, 0x2133, 0x2134, 0x2135, 0x2136, 0x2137,  // ！゛゜ヽヾゝゞ〃
    0x2139, 0x213C, 0x2147, 0x2149, 0x214B, 0x214D, 0x214F, 0x2151,  // 々ー’”）〕］｝
    0x2153, 0x2155, 0x2157, 0x2159, 0x215B, 0x216B, 0x216C, 0x216D,  // 〉》」』】°′″
    0x216E, 0x2173, 0x2421, 0x2423, 0x2425, 0x2427, 0x2429, 0x2443,  // ℃％ぁぃぅぇぉっ
    0x2463, 0x2465, 0x2467, 0x246E, 0x2521, 0x2523, 0x2525, 0x2527,  // ゃゅょゎァィゥェ
    0x2529, 0x2543, 0x2563, 0x2565, 0x2567, 0x256E, 0x2575, 0x2576,  // ォッャュョヮヵヶ
};
// The table is kept in ascending order, as binary_search in isInTable requires.
constexpr int noBreakAfter[19] = {
    0x2146, 0x2148, 0x214A, 0x214C, 0x214E, 0x2150, 0x2152, 0x2154,  // ‘“（〔［｛〈《
    0x2156, 0x2158, 0x215A, 0x216F, 0x2170, 0x2171, 0x2172, 0x2174,  // 「『【￥＄￠￡＃
    0x2177, 0x2178, 0x2229,                                          // ＠§〒
};

// The range must be sorted ascending, or the search can miss entries.
bool isInTable(const int* begin, const int* end, int code) {
    return std::binary_search(begin, end, code);
}

bool isBlank(int c) {
    return c == ' ' || c == '\t';
}

// These are the printable ASCII bytes that are neither letters nor digits.
bool isAsciiPunctuation(int c) {
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
           (c >= 0x7B && c <= 0x7E);
}

// One character of the text: where it begins, how long it is, and its JIS
// code when it is a double-byte character (0 for a half-width katakana or a
// plane 2 character, which no table holds).
struct Character {
    // length is the number of bytes to advance: 1, 2 or 3.
    std::size_t length;
    bool isDouble;
    int jisCode;
};

}  // namespace

std::vector<std::size_t> lineBreakPositions(const U_SharedString& text, EncodingCode code) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.c_str());
    const std::size_t size = text.length();
    std::vector<std::size_t> positions;

    bool jisDouble = false;
    bool previousWasDouble = false;
    int previousJisCode = 0;
    // escapeStart is the start of the first escape in a run of consecutive escapes. A break goes
    // before the whole run.
    std::size_t escapeStart = 0;
    bool afterEscape = false;

    std::size_t p = 0;
    while (p < size) {
        const int c = bytes[p];
        auto byteAt = [&](std::size_t i) { return i < size ? static_cast<int>(bytes[i]) : -1; };

        if (isJisEncoding(code) && c == kEscape) {
            // For a second escape in a row the earlier start is kept.
            if (!afterEscape) {
                escapeStart = p;
            }
            const int b = byteAt(p + 1);
            std::size_t length = 0;
            // NEC JIS escapes are two bytes, ESC "K" or ESC "H"; any other byte after ESC is
            // invalid here.
            if (code == kEncodingNecJis) {
                if (b == 'K' || b == 'H') {
                    jisDouble = b == 'K';
                    length = 2;
                }
            } else if (b == '$') {
                // ESC "$(" with a final byte is four bytes, and ESC "$" with a final byte is
                // three. Both, plane 2 included, enter double-byte mode.
                length = byteAt(p + 2) == '(' ? 4 : 3;
                jisDouble = true;
            } else if (b == '(') {
                length = 3;
                jisDouble = false;
            }
            // For an invalid escape only the ESC is skipped. The bytes after it are then read as
            // characters.
            if (length == 0) {
                std::cerr << "Invalid esc sequence\n";
                length = 1;
            }
            // Clamped so that an escape cut off at the end does not run past size.
            p = std::min(size, p + length);
            afterEscape = true;
            continue;
        }

        Character character{1, false, 0};
        if (code == kEncodingEuc) {
            // SS2 with its byte is a two-byte character with code 0, so no table matches it. For
            // example, 0xB0 0xA1 gives 0x3021.
            if ((isEucByte(c) || c == kSingleShift2) && p + 1 < size) {
                character = {2, true,
                             c == kSingleShift2 ? 0 : ((c & 0x7F) << 8 | (bytes[p + 1] & 0x7F))};
            } else if (c == kSingleShift3 && p + 2 < size) {
                character = {3, true, 0};
            }
        } else if (code == kEncodingSjis) {
            // Only plane-1 lead bytes are paired. Bytes 0xF0-0xFC and half-width katakana count as
            // single bytes here.
            if (((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xEF)) && p + 1 < size) {
                int c1 = c;
                int c2 = bytes[p + 1];
                // For example, 0x81 0x41 becomes 0x21 0x22, so its code 0x2122 (、) is found in
                // noBreakBefore.
                sjisToJis(c1, c2);
                character = {2, true, c1 << 8 | c2};
            }
        } else if (isJisEncoding(code) && jisDouble && !isLineEnd(c) && p + 1 < size) {
            character = {2, true, c << 8 | bytes[p + 1]};
        }

        // A break before an escaped character goes before its escape, so the escape stays with the
        // character.
        const std::size_t breakPosition = afterEscape ? escapeStart : p;
        bool mayBreak;
        if (character.isDouble) {
            mayBreak =
                !isInTable(std::begin(noBreakBefore), std::end(noBreakBefore), character.jisCode) &&
                !(previousWasDouble &&
                  isInTable(std::begin(noBreakAfter), std::end(noBreakAfter), previousJisCode));
        } else {
            // For example, in "a b" the 'b' at 2 follows a blank, so 2 is a break. A punctuation
            // byte followed by a blank gets no break, which keeps it with the text before it.
            const bool blankBefore = p > 0 && isBlank(bytes[p - 1]);
            mayBreak =
                blankBefore && !isBlank(c) && !(isAsciiPunctuation(c) && isBlank(byteAt(p + 1)));
        }
        // Position 0 is never recorded, so no empty first line is produced.
        if (mayBreak && breakPosition > 0) {
            positions.push_back(breakPosition);
        }
        // A line end also clears JIS double-byte mode, matching the readers.
        if (isLineEnd(c)) {
            jisDouble = false;
        }
        previousWasDouble = character.isDouble;
        previousJisCode = character.jisCode;
        afterEscape = false;
        p += character.length;
    }
    // size always ends the list, so an empty text gives the one position 0.
    positions.push_back(size);
    return positions;
}
