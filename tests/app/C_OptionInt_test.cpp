/*
 * Tests C_OptionInt, which reads one integer from inline text or the next word after dropping one
 * leading '='. Text without leading digits, a second '=', an empty word or a number beyond int
 * range give 0. Digits followed by letters keep the leading number, and a later occurrence
 * replaces an earlier one.
 */
#include "app/C_OptionInt.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/C_OptionErrors.h"

namespace {

TEST(OptionIntTest, ReadsTheInlineTextOrTheNextWordWithOneLeadingEqualsSign) {
    struct Case {
        bool inlineValue;
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {true, "4", 4},           {true, "=4", 4},     {false, "4\n", 4}, {false, "=4\n", 4},
        {false, "abc\n", 0},      {true, "12abc", 12}, {true, " -7", -7}, {true, "==4", 0},
        {true, "99999999999", 0}, {false, "\n4\n", 0},  // an empty word is a value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        C_OptionInt option("tabstop", 8);
        std::istringstream in(c.text);
        EXPECT_TRUE(option.set(in, c.inlineValue));
        EXPECT_EQ(option.value(), c.expected);
        EXPECT_TRUE(option.isSet());
    }
}

TEST(OptionIntTest, TakesOnlyTheNextWordAndTheLastOccurrenceWins) {
    C_OptionInt option("tabstop", 8);
    std::istringstream arguments("3\n5\nrest\n");
    // Each set consumes exactly one line, so "rest" is still there afterwards.
    option.set(arguments, false);
    option.set(arguments, false);
    EXPECT_EQ(option.value(), 5);
    std::string word;
    std::getline(arguments, word);
    EXPECT_EQ(word, "rest");
}

TEST(OptionIntTest, NoWordLeftThrowsValueExpectedAndKeepsTheValue) {
    C_OptionInt option("tabstop", 8);
    std::istringstream arguments("");
    try {
        option.set(arguments, false);
        ADD_FAILURE() << "no exception";
    } catch (const C_ValueExpectedException& error) {
        EXPECT_STREQ(error.what(), "\nERROR: Argument expected after tabstop\n\n");
    }
    // The missing value keeps the default, yet the option counts as set.
    EXPECT_EQ(option.value(), 8);
    EXPECT_TRUE(option.isSet());
}

TEST(OptionIntTest, ValueTextAndReset) {
    C_OptionInt option("heap", 512);
    EXPECT_EQ(option.valueText(), "512");
    std::istringstream in("-40");
    option.set(in, true);
    EXPECT_EQ(option.valueText(), "-40");
    option.reset();
    EXPECT_EQ(option.value(), 512);
    EXPECT_FALSE(option.isSet());
}

}  // namespace
