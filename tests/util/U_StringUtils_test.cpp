/*
 * Tests the byte-level text helpers: int parsing and printing, case-folded comparison over a byte
 * count, escape expansion, and byte classification and appending. Each table pairs an input with
 * its expected result, and a failing check prints the input.
 */
#include "util/U_StringUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "util/U_Characters.h"

namespace {

struct StringToIntCase {
    std::string text;
    int expected;
};

TEST(U_stringToInt, ReadsLikeAStreamAndGivesZeroWhenNothingFits) {
    // One sign and leading stream white space are accepted, and parsing stops at the first
    // non-digit. Text that starts no number, or whose value overflows int, gives 0. For example,
    // "2147483648" is one past INT_MAX and gives 0, while the zero-padded 23-digit "…42" still
    // gives 42.
    const StringToIntCase cases[] = {
        {"", 0},
        {"abc", 0},
        {" 42x", 42},
        {"\t\n\v\f\r 7", 7},
        {"+7", 7},
        {"-7", -7},
        {"007", 7},
        {"0x10", 0},
        {"- 5", 0},
        {"-", 0},
        {"+-5", 0},
        {"12 34", 12},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999999", 0},
        {"00000000000000000000042", 42},
    };
    for (const StringToIntCase& c : cases) {
        EXPECT_EQ(U_stringToInt(c.text), c.expected) << "text '" << c.text << "'";
    }
}

TEST(U_intToString, WritesPlainDecimal) {
    EXPECT_EQ(U_intToString(0), "0");
    EXPECT_EQ(U_intToString(42), "42");
    EXPECT_EQ(U_intToString(-1), "-1");
    EXPECT_EQ(U_intToString(INT_MAX), "2147483647");
    // INT_MIN is the one value whose magnitude does not fit in int.
    EXPECT_EQ(U_intToString(INT_MIN), "-2147483648");
}

struct CompareCase {
    std::string a;
    std::string b;
    // The most leading bytes compared.
    std::size_t count;
    // The expected sign of the result: -1, 0 or 1.
    int sign;
};

// Reduces a result to -1, 0 or 1, so the test ignores its magnitude; for example, 5 gives 1 - 0 =
// 1.
int signOf(int value) {
    return (value > 0) - (value < 0);
}

TEST(U_compareNoCase, FoldsOnlyAsciiLettersWithinTheCount) {
    // Only the first count bytes matter. "-VERSION" and "-ver" match over 4, and a string that
    // runs out first compares less ("-v" against "-ver"). A count of 0 compares nothing.
    const CompareCase cases[] = {
        {"-VERSION", "-ver", 4, 0}, {"-Vex", "-ver", 4, 1},  {"-v", "-ver", 4, -1},
        {"abc", "ABD", 2, 0},       {"abc", "ABD", 3, -1},   {"a", "b", 0, 0},
        {"same", "same", 100, 0},   {"\xC4", "\xE4", 1, -1},  // bytes from 128 up are not letters
        {"[", "{", 1, -1},                                    // '[' is not folded to '{'
        {"Z", "z", 1, 0},
    };
    for (const CompareCase& c : cases) {
        EXPECT_EQ(signOf(U_compareNoCase(c.a, c.b, c.count)), c.sign)
            << "'" << c.a << "' vs '" << c.b << "' over " << c.count;
    }
}

TEST(U_expandEscapes, ExpandsLineEndTabAndBackslashOnly) {
    // Only backslash-n, backslash-t and a doubled backslash are expanded. Any other pair, and a
    // lone trailing backslash, stay as written. Pairs are read left to right, so three backslashes
    // and an n become one backslash and a line end.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a\\nb", "a\nb"},
        {"a\\tb", "a\tb"},
        {"\\\\n", "\\n"},
        {"\\q", "\\q"},
        {"end\\", "end\\"},
        {"\\", "\\"},
        {"\\\\\\n", "\\\n"},
        {"\\q\\n", "\\q\n"},
        {"\\\\\\", "\\\\"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(U_expandEscapes(text), expected) << "text '" << text << "'";
    }
}

TEST(U_Characters, LowerCasesOnlyAsciiCapitals) {
    // Every byte value is checked, including those from 128 up, which are negative where char is
    // signed.
    for (int value = 0; value < 256; ++value) {
        char byte = static_cast<char>(value);
        char expected = (value >= 'A' && value <= 'Z') ? static_cast<char>(value + 32) : byte;
        EXPECT_EQ(U_lowerCaseByte(byte), expected) << "byte " << value;
        EXPECT_TRUE(U_equalNoCaseByte(byte, expected));
    }
    // Each pair differs only in bit 0x20, but neither byte is a letter, so they stay unequal.
    EXPECT_FALSE(U_equalNoCaseByte('@', '`'));
    EXPECT_FALSE(U_equalNoCaseByte('\xC4', '\xE4'));
}

TEST(U_Characters, ClassifiesDigitsAndStreamWhiteSpace) {
    std::string digits, spaces;
    for (int value = 0; value < 256; ++value) {
        if (U_isDigitByte(static_cast<char>(value))) {
            digits += static_cast<char>(value);
        }
        if (U_isSpaceByte(static_cast<char>(value))) {
            spaces += static_cast<char>(value);
        }
    }
    EXPECT_EQ(digits, "0123456789");
    // These are the six bytes that std::isspace accepts in the C locale.
    EXPECT_EQ(spaces, "\t\n\v\f\r ");
}

TEST(U_Characters, AppendsLowerCasedAndReplacedRanges) {
    std::string target = "X:";
    const std::string source = "C:\\Dir\\File.TXT";
    // Appends the 3 bytes at offset 3, "Dir", lowercased.
    U_appendLowerCase(target, source.data() + 3, 3);
    EXPECT_EQ(target, "X:dir");
    // Appends from offset 2 to the end, turning each backslash into '/' and keeping letter case.
    U_appendReplacing(target, source.data() + 2, source.size() - 2, '\\', '/');
    EXPECT_EQ(target, "X:dir/Dir/File.TXT");
}

}  // namespace
