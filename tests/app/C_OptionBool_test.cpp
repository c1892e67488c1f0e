/*
 * Tests how C_OptionBool reads its value. With inline text, the first non-blank character decides:
 * '+' turns it on and '-' off. Any other character throws C_InvalidArgValueException naming that
 * character. Without inline text the option turns on and leaves the next word unread. Each case
 * here marks the option set, including a throw, while reset restores the constructor default and
 * clears the mark.
 */
#include "app/C_OptionBool.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/C_OptionErrors.h"

namespace {

// Parses text as the inline value of option (the text after its name).
void parseInline(C_OptionBase& option, const std::string& text) {
    std::istringstream in(text);
    option.set(in, true);
}

TEST(OptionBoolTest, InlineSignsSetTheValueAndOnlyTheFirstCharacterCounts) {
    struct Case {
        bool defaultValue;
        const char* text;
        bool expected;
    };
    // Spaces, tabs and vertical tabs before the sign are skipped, and anything after the sign is
    // ignored.
    const Case cases[] = {
        {false, "+", true},   {true, "-", false},    {false, "+-", true},
        {true, "-+x", false}, {false, " \t+", true}, {true, "\v-", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        C_OptionBool option("metrics", c.defaultValue);
        parseInline(option, c.text);
        EXPECT_EQ(option.value(), c.expected);
        EXPECT_TRUE(option.isSet());
    }
}

TEST(OptionBoolTest, WithoutInlineTextItTurnsOnAndReadsNoWord) {
    C_OptionBool option("metrics", false);
    // The '-' is the next argument word, not inline text, so it stays in the stream for the
    // caller.
    std::istringstream arguments("-\nnext\n");
    option.set(arguments, false);
    EXPECT_TRUE(option.value());
    std::string word;
    std::getline(arguments, word);
    EXPECT_EQ(word, "-");
}

TEST(OptionBoolTest, OtherInlineTextThrowsAndLeavesTheValueButMarksItGiven) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    // The message shows only the first character, so 'bose' reports 'b'. Blank-only text reports
    // nothing between "ERROR:" and "is".
    const Case cases[] = {
        {"metrics", "x", "\nERROR: x is not a valid argument for option: metrics\n\n"},
        {"version", "bose", "\nERROR: b is not a valid argument for option: version\n\n"},
        {"metrics", "  ", "\nERROR:  is not a valid argument for option: metrics\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        C_OptionBool option(c.name, true);
        std::istringstream in(c.text);
        try {
            option.set(in, true);
            ADD_FAILURE() << "no exception";
        } catch (const C_InvalidArgValueException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // The constructor default true survives the throw.
        EXPECT_TRUE(option.value());
        EXPECT_TRUE(option.isSet());
    }
}

TEST(OptionBoolTest, ValueTextAndResetToTheDefault) {
    C_OptionBool option("metrics", true);
    // valueText pairs the sign with "on" or "off".
    EXPECT_EQ(option.valueText(), "+ (on)");
    parseInline(option, "-");
    EXPECT_EQ(option.valueText(), "- (off)");
    option.reset();
    EXPECT_TRUE(option.value());
    EXPECT_FALSE(option.isSet());
    EXPECT_EQ(option.name(), "metrics");
}

}  // namespace
