/*
 * Tests internName, a global pool that gives equal texts one stable pointer, whether the text
 * arrives as a literal, std::string, C string or string_view. Letter case counts. Each new text
 * gets an ordinal that counts first internings, and U_InternedNameLess orders pointers by that
 * ordinal. U_InternNameToken reads a blank-delimited word from a stream and interns it.
 */
#include "util/U_InternName.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(internName, EqualTextsGiveOnePointerWhateverTheArgumentType) {
    const char* fromLiteral = internName("ns::Widget::draw");
    std::string owned = "ns::Widget::draw";
    EXPECT_EQ(internName(owned), fromLiteral);
    EXPECT_EQ(internName(owned.c_str()), fromLiteral);
    // The 16-byte view "ns::Widget::draw" has no NUL after it, yet it must still match.
    EXPECT_EQ(internName(std::string_view("ns::Widget::draw!").substr(0, 16)), fromLiteral);
    EXPECT_STREQ(fromLiteral, "ns::Widget::draw");
    // The pool keeps its own copy, not the caller's buffer.
    EXPECT_NE(static_cast<const void*>(fromLiteral), static_cast<const void*>(owned.c_str()));
    EXPECT_NE(internName("ns::widget::draw"), fromLiteral);  // letter case counts
}

TEST(internName, TextEndsAtItsFirstNulAndNullIsEmpty) {
    // A std::string with an embedded NUL is cut at its first NUL, just like a C string.
    EXPECT_EQ(internName(std::string("abc\0def", 7)), internName("abc"));
    EXPECT_EQ(internName(static_cast<const char*>(nullptr)), internName(""));
    EXPECT_STREQ(internName(""), "");
    EXPECT_NE(internName(""), nullptr);
}

TEST(internName, PointersStayValidWhileThePoolGrows) {
    std::map<std::string, const char*> seen;
    // Every text is distinct because i is part of it, and 50000 of them make the pool grow many
    // times.
    for (int i = 0; i < 50000; ++i) {
        std::string text = "scope" + std::to_string(i % 1000) + "::member" + std::to_string(i);
        seen.emplace(text, internName(text));
    }
    std::set<const char*> distinct;
    for (const auto& [text, pointer] : seen) {
        ASSERT_EQ(internName(text), pointer) << text;
        ASSERT_STREQ(pointer, text.c_str());
        distinct.insert(pointer);
    }
    EXPECT_EQ(distinct.size(), seen.size());
}

TEST(internedOrdinal, CountsFirstInterningsOnly) {
    const char* first = internName("ordinal-first");
    const char* second = internName("ordinal-second");
    // Interning a known text again uses no ordinal, so third directly follows second. Ordinals
    // start at 1, and null gives 0.
    EXPECT_EQ(internName("ordinal-first"), first);
    const char* third = internName("ordinal-third");
    EXPECT_EQ(internedOrdinal(second), internedOrdinal(first) + 1);
    EXPECT_EQ(internedOrdinal(third), internedOrdinal(second) + 1);
    EXPECT_GE(internedOrdinal(first), 1u);
    EXPECT_EQ(internedOrdinal(nullptr), 0u);
}

TEST(U_InternedNameLess, OrdersByFirstInterningNotByText) {
    const char* zebra = internName("less-zebra");
    const char* apple = internName("less-apple");
    const char* mango = internName("less-mango");
    std::set<const char*, U_InternedNameLess> ordered = {mango, apple, zebra};
    std::vector<const char*> walk(ordered.begin(), ordered.end());
    // zebra was interned first, so it comes first whatever the alphabet says. Null, with ordinal
    // 0, sorts before any text.
    EXPECT_EQ(walk, (std::vector<const char*>{zebra, apple, mango}));
    EXPECT_TRUE(U_InternedNameLess()(nullptr, zebra));
}

TEST(U_InternNameToken, ReadsBlankDelimitedWordsAndKeepsTheTargetOnFailure) {
    std::istringstream input("  alpha\tbeta\n");
    const char* word = nullptr;
    ASSERT_TRUE(input >> U_InternNameToken(word));
    EXPECT_EQ(word, internName("alpha"));
    ASSERT_TRUE(input >> U_InternNameToken(word));
    EXPECT_EQ(word, internName("beta"));
    // At the end of input the read fails, and word keeps its last value.
    EXPECT_FALSE(input >> U_InternNameToken(word));
    EXPECT_EQ(word, internName("beta"));
}

}  // namespace
