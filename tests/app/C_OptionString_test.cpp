/*
 * Tests the single-string option: a value keeps its text except for one leading equals sign, and
 * valueCString tells an untouched empty option from one given an empty value. Reset brings back
 * the constructor's default, and a missing value throws while leaving the old value.
 */
#include "app/C_OptionString.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/C_OptionErrors.h"

namespace {

TEST(OptionStringTest, HoldsTheValueTextWithOneLeadingEqualsSignRemoved) {
    struct Case {
        bool inlineValue;
        const char* text;
        const char* expected;
    };
    // Non-inline values are the next line of the stream: "\nrest\n" gives the empty first line,
    // and a backslash stays as written.
    const Case cases[] = {
        {true, "abc", "abc"},    {true, "=abc", "abc"},        {true, "==abc", "=abc"},
        {false, "a b\n", "a b"}, {false, "=\\x y\n", "\\x y"}, {false, "\nrest\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        C_OptionString option("comment");
        std::istringstream in(c.text);
        option.set(in, c.inlineValue);
        EXPECT_EQ(option.value(), c.expected);
        EXPECT_EQ(option.valueText(), c.expected);
    }
}

TEST(OptionStringTest, ValueCStringIsNullOnlyWhileEmptyAndNotGiven) {
    C_OptionString option("encoding");
    EXPECT_EQ(option.valueCString(), nullptr);
    std::istringstream arguments("\n");
    // Reading an empty line still counts as a value, so the C string becomes non-null.
    option.set(arguments, false);
    ASSERT_NE(option.valueCString(), nullptr);
    EXPECT_STREQ(option.valueCString(), "");
    option.setValue("SJ");
    EXPECT_STREQ(option.valueCString(), "SJ");
    option.setValue(nullptr);
    EXPECT_EQ(option.value(), "");
    option.reset();
    EXPECT_EQ(option.valueCString(), nullptr);
}

TEST(OptionStringTest, ResetRestoresTheConstructorsDefault) {
    C_OptionString option("style", "exdented");
    EXPECT_STREQ(option.valueCString(), "exdented");
    std::istringstream in("indented");
    option.set(in, true);
    EXPECT_EQ(option.value(), "indented");
    option.reset();
    EXPECT_EQ(option.value(), "exdented");
    EXPECT_FALSE(option.isSet());
}

TEST(OptionStringTest, NoWordLeftThrowsValueExpected) {
    C_OptionString option("machine", "m");
    std::istringstream arguments("");
    try {
        option.set(arguments, false);
        ADD_FAILURE() << "no exception";
    } catch (const C_ValueExpectedException& error) {
        EXPECT_STREQ(error.what(), "\nERROR: Argument expected after machine\n\n");
    }
    EXPECT_EQ(option.value(), "m");
    // The option is marked given even though the throw left its value at the default.
    EXPECT_TRUE(option.isSet());
}

}  // namespace
