#include "app/QL_LineBreaks.h"

#include <gtest/gtest.h>

#include <vector>

#include "EncodingTestSupport.h"

namespace {

using encoding_test::bytes;
using Positions = std::vector<std::size_t>;

Positions breaks(const std::string& text, EncodingCode code) {
    return lineBreakPositions(U_SharedString(text.c_str()), code);
}

TEST(QL_LineBreaks, SingleByteTextBreaksAfterBlanks) {
    // Before c and e (a blank before them); never before a blank.
    EXPECT_EQ(breaks("ab cd  ef", 2), (Positions{3, 7, 9}));
    // A punctuation character followed by a blank is no break position.
    EXPECT_EQ(breaks("a ( b", 2), (Positions{4, 5}));
    EXPECT_EQ(breaks("a (b", 2), (Positions{2, 4}));
    EXPECT_EQ(breaks("", 2), (Positions{0}));
}

TEST(QL_LineBreaks, DoubleByteCharactersInEachEncoding) {
    // あい。「う」 : a break before い and before 「 ; none before 。 (closing
    // punctuation), none before う (after an opening bracket), none before 」.
    const std::string euc =
        bytes({0xA4, 0xA2, 0xA4, 0xA4, 0xA1, 0xA3, 0xA1, 0xD6, 0xA4, 0xA6, 0xA1, 0xD7});
    const Positions expected{2, 6, 12};
    EXPECT_EQ(breaks(euc, 4), expected);
    EXPECT_EQ(breaks(encoding_test::convert(euc, 4, 8), 8), expected);
    // In JIS the escapes shift the positions; a break before the first
    // character after an escape falls before the escape.
    const std::string jis = encoding_test::convert(euc + "a", 4, 32);
    EXPECT_EQ(breaks(jis, 32), (Positions{5, 9, jis.size()}));
    const std::string nec = encoding_test::convert("x " + euc, 4, 64);
    EXPECT_EQ(breaks(nec, 64), (Positions{2, 6, 10, nec.size()}));
}

TEST(QL_LineBreaks, SmallKanaAndMarksDoNotBeginALine) {
    // かっ ー ％ : small tsu, prolonged sound mark, percent never begin a line.
    const std::string euc = bytes({0xA4, 0xAB, 0xA4, 0xC3, 0xA1, 0xBC, 0xA1, 0xF3, 0xA4, 0xAB});
    EXPECT_EQ(breaks(euc, 4), (Positions{8, 10}));
}

TEST(QL_LineBreaks, InvalidEscapeIsReported) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(breaks(bytes({'a', 0x1B, 'x', 'b'}), 32), (Positions{4}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Invalid esc sequence\n");
}

}  // namespace
