#include "platform/Strings.h"

#include <gtest/gtest.h>

#include <climits>
#include <string_view>

namespace {

TEST(Strings, EqualNoCaseAsciiFoldsOnlyTheLettersAToZ) {
    struct Case {
        std::string_view a;
        std::string_view b;
        bool equal;
    };
    const Case cases[] = {
        {"KEL_LANG", "kel_lang", true},
        {"Japanese", "JAPANESE", true},
        {"", "", true},
        {"a", "a ", false},
        // Neighbours of the letters: '@' and '`', '[' and '{' are not one letter in two cases.
        {"@", "`", false},
        {"[", "{", false},
        // Bytes from 128 up compare as themselves.
        {"\xC4", "\xE4", false},
        {std::string_view("a\0b", 3), std::string_view("A\0B", 3), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::equalNoCaseAscii(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(platform::equalNoCaseAscii(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
}

TEST(Strings, AtoiReadsLikeTheRuntimeAndClampsToTheIntRange) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"+-5", 0},
        {"42", 42},
        {" \t\n\v\f\r 42x", 42},
        {"+17", 17},
        {"-17", -17},
        {"007", 7},
        {"12 34", 12},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"-99999999999999999999999999", INT_MIN},
        {nullptr, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::atoi(c.text), c.value) << (c.text ? c.text : "null");
    }
}

}  // namespace
