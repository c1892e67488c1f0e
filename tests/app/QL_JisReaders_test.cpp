/*
 * Checks the readers that turn JIS text with escape designations into EUC, Shift-JIS or JIS of
 * another code, each case a name, an input and the expected output for expectConversions, and
 * checks readJisEscapeAfterDollar on its own. The cases cover which escapes switch between
 * single-byte and double-byte mode, that a line end always ends double-byte mode, and what becomes
 * of a lead byte or an escape cut off by a line end or the end of the text.
 */
#include "app/QL_JisReaders.h"

#include <gtest/gtest.h>

#include "EncodingTestSupport.h"

namespace {

using encoding_test::bytes;
using encoding_test::expectConversions;

// kIn is ESC $ B, the entry into double-byte mode; kOut is ESC ( J, the return to single-byte
// mode.
const std::string kIn = bytes({0x1B, '$', 'B'});
const std::string kOut = bytes({0x1B, '(', 'J'});

TEST(QL_JisReaders, JisToEuc) {
    // In EUC output each double-byte pair gets its high bits set, so 0x30 0x21 becomes 0xB0 0xA1;
    // katakana gain the 0x8E prefix and plane 2 pairs the 0x8F prefix. Bytes after an unknown
    // designation, a line end or a cut-off lead are copied unchanged, and an escape broken by a
    // line end is dropped while the line end stays.
    expectConversions(
        {
            {"kanji between designations", kIn + bytes({0x30, 0x21}) + kOut, bytes({0xB0, 0xA1})},
            {"a designation ends at the line end", kIn + bytes({0x30, 0x21, 0x0A, 0x30, 0x21}),
             bytes({0xB0, 0xA1, 0x0A, 0x30, 0x21})},
            {"ESC $@ is a double-byte designation",
             bytes({0x1B, '$', '@', 0x30, 0x21, 0x1B, '(', 'B'}), bytes({0xB0, 0xA1})},
            {"ESC $(O", bytes({0x1B, '$', '(', 'O', 0x30, 0x21}), bytes({0xB0, 0xA1})},
            {"NEC escapes", bytes({0x1B, 'K', 0x30, 0x21, 0x1B, 'H', 0x30}),
             bytes({0xB0, 0xA1, 0x30})},
            {"plane 2 behind SS3", bytes({0x1B, '$', '(', 'P', 0x21, 0x21, 0x1B, '(', 'B'}),
             bytes({0x8F, 0xA1, 0xA1})},
            {"unknown final byte returns to single-byte", kIn + bytes({0x1B, '$', 'Z', 0x30, 0x21}),
             bytes({0x30, 0x21})},
            {"shifted katakana", bytes({0x0E, 0x31, 0x5F, 0x0F, 0x31}),
             bytes({0x8E, 0xB1, 0x8E, 0xDF, 0x31})},
            {"8-bit katakana in double-byte mode", kIn + bytes({0xB1}), bytes({0x8E, 0xB1})},
            {"lead cut off by the end", kIn + bytes({0x30}), bytes({0x30})},
            {"lead before a line end keeps the line end", kIn + bytes({0x30, 0x0A, 0x30, 0x21}),
             bytes({0x30, 0x0A, 0x30, 0x21})},
            {"blank in double-byte mode is copied", kIn + bytes({0x20, 0x30, 0x21}),
             bytes({0x20, 0xB0, 0xA1})},
            {"line end after ESC is not swallowed", bytes({'a', 0x1B, 0x0A, 'b'}), "a\nb"},
            {"line end after ESC $ is not swallowed", bytes({'a', 0x1B, '$', 0x0A, 'b'}), "a\nb"},
            {"line end after ESC ( is not swallowed", bytes({'a', 0x1B, '(', '\r', 'b'}), "a\rb"},
            {"escape cut off by the end", bytes({'a', 0x1B, '$'}), "a"},
        },
        kEncodingNewJis, kEncodingEuc);
}

TEST(QL_JisReaders, JisToShiftJis) {
    // Shift-JIS output keeps SO and SI around shifted katakana and only sets the high bit of each
    // katakana byte, so 0x31 becomes 0xB1.
    expectConversions(
        {
            {"kanji", kIn + bytes({0x30, 0x21}) + kOut, bytes({0x88, 0x9F})},
            {"plane 2", bytes({0x1B, '$', '(', 'P', 0x21, 0x21}), bytes({0xF0, 0x40})},
            {"shifted katakana keep SO and SI", bytes({0x0E, 0x31, 0x0F, 0x41}),
             bytes({0x0E, 0xB1, 0x0F, 0x41})},
            {"lead before a line end", kIn + bytes({0x30, 0x0A}), bytes({0x30, 0x0A})},
            {"ESC $@ read back", bytes({0x1B, '$', '@', 0x24, 0x22}), bytes({0x82, 0xA0})},
        },
        kEncodingOldJis, kEncodingSjis);
}

TEST(QL_JisReaders, JisToJis) {
    // Designations are rewritten into the target code's own: code 64 enters with ESC K and leaves
    // with ESC H, and a designation of the mode already in effect writes nothing.
    expectConversions(
        {
            {"rewritten for code 64", kIn + bytes({0x30, 0x21, 0x0A}),
             bytes({0x1B, 'K', 0x30, 0x21, 0x1B, 'H', 0x0A})},
            {"a repeated designation is written once", kIn + kIn + bytes({0x30, 0x21}),
             bytes({0x1B, 'K', 0x30, 0x21, 0x1B, 'H'})},
            {"single-byte escape in single-byte mode is dropped", kOut + "a", "a"},
        },
        kEncodingNewJis, kEncodingNecJis);
    // From code 16 to 32, ESC $@ becomes ESC $ B; each plane 2 character, which code 32 cannot
    // hold, becomes the pair 0x22 0x2E, and a stray lead is preceded by an empty entry and return
    // pair.
    expectConversions(
        {
            {"code 16 text to code 32", bytes({0x1B, '$', '@', 0x30, 0x21, 0x1B, '(', 'J'}),
             kIn + bytes({0x30, 0x21}) + kOut},
            {"plane 2 becomes the geta mark", bytes({0x1B, '$', '(', 'P', 0x21, 0x21, 0x21, 0x22}),
             kIn + bytes({0x22, 0x2E, 0x22, 0x2E}) + kOut},
            {"stray lead returns to single-byte before the line end", kIn + bytes({0x30, 0x0A}),
             kIn + kOut + bytes({0x30, 0x0A})},
            {"lead cut off by the end", kIn + bytes({0x30}), kIn + kOut + bytes({0x30})},
        },
        kEncodingOldJis, kEncodingNewJis);
    // Code 128 keeps the plane 2 designation, and writes its return to single-byte mode as ESC ( J
    // even where the input had ESC ( B.
    expectConversions(
        {
            {"plane 2 kept under code 128",
             bytes({0x1B, '$', '(', 'P', 0x21, 0x21, 0x1B, '(', 'B'}),
             bytes({0x1B, '$', '(', 'P', 0x21, 0x21, 0x1B, '(', 'J'})},
        },
        kEncodingJis0213, kEncodingJis0213);
}

// The reader is called after ESC $ and returns the mode the rest selects: 1 for B, O, @ and (B, 2
// for (P, 0 otherwise. An unknown final byte is consumed, but a line end is left unread.
TEST(QL_JisReaders, EscapeAfterDollarOnItsOwn) {
    struct Case {
        std::string rest;
        int mode;
        int next;  // the byte read after the escape, -1 at the end
    };
    const Case cases[] = {
        {"B", 1, -1},   {"O", 1, -1},    {"@", 1, -1},     {"(P", 2, -1}, {"(Bx", 1, 'x'},
        {"Zx", 0, 'x'}, {"\n", 0, '\n'}, {"(\n", 0, '\n'}, {"", 0, -1},
    };
    for (const Case& c : cases) {
        // The source holds only the bytes after ESC $; next() then shows what the reader left
        // unread.
        MemorySource source(c.rest.data(), c.rest.size());
        EXPECT_EQ(readJisEscapeAfterDollar(source), c.mode) << c.rest;
        EXPECT_EQ(source.next(), c.next) << c.rest;
    }
}

}  // namespace
