// The UTF-16 order of UTF-8 texts, checked against QString's own order.

#include "driver/Utf16TextOrder.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

namespace {

// Whether QString orders the texts, read as UTF-8, with a before b.
bool qStringLess(const std::string& a, const std::string& b) {
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())) <
           QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
}

TEST(Utf16TextOrder, AgreesWithQStringOnEveryPairOfTexts) {
    // ASCII, Latin-1 letters, the last characters before the surrogates,
    // the first and last after them, characters above U+FFFF, prefixes.
    const std::vector<std::string> texts = {
        "",
        "\t0:1\te\t0",
        "\t0:10\te\t0",
        "\t0:2\te\t0",
        "/src/B.c",
        "/src/a.c",
        "/src/a.cpp",
        "/src/a/b.c",
        "/src/caf\xC3\xA9.c",       // U+00E9
        "/src/\xE6\x97\xA5.c",      // U+65E5
        "/src/\xED\x9F\xBF.c",      // U+D7FF
        "/src/\xEE\x80\x80.c",      // U+E000
        "/src/\xEF\xBC\xA1.c",      // U+FF21
        "/src/\xEF\xBF\xBF.c",      // U+FFFF
        "/src/\xF0\x90\x80\x80.c",  // U+10000
        "/src/\xF0\x9F\x98\x80.c",  // U+1F600
        "/src/\xF4\x8F\xBF\xBF.c",  // U+10FFFF
        "/src/\xF0\x9F\x98\x80",    // a prefix of the one above
        "/src/\xF0\x9F\x98\x80\xEE\x80\x80",
        "/src/\xEF\xBC\xA1\xF0\x9F\x98\x80",
    };
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            EXPECT_EQ(utf16TextLess(a, b), qStringLess(a, b)) << "'" << a << "' < '" << b << "'";
        }
    }
}

TEST(Utf16TextOrder, CharacterAboveFfffSortsBeforeThePrivateUseAndFullwidthForms) {
    // By bytes 0xF0 > 0xEF; as UTF-16 0xD83D < 0xFF21.
    EXPECT_TRUE(utf16TextLess("\xF0\x9F\x98\x80", "\xEF\xBC\xA1"));
    EXPECT_FALSE(utf16TextLess("\xEF\xBC\xA1", "\xF0\x9F\x98\x80"));
    // Below U+D800 the byte order holds.
    EXPECT_TRUE(utf16TextLess("\xED\x9F\xBF", "\xF0\x9F\x98\x80"));
    EXPECT_TRUE(utf16TextLess("a", "\xF0\x9F\x98\x80"));
}

TEST(Utf16TextOrder, IsAStrictOrderAlsoOnBytesThatAreNoUtf8) {
    const std::vector<std::string> texts = {"\xE9", "\xEE", "\xEF", "\xF0", "\xFF", "\x80", "a"};
    for (const std::string& a : texts) {
        EXPECT_FALSE(utf16TextLess(a, a)) << a;
        for (const std::string& b : texts) {
            if (a != b) {
                EXPECT_NE(utf16TextLess(a, b), utf16TextLess(b, a)) << a << " " << b;
            }
        }
    }
}

}  // namespace
