/*
 * Checks sjisToUnicode and eucToUnicode, which read bytes from a Source and hand each Unicode
 * value to a Destination through PutCode. CodeDestination records those values and flags any call
 * to PutChar or PutString, so the tests also prove that the converters write codes only. The cases
 * cover single-byte mappings, two-byte characters, values that come out as raw bytes, the error on
 * a bad trail, and what the string and memory destinations make of the codes.
 */
#include "app/QL_UnicodeConverters.h"

#include <gtest/gtest.h>

#include <vector>

#include "EncodingTestSupport.h"
#include "app/C_ConfigurationException.h"

namespace {

using encoding_test::bytes;

// Collects the code values written.
class CodeDestination : public Destination {
public:
    void PutCode(std::uint32_t code) override { codes.push_back(code); }
    void PutChar(int) override { ADD_FAILURE() << "PutChar"; }
    void PutString(const U_SharedString&) override { ADD_FAILURE() << "PutString"; }
    std::vector<std::uint32_t> codes;
};

// Converts the whole input and returns the values in order; any exception passes to the caller.
std::vector<std::uint32_t> sjisCodes(const std::string& input) {
    MemorySource source(input.data(), input.size());
    CodeDestination destination;
    sjisToUnicode(source, destination);
    return destination.codes;
}

std::vector<std::uint32_t> eucCodes(const std::string& input) {
    MemorySource source(input.data(), input.size());
    CodeDestination destination;
    eucToUnicode(source, destination);
    return destination.codes;
}

using Codes = std::vector<std::uint32_t>;

TEST(QL_UnicodeConverters, ShiftJisValues) {
    struct Case {
        std::string input;
        Codes expected;
    };
    const Case cases[] = {
        {"A", {0x41}},
        {bytes({0x5C, 0x7E}), {0x00A5, 0x203E}},
        {bytes({0xA1, 0xB1, 0xDF}), {0xFF61, 0xFF71, 0xFF9F}},
        {bytes({0x80, 0xA0, 0xFD}), {0x80, 0xA0, 0xFD}},
        {bytes({0x82, 0xA0}), {0x3042}},
        {bytes({0x88, 0x9F}), {0x4E9C}},
        {bytes({0x81, 0x5F, 0x81, 0x60, 0x81, 0x61, 0x81, 0x7C}), {0xFF3C, 0x301C, 0x2016, 0x2212}},
        {bytes({0x81, 0x91, 0x81, 0x92, 0x81, 0xCA}), {0xFFE0, 0xFFE1, 0xFFE2}},
        {bytes({0x81, 0x7F}), {0x817F}},
        // Plane 2 row 1 cell 1 lies outside the Basic Multilingual Plane.
        {bytes({0xF0, 0x40}), {0xF040}},
        // A kana with a combining semi-voiced mark is two values.
        {bytes({0x82, 0xF5}), {0x304B, 0x309A}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sjisCodes(c.input), c.expected) << encoding_test::hex(c.input);
    }
}

TEST(QL_UnicodeConverters, BadTrailFailsWithTheConfigurationError) {
    // The three inputs fail on a trail below 0x40, a lead cut off by the end, and a trail above
    // 0xFC.
    const std::string inputs[] = {bytes({0x81, 0x3F}), bytes({0x41, 0x81}), bytes({0xFC, 0xFD})};
    for (const std::string& input : inputs) {
        try {
            sjisCodes(input);
            ADD_FAILURE() << "no exception for " << encoding_test::hex(input);
        } catch (const C_ConfigurationException& error) {
            EXPECT_STREQ(error.what(), "Character out of range.  Missing -en?");
            EXPECT_EQ(error.exitCode(), 10);
        }
    }
    // A lone SS2 in EUC fails with the same exception type.
    EXPECT_THROW(eucCodes(bytes({0x8E})), C_ConfigurationException);
}

TEST(QL_UnicodeConverters, EucGoesThroughShiftJis) {
    // On this path, EUC 0x5C also becomes U+00A5, and NUL stays 0.
    EXPECT_EQ(eucCodes(bytes({'a', 0xA4, 0xA2, 0x8E, 0xB1, 0x00, 0x5C})),
              (Codes{'a', 0x3042, 0xFF71, 0x00, 0x00A5}));
}

TEST(QL_UnicodeConverters, StringDestinationReceivesNothingMemoryFourBytesEach) {
    // StringDestination ignores PutCode, so a Unicode target gives an empty string, while
    // MemoryDestination writes each value as four bytes, low byte first.
    EXPECT_EQ(
        encoding_test::convertStrings(bytes({0x82, 0xA0, 'a'}), kEncodingSjis, kEncodingUtf16), "");
    EXPECT_EQ(encoding_test::convert(bytes({0x82, 0xA0, 'a'}), kEncodingSjis, kEncodingUtf16),
              bytes({0x42, 0x30, 0, 0, 'a', 0, 0, 0}));
}

}  // namespace
