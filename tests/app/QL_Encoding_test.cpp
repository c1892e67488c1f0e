/*
 * Checks the codes that encodingCodeOfName gives to names, that a QL_Encoding value keeps its code
 * through copy and assignment, which codes isJisEncoding accepts, and two text helpers.
 */
#include "app/QL_Encoding.h"

#include <gtest/gtest.h>

#include "app/QL_TextHelpers.h"

namespace {

TEST(QL_Encoding, CodesOfNames) {
    struct Case {
        const char* name;
        EncodingCode code;
    };
    // Known names give single-bit codes from 2 to 256 and match only in exact case, so "euc" and
    // "SJIS" give 1, while an empty or null name gives 2.
    const Case cases[] = {
        {"ASC", 2},    {"EUC", 4},     {"SJ", 8},  {"OLDJ", 16}, {"NEWJ", 32}, {"NECJ", 64},
        {"J213", 128}, {"UTF16", 256}, {"euc", 1}, {"SJIS", 1},  {"", 2},      {nullptr, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodingCodeOfName(c.name), c.code) << (c.name ? c.name : "(null)");
    }
}

TEST(QL_Encoding, ValueHoldsItsCode) {
    // A default-constructed value holds 1, the same code unknown names get.
    QL_Encoding none;
    EXPECT_EQ(none.code(), 1u);
    QL_Encoding sjis(kEncodingSjis);
    QL_Encoding copy(sjis);
    none = copy;
    EXPECT_EQ(none.code(), 8u);
    EXPECT_TRUE(isJisEncoding(16) && isJisEncoding(128));
    EXPECT_FALSE(isJisEncoding(4) || isJisEncoding(256));
}

TEST(QL_TextHelpers, HtmlLinesAndWhiteSpace) {
    // A line end becomes <BR> plus the line end, and the tab after b becomes five blanks and a
    // line end.
    EXPECT_EQ(textToHtmlLines(U_SharedString("a\nb\tc")), "a<BR>\nb     \nc");
    EXPECT_EQ(textToHtmlLines(U_SharedString("")), "");
    for (int c : {' ', '\t', '\n', '\v', '\f', '\r'}) {
        EXPECT_TRUE(isWhiteSpace(c)) << c;
    }
    // Only the six ASCII white-space characters count; NUL, 0xA0, 0x85 and -1 do not.
    for (int c : {int{'a'}, 0, 0xA0, 0x85, -1}) {
        EXPECT_FALSE(isWhiteSpace(c)) << c;
    }
}

}  // namespace
