/*
 * Checks the byte-level converters between Shift-JIS and EUC-JP through
 * encoding_test::expectConversions, which takes named input/expected pairs plus the source and
 * target encodings. The tables pin down the mapped characters and also how each direction copies
 * bytes it cannot pair, so a change to either converter's fallback shows up as a named case. The
 * last test builds every EUC code that the Shift-JIS side can hold, converts it there and back,
 * and checks both the length and the identity.
 */
#include "app/QL_SjisEucConverters.h"

#include <gtest/gtest.h>

#include "EncodingTestSupport.h"

namespace {

using encoding_test::bytes;
using encoding_test::expectConversions;

// Plane 1 pairs map to EUC bytes 0xA1..0xFE: 0x81 0x40 is row 1 cell 1 and 0xEF 0xFC is row 94
// cell 94. Plane 2 leads from 0xF0 come out behind SS3 0x8F, so 0xF4 0x9F lands on row 78 (0xEE).
// Backslash and tilde are copied as ASCII. A lead whose trail is bad, missing or a line end is
// copied alone, and scanning resumes at the next byte, which is why 0x82 0x3F 0x82 0xA0 still
// converts its second pair.
TEST(QL_SjisEucConverters, ShiftJisToEuc) {
    expectConversions(
        {
            {"ASCII and line ends are copied", "a\\b~\r\n", "a\\b~\r\n"},
            {"hiragana a", bytes({0x82, 0xA0}), bytes({0xA4, 0xA2})},
            {"first and last plane 1 lead", bytes({0x81, 0x40, 0xEF, 0xFC}),
             bytes({0xA1, 0xA1, 0xFE, 0xFE})},
            {"plane 2 behind SS3", bytes({0xF0, 0x40}), bytes({0x8F, 0xA1, 0xA1})},
            {"plane 2 row 78 and row 94", bytes({0xF4, 0x9F, 0xFC, 0xFC}),
             bytes({0x8F, 0xEE, 0xA1, 0x8F, 0xFE, 0xFE})},
            {"half-width katakana behind SS2", bytes({0xB1, 0xDF}),
             bytes({0x8E, 0xB1, 0x8E, 0xDF})},
            {"trail byte 0x7F maps like 0x80", bytes({0x81, 0x7F, 0x81, 0x80}),
             bytes({0xA1, 0xE0, 0xA1, 0xE0})},
            {"bytes of no character are copied", bytes({0x80, 0xA0, 0xFD, 0xFE, 0xFF}),
             bytes({0x80, 0xA0, 0xFD, 0xFE, 0xFF})},
            {"NUL is a byte like any", bytes({0x00, 0x41}), bytes({0x00, 0x41})},
            {"lead cut off by the end", bytes({0x41, 0x82}), bytes({0x41, 0x82})},
            {"lead before a line end keeps the line end", bytes({0x82, 0x0A, 0x41}),
             bytes({0x82, 0x0A, 0x41})},
            {"lead before a byte below 0x40, then a pair", bytes({0x82, 0x3F, 0x82, 0xA0}),
             bytes({0x82, 0x3F, 0xA4, 0xA2})},
            {"plane 2 lead with a bad trail", bytes({0xF0, 0x3F}), bytes({0xF0, 0x3F})},
            {"katakana byte is a trail byte after a lead", bytes({0x82, 0xB1}),
             bytes({0xA4, 0xB3})},
        },
        kEncodingSjis, kEncodingEuc);
}

// The reverse direction copies an SS2, SS3 or lead byte unchanged when what follows cannot
// complete the character, then goes on at the following byte. In the SS2 case, the 0xE0 0xA1 after
// the copied 0x8E is an ordinary plane 1 pair and becomes 0xE0 0x9F.
TEST(QL_SjisEucConverters, EucToShiftJis) {
    expectConversions(
        {
            {"ASCII and line ends are copied", "a\\b~\r\n", "a\\b~\r\n"},
            {"hiragana a", bytes({0xA4, 0xA2}), bytes({0x82, 0xA0})},
            {"plane 2 from SS3", bytes({0x8F, 0xA1, 0xA1}), bytes({0xF0, 0x40})},
            {"half-width katakana from SS2", bytes({0x8E, 0xB1}), bytes({0xB1})},
            {"lead cut off by the end", bytes({0xA4}), bytes({0xA4})},
            {"lead before a line end", bytes({0xA4, 0x0A}), bytes({0xA4, 0x0A})},
            {"lead before ASCII", bytes({0xA4, 0x41}), bytes({0xA4, 0x41})},
            {"SS2 cut off", bytes({0x8E}), bytes({0x8E})},
            {"SS2 before a byte that is no katakana", bytes({0x8E, 0x41}), bytes({0x8E, 0x41})},
            {"SS2 before a lead: the pair after it is converted", bytes({0x8E, 0xE0, 0xA1}),
             bytes({0x8E, 0xE0, 0x9F})},
            {"SS3 cut off", bytes({0x8F}), bytes({0x8F})},
            {"SS3 with one byte cut off", bytes({0x8F, 0xA1}), bytes({0x8F, 0xA1})},
            {"SS3 before a line end", bytes({0x8F, 0x0A}), bytes({0x8F, 0x0A})},
            {"SS3, good first byte, line end", bytes({0x8F, 0xA1, 0x0A, 0x41}),
             bytes({0x8F, 0xA1, 0x0A, 0x41})},
            {"bytes of no character are copied", bytes({0x80, 0xA0, 0xFF}),
             bytes({0x80, 0xA0, 0xFF})},
        },
        kEncodingEuc, kEncodingSjis);
}

TEST(QL_SjisEucConverters, EveryCharacterOfBothPlanesRoundTrips) {
    // Plane 1: every row and cell; plane 2: the rows that have Shift-JIS codes.
    const int plane2Rows[] = {1, 3, 4, 5, 8, 12, 13, 14, 15};
    // Plane 1 adds 94 × 94 = 8836 two-byte codes, each row and cell offset by 0xA0.
    std::string euc;
    for (int row = 1; row <= 94; ++row) {
        for (int cell = 1; cell <= 94; ++cell) {
            euc += bytes({row + 0xA0, cell + 0xA0});
        }
    }
    // The plane 2 rows are the nine listed plus rows 78 to 94, 26 in all, each written as three
    // bytes behind SS3.
    std::vector<int> rows(std::begin(plane2Rows), std::end(plane2Rows));
    for (int row = 78; row <= 94; ++row) {
        rows.push_back(row);
    }
    for (int row : rows) {
        for (int cell = 1; cell <= 94; ++cell) {
            euc += bytes({0x8F, row + 0xA0, cell + 0xA0});
        }
    }
    std::string sjis = encoding_test::convert(euc, kEncodingEuc, kEncodingSjis);
    // Every character comes out as two Shift-JIS bytes: (8836 + 26 × 94) × 2 = 22560.
    EXPECT_EQ(sjis.size(), (94u * 94u + rows.size() * 94u) * 2u);
    // EXPECT_TRUE on == keeps a failure from printing both whole texts.
    EXPECT_TRUE(encoding_test::convert(sjis, kEncodingSjis, kEncodingEuc) == euc);
}

}  // namespace
