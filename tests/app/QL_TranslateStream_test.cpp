/*
 * Drives the stream converter chosen for a pair of encoding codes, given here as bare numbers,
 * through encoding_test::convert and its plain and string variants. The first test feeds the same
 * hiragana a and line end in each source form and expects the target form. The second checks that
 * unsupported pairs, and codes 1 and 2 on either side, copy the input untouched. The third pushes
 * a large buffer through the copy path of each source kind.
 */
#include "app/QL_TranslateStream.h"

#include <gtest/gtest.h>

#include "EncodingTestSupport.h"

namespace {

using encoding_test::bytes;
using encoding_test::convert;
using encoding_test::hex;

TEST(QL_TranslateStream, SelectsTheConverterOfEachPair) {
    // One text whose conversion differs between the converters: hiragana a in
    // the source encoding, followed by a line end.
    const std::string sjis = bytes({0x82, 0xA0, '\n'});
    const std::string euc = bytes({0xA4, 0xA2, '\n'});
    // The JIS forms differ only in their escapes: ESC $ B or ESC $ @ before the two-byte code and
    // ESC ( J after it, while the third form uses ESC K and ESC H.
    const std::string newJis = bytes({0x1B, '$', 'B', 0x24, 0x22, 0x1B, '(', 'J', '\n'});
    const std::string oldJis = bytes({0x1B, '$', '@', 0x24, 0x22, 0x1B, '(', 'J', '\n'});
    const std::string necJis = bytes({0x1B, 'K', 0x24, 0x22, 0x1B, 'H', '\n'});
    struct Case {
        EncodingCode from;
        EncodingCode to;
        std::string input;
        std::string expected;
    };
    // The last two rows show target 256 writing each value as four bytes, low byte first: 0x3042
    // becomes 42 30 00 00 and the line end becomes 0A 00 00 00.
    const Case cases[] = {
        {8, 4, sjis, euc},
        {32, 4, newJis, euc},
        {16, 4, oldJis, euc},
        {64, 4, necJis, euc},
        {128, 4, newJis, euc},
        {4, 8, euc, sjis},
        {64, 8, necJis, sjis},
        {4, 32, euc, newJis},
        {8, 16, sjis, oldJis},
        {8, 64, sjis, necJis},
        {4, 128, euc, newJis},
        {32, 64, newJis, necJis},
        {64, 16, necJis, oldJis},
        {32, 32, newJis, newJis},
        {4, 256, euc, bytes({0x42, 0x30, 0, 0, '\n', 0, 0, 0})},
        {8, 256, sjis, bytes({0x42, 0x30, 0, 0, '\n', 0, 0, 0})},
    };
    for (const Case& c : cases) {
        // Comparing hex strings makes a failing case print readable bytes.
        EXPECT_EQ(hex(convert(c.input, c.from, c.to)), hex(c.expected)) << c.from << " to " << c.to;
    }
}

TEST(QL_TranslateStream, OtherPairsCopyTheBytes) {
    // Bytes valid in no encoding.
    const std::string input = bytes({0x82, 0xFF, 0x1B, '$', 0x8E, 0x00, 0xA4, '\r', '\n'});
    const EncodingCode codes[] = {1, 2, 4, 8, 16, 32, 64, 128, 256};
    // Same-code pairs, pairs with 256 on the wrong side, and codes 3 and 7 must all come back as a
    // byte-for-byte copy.
    const std::pair<EncodingCode, EncodingCode> copied[] = {
        {4, 4}, {8, 8}, {2, 2}, {1, 1}, {256, 4}, {256, 8}, {32, 256}, {64, 256}, {7, 4}, {4, 3},
    };
    for (EncodingCode code : codes) {
        EXPECT_EQ(convert(input, 2, code), input) << "2 to " << code;
        EXPECT_EQ(convert(input, code, 2), input) << code << " to 2";
        EXPECT_EQ(convert(input, 1, code), input) << "1 to " << code;
        EXPECT_EQ(convert(input, code, 1), input) << code << " to 1";
    }
    for (const auto& [from, to] : copied) {
        EXPECT_EQ(convert(input, from, to), input) << from << " to " << to;
    }
}

TEST(QL_TranslateStream, CopyThroughEverySourceKind) {
    // 100000 bytes span several buffers, and the 0xFF at index 5 checks that a high byte passes
    // the copy unchanged.
    std::string large(100000, 'x');
    large[5] = static_cast<char>(0xFF);
    EXPECT_TRUE(convert(large, 4, 4) == large);
    EXPECT_TRUE(encoding_test::convertPlain(large, 4, 4) == large);
    EXPECT_TRUE(encoding_test::convertStrings(large, 4, 4) == large);
}

}  // namespace
