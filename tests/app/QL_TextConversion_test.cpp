/*
 * Exercises the string-level helpers that move text between a given encoding and the internal one,
 * which these expectations show to be EUC-JP. The explicit-code forms are checked for the two
 * encodings that pass text through and for Shift-JIS, translateString for its stop at NUL, and the
 * one-argument forms for following the current encoding.
 */
#include "app/QL_TextConversion.h"

#include <gtest/gtest.h>

#include <string>

#include "app/C_CurrentArgs.h"
#include "app/QL_Encoding.h"

TEST(QL_TextConversionTest, DefaultAndInternalEncodingsLeaveTextUnchanged) {
    // Not valid EUC-JP, a lone Shift-JIS lead byte and an embedded NUL.
    const std::string text(
        "\x82\xA0\xFF\x8E"
        "a\0b",
        7);
    // Default and EUC both return the input byte for byte, NUL and invalid sequences included.
    for (EncodingCode code : {kEncodingDefault, kEncodingEuc}) {
        EXPECT_EQ(toInternalEncoding(text, code), text) << code;
        EXPECT_EQ(fromInternalEncoding(text, code), text) << code;
    }
}

TEST(QL_TextConversionTest, ShiftJisConvertsBothWays) {
    EXPECT_EQ(toInternalEncoding("a\x82\xA0z", kEncodingSjis), "a\xA4\xA2z");
    EXPECT_EQ(fromInternalEncoding("a\xA4\xA2z", kEncodingSjis), "a\x82\xA0z");
    // A lone half-width katakana byte gains the SS2 prefix, and an SS3 plane 2 code shrinks to two
    // bytes.
    EXPECT_EQ(toInternalEncoding("\xB1", kEncodingSjis), "\x8E\xB1");
    EXPECT_EQ(fromInternalEncoding("\x8F\xA1\xA1", kEncodingSjis), "\xF0\x40");
}

TEST(QL_TextConversionTest, TranslateStringStopsAtNul) {
    // Everything from the first NUL on is dropped, even when the source and target encodings are
    // the same.
    EXPECT_EQ(translateString(std::string("\x82\xA0\0\x82\xA0", 5), kEncodingSjis, kEncodingEuc),
              "\xA4\xA2");
    EXPECT_EQ(translateString(std::string("ab\0cd", 5), kEncodingEuc, kEncodingEuc), "ab");
    EXPECT_EQ(translateString("", kEncodingSjis, kEncodingEuc), "");
}

TEST(QL_TextConversionTest, ShortFormsFollowTheCurrentEncoding) {
    setCurrentEncoding(QL_Encoding(kEncodingSjis));
    EXPECT_EQ(toInternalEncoding("\x82\xA0"), "\xA4\xA2");
    EXPECT_EQ(fromInternalEncoding("\xA4\xA2"), "\x82\xA0");
    // The test ends with EUC as the current encoding, under which both short forms copy.
    setCurrentEncoding(QL_Encoding(kEncodingEuc));
    EXPECT_EQ(toInternalEncoding("\x82\xA0"), "\x82\xA0");
    EXPECT_EQ(fromInternalEncoding("\xA4\xA2"), "\xA4\xA2");
}
