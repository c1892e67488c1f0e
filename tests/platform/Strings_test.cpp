#include "platform/Strings.h"

#include <gtest/gtest.h>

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

}  // namespace
