/*
 * Checks the writers that turn Shift-JIS and EUC text into JIS with designations, through
 * expectConversions, and checks widenHalfWidthKatakana directly. A run of double-byte characters
 * gets one entering and one leaving designation, and a line end always closes the run before it.
 * Half-width katakana are widened to full-width characters, folding a following voiced or
 * semi-voiced mark in where a combined character exists. Plane 2 characters become one geta mark
 * each, except under code 128. Bytes that form no character are copied after the run is closed.
 */
#include "app/QL_JisWriters.h"

#include <gtest/gtest.h>

#include "EncodingTestSupport.h"

namespace {

using encoding_test::bytes;
using encoding_test::expectConversions;

// Designations of code 32.
const std::string kIn = bytes({0x1B, '$', 'B'});
const std::string kOut = bytes({0x1B, '(', 'J'});

TEST(QL_JisWriters, ShiftJisToNewJis) {
    // Only ka, u and ha combine with a mark here; a with the voiced mark widens to two characters,
    // and a lead before a line end or the end of the text is copied raw after kOut.
    expectConversions(
        {
            {"ASCII is not designated", "ab\n", "ab\n"},
            {"kanji between designations", bytes({'A', 0x82, 0xA0, 'B'}),
             "A" + kIn + bytes({0x24, 0x22}) + kOut + "B"},
            {"a run shares one designation", bytes({0x82, 0xA0, 0x82, 0xA2}),
             kIn + bytes({0x24, 0x22, 0x24, 0x24}) + kOut},
            {"designation ends before a line end", bytes({0x82, 0xA0, 0x0A, 0x82, 0xA0}),
             kIn + bytes({0x24, 0x22}) + kOut + "\n" + kIn + bytes({0x24, 0x22}) + kOut},
            {"ka with voiced mark becomes ga", bytes({0xB6, 0xDE}),
             kIn + bytes({0x25, 0x2C}) + kOut},
            {"lone voiced mark", bytes({0xDE}), kIn + bytes({0x21, 0x2B}) + kOut},
            {"u with voiced mark becomes vu", bytes({0xB3, 0xDE}),
             kIn + bytes({0x25, 0x74}) + kOut},
            {"a does not combine: a and the mark", bytes({0xB1, 0xDE}),
             kIn + bytes({0x25, 0x22, 0x21, 0x2B}) + kOut},
            {"ha with semi-voiced mark becomes pa", bytes({0xCA, 0xDF}),
             kIn + bytes({0x25, 0x51}) + kOut},
            {"katakana as last byte is widened once", bytes({0xB1}),
             kIn + bytes({0x25, 0x22}) + kOut},
            {"half-width punctuation", bytes({0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xB0}),
             kIn + bytes({0x21, 0x23, 0x21, 0x56, 0x21, 0x57, 0x21, 0x22, 0x21, 0x26, 0x21, 0x3C}) +
                 kOut},
            {"plane 2 becomes one geta mark per character",
             bytes({0x82, 0xA0, 0xF0, 0x40, 0xF0, 0x41}),
             kIn + bytes({0x24, 0x22, 0x22, 0x2E, 0x22, 0x2E}) + kOut},
            {"stray lead before a line end: single-byte mode first",
             bytes({0x82, 0xA0, 0x82, 0x0A, 0x41}),
             kIn + bytes({0x24, 0x22}) + kOut + bytes({0x82, 0x0A, 0x41})},
            {"lead cut off by the end", bytes({0x82, 0xA0, 0x82}),
             kIn + bytes({0x24, 0x22}) + kOut + bytes({0x82})},
        },
        kEncodingSjis, kEncodingNewJis);
}

// Each JIS code has its own designations: code 16 enters with ESC $@, code 64 uses ESC K and ESC H
// and turns plane 2 into the geta mark, and code 128 enters plane 2 with ESC $ ( P; codes 16 and
// 128 leave with ESC ( J.
TEST(QL_JisWriters, DesignationsOfEachCode) {
    const std::string kanji = bytes({0x82, 0xA0});
    const std::string plane2 = bytes({0xF0, 0x40});
    expectConversions(
        {{"code 16 uses ESC $@", kanji, bytes({0x1B, '$', '@', 0x24, 0x22, 0x1B, '(', 'J'})}},
        kEncodingSjis, kEncodingOldJis);
    expectConversions(
        {{"code 64 uses ESC K and ESC H", kanji, bytes({0x1B, 'K', 0x24, 0x22, 0x1B, 'H'})},
         {"code 64 has no plane 2", plane2, bytes({0x1B, 'K', 0x22, 0x2E, 0x1B, 'H'})}},
        kEncodingSjis, kEncodingNecJis);
    expectConversions({{"code 128 designates plane 2", plane2,
                        bytes({0x1B, '$', '(', 'P', 0x21, 0x21, 0x1B, '(', 'J'})}},
                      kEncodingSjis, kEncodingJis0213);
}

// Under code 128 a move from plane 2 to plane 1 writes the new designation directly, with no
// return to single-byte mode between them.
TEST(QL_JisWriters, EucToJis) {
    expectConversions(
        {
            {"plane 2 then plane 1", bytes({0x8F, 0xA1, 0xA1, 0xB0, 0xA1}),
             bytes({0x1B, '$', '(', 'P', 0x21, 0x21, 0x1B, '$', 'B', 0x30, 0x21, 0x1B, '(', 'J'})},
        },
        kEncodingEuc, kEncodingJis0213);
    // In EUC a katakana is 0x8E and its byte, so looking for a mark reads the next 0x8E and byte
    // and gives back what does not combine: a second katakana is written on its own, while a
    // cut-off 0x8E, one before a non-katakana byte, a stray lead or a 0x8F pair cut off by a line
    // end is copied unchanged.
    expectConversions(
        {
            {"kanji and line end", bytes({0xA4, 0xA2, 0x0A}),
             kIn + bytes({0x24, 0x22}) + kOut + "\n"},
            {"katakana with SS2 voiced mark", bytes({0x8E, 0xB6, 0x8E, 0xDE}),
             kIn + bytes({0x25, 0x2C}) + kOut},
            {"two katakana: SS2 and byte given back", bytes({0x8E, 0xB6, 0x8E, 0xB1}),
             kIn + bytes({0x25, 0x2B, 0x25, 0x22}) + kOut},
            {"katakana, then SS2 cut off", bytes({0x8E, 0xB6, 0x8E}),
             kIn + bytes({0x25, 0x2B}) + kOut + bytes({0x8E})},
            {"katakana then ASCII", bytes({0x8E, 0xB6, 'A'}),
             kIn + bytes({0x25, 0x2B}) + kOut + "A"},
            {"SS2 before no katakana", bytes({0x8E, 'A'}), bytes({0x8E, 'A'})},
            {"stray lead before a line end", bytes({0xA4, 0x0A}), bytes({0xA4, 0x0A})},
            {"SS3, good first byte, line end", bytes({0x8F, 0xA1, 0x0A}),
             bytes({0x8F, 0xA1, 0x0A})},
            {"plane 2 becomes the geta mark", bytes({0x8F, 0xA1, 0xA1}),
             kIn + bytes({0x22, 0x2E}) + kOut},
        },
        kEncodingEuc, kEncodingNewJis);
}

// The function takes a katakana byte already read and a source placed after it, reads ahead (one
// byte in the ShiftJis form, 0x8E plus a byte in the Euc form) to look for a mark, and gives back
// what it does not use.
TEST(QL_JisWriters, WidensEveryHalfWidthKatakana) {
    // Each half-width katakana alone (followed by a blank) is its full-width
    // compatibility character.
    for (int k = 0xA1; k <= 0xDF; ++k) {
        std::string input = bytes({k, ' '});
        // The source starts at the blank, so the blank must still be unread after widening.
        MemorySource source(input.data() + 1, 1);
        int widened = widenHalfWidthKatakana(source, k, KatakanaForm::ShiftJis);
        EXPECT_EQ(source.next(), ' ') << "the blank is given back after " << k;
        // The result is split into its two bytes and converted to EUC; a two-byte result shows it
        // is one double-byte Shift-JIS character.
        std::string wide = bytes({widened >> 8, widened & 0xFF});
        std::string again = encoding_test::convert(wide, kEncodingSjis, kEncodingEuc);
        EXPECT_EQ(again.size(), 2u) << k;
        EXPECT_TRUE(widened >= 0x8140 && widened <= 0x8396) << k;
    }
    struct Case {
        int k;
        int mark;
        int expected;
    };
    // A mark after a katakana that takes it gives the combined character; after one that does not,
    // such as a with the voiced mark or ka with the semi-voiced mark, the plain widened katakana
    // comes back. A mark after a mark widens the first one alone.
    const Case cases[] = {
        {0xB6, 0xDE, 0x834B}, {0xC4, 0xDE, 0x8368}, {0xCA, 0xDE, 0x836F}, {0xCE, 0xDE, 0x837B},
        {0xB3, 0xDE, 0x8394}, {0xCA, 0xDF, 0x8370}, {0xCE, 0xDF, 0x837C}, {0xB1, 0xDE, 0x8341},
        {0xB6, 0xDF, 0x834A}, {0xC5, 0xDE, 0x8369}, {0xDE, 0xDE, 0x814A}, {0xDF, 0xDF, 0x814B},
    };
    for (const Case& c : cases) {
        std::string rest = bytes({c.mark});
        MemorySource source(rest.data(), rest.size());
        EXPECT_EQ(widenHalfWidthKatakana(source, c.k, KatakanaForm::ShiftJis), c.expected)
            << std::hex << c.k << " " << c.mark;
        // The Euc form finds the mark behind its 0x8E byte and must give the same results.
        std::string euc = bytes({0x8E, c.mark});
        MemorySource eucSource(euc.data(), euc.size());
        EXPECT_EQ(widenHalfWidthKatakana(eucSource, c.k, KatakanaForm::Euc), c.expected);
    }
}

}  // namespace
